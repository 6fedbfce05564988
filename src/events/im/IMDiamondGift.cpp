/*
 * Finds the kind for a gift's reward name by scanning a fixed table; the match is exact and
 * case-sensitive, so "Gold" reads and "gold" gives none.
 */
#include "events/im/IMDiamondGift.h"

#include <array>
#include <utility>

std::optional<IMRewardType> IMDiamondGift::RewardType() const {
    static constexpr std::array<std::pair<const char*, IMRewardType>, 5> kNames = {{
        {"Key", IMRewardType::Key},
        {"ExpPoint", IMRewardType::ExpPoint},
        {"Ticket", IMRewardType::Ticket},
        {"Gold", IMRewardType::Gold},
        {"Diamond", IMRewardType::Diamond},
    }};
    for (const auto& [name, type] : kNames)
        if (rewardType == name) return type;
    return std::nullopt;
}

#include "social/ArenaBodies.h"

std::optional<ArenaRewardType> RewardItem::RewardType() const {
    if (type == "gold") return ArenaRewardType::gold;
    if (type == "frozen") return ArenaRewardType::frozen;
    return std::nullopt;
}

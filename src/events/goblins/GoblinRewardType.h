// The Goblins event's own reward kinds and one weighted entry of a reward draw list.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class GoblinRewardType : std::int32_t {
    Treasure1 = 0,
    Treasure2 = 1,
    Treasure3 = 2,
    TreasureKey = 3,
    ExpPoint = 4,
    TurntableTicket = 5,
    Gold = 6,
    Diamond = 7,
};

// The kind spelled exactly as its enumerator; none for any other text.
std::optional<GoblinRewardType> ParseGoblinRewardType(std::string_view name);

struct GoblinRandomReward {
    GoblinRewardType rewardType = GoblinRewardType::Treasure1;
    int count = 0;
    int weight = 0;
};

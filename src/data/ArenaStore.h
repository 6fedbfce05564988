// One offer of the arena shop (a row of the settings asset).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ExcelWorksheet.h"
#include "engine/base/Reflect.h"
#include "ui/GameRewardType.h"

struct ArenaStore {
    int id = 0;
    GameRewardType rewardType = GameRewardType::Coin;
    std::string rewardCoe;
    int rewardNumber = 0;
    int cost = 0;
    int requireEpoch = 0;

    // From the reward type's member name; none when it names no reward type.
    static std::optional<ArenaStore> Make(int id, std::string_view rewardTypeName, std::string rewardCoe,
                                          int rewardNumber, int cost, int requireEpoch);
    // Rows 3 to the sheet's last, skipping rows with an empty column 2: columns 1 id, 2 reward
    // type name, 3 rewardCoe, 4 rewardNumber, 5 cost, 6 requireEpoch. A row that does not read
    // is logged and left out.
    static std::vector<ArenaStore> makeFromWorkSheet(const ExcelWorksheet& sheet);

    ENGINE_FIELDS(id, rewardType, rewardCoe, rewardNumber, cost, requireEpoch)
};

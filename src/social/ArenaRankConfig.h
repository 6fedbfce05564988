// One arena season reward row of the settings asset: the arena points a settled rank pays.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

class ExcelWorksheet;

struct ArenaRankConfig {
    int rank = 0;
    std::string rewardType;
    int rewardNumber = 0;

    // Rows 3 to the sheet's last, skipping rows with an empty column 2: columns 1 rank, 2 reward
    // type, 3 number. A row whose numbers do not read is logged and left out.
    static std::vector<ArenaRankConfig> makeFromWorkSheet(const ExcelWorksheet& sheet);
    // Without a sheet: no rows.
    static std::vector<ArenaRankConfig> makeFromWorkSheet(const ExcelWorksheet* sheet);

    ENGINE_FIELDS(rank, rewardType, rewardNumber)
};

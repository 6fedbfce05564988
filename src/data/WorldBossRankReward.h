// One rank reward of the world boss (a row of the settings asset).
#pragma once

#include <vector>

#include "data/ExcelWorksheet.h"
#include "engine/base/Reflect.h"

struct WorldBossRankReward {
    int id = 0;
    double score = 0;
    int reward = 0;

    // From row 3 until the sheet's last row or the first empty column 1: columns 1 id, 2 score,
    // 3 reward. A row that does not read is logged and left out.
    static std::vector<WorldBossRankReward> makeFromWorkSheet(const ExcelWorksheet& sheet);

    ENGINE_FIELDS(id, score, reward)
};

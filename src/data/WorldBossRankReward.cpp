/*
 * Reads rank rewards row by row, stopping at the first empty id cell.
 */
#include "data/WorldBossRankReward.h"

#include <string>

#include "engine/base/Debug.h"

std::vector<WorldBossRankReward> WorldBossRankReward::makeFromWorkSheet(const ExcelWorksheet& sheet) {
    std::vector<WorldBossRankReward> rows;
    for (int r = 3; r <= sheet.LastRow() && sheet.HasValue(r, 1); ++r) {
        auto id = sheet.IntCell(r, 1);
        auto score = sheet.DoubleCell(r, 2);
        auto reward = sheet.IntCell(r, 3);
        // These test whether each cell could be read, not its value, so a score or reward of 0 is
        // kept.
        if (!id || !score || !reward) {
            engine::Debug::LogError(sheet.Name() + ": row " + std::to_string(r) +
                                    " is not a rank reward row");
            continue;
        }
        rows.push_back({*id, *score, *reward});
    }
    return rows;
}

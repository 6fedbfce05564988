#include "social/ArenaRankConfig.h"

#include "data/ExcelWorksheet.h"
#include "engine/base/Debug.h"

std::vector<ArenaRankConfig> ArenaRankConfig::makeFromWorkSheet(const ExcelWorksheet& sheet) {
    std::vector<ArenaRankConfig> rows;
    for (int r = 3; r <= sheet.LastRow(); ++r) {
        if (!sheet.HasValue(r, 2)) continue;
        auto rank = sheet.IntCell(r, 1), number = sheet.IntCell(r, 3);
        if (!rank || !number) {
            engine::Debug::LogError(sheet.Name() + ": row " + std::to_string(r) +
                                    " is not an arena rank row");
            continue;
        }
        rows.push_back({*rank, sheet.Cell(r, 2), *number});
    }
    return rows;
}

std::vector<ArenaRankConfig> ArenaRankConfig::makeFromWorkSheet(const ExcelWorksheet* sheet) {
    return sheet ? makeFromWorkSheet(*sheet) : std::vector<ArenaRankConfig>{};
}

/*
 * Turns a settings sheet into reward records, copying three text columns per row without checking
 * them.
 */
#include "data/StageReward.h"

std::vector<StageReward> StageReward::makeFromWorkSheet(const ExcelWorksheet& sheet) {
    std::vector<StageReward> rows;
    for (int r = 3; r <= sheet.LastRow(); ++r)
        rows.push_back({sheet.Cell(r, 1), sheet.Cell(r, 2), sheet.Cell(r, 3)});
    return rows;
}

/*
 * Imports the pass levels from a worksheet and looks them up by level number. ReadExcel refills
 * the row vector and drops the index, and the next GetBattlePassMission builds it again from the
 * vector. The index holds positions in the vector, so a returned pointer is good only until
 * ReadExcel runs again.
 */
#include "events/im/IMBattlePassConfig.h"

#include "core/LogMgr.h"
#include "data/ExcelWorksheet.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Resources.h"

ENGINE_REGISTER_ASSET(IMBattlePassConfig);

const IMBattlePassMission* IMBattlePassConfig::GetBattlePassMission(int level) {
    if (!index_) {
        index_.emplace();
        // The first row of a level wins: emplace refuses a repeat, so with levels 1, 2, 2 a lookup
        // of 2 gives the second row and the third is logged.
        for (size_t i = 0; i < BattlePassMissions.size(); ++i)
            if (!index_->emplace(BattlePassMissions[i].level, i).second)
                Fennick::LogMgr::LogError("IMBattlePassConfig: level " +
                                          std::to_string(BattlePassMissions[i].level) + " repeats");
    }
    auto it = index_->find(level);
    return it == index_->end() ? nullptr : &BattlePassMissions[it->second];
}

void IMBattlePassConfig::ReadExcel(const ExcelWorksheet& sheet, const std::string& sheetName) {
    BattlePassMissions.clear();
    index_.reset();
    maxLevel = 0;
    for (int row = 3; sheet.HasValue(row, 1); ++row) {
        const std::string where = sheetName + " row " + std::to_string(row);
        std::optional<int> level = sheet.IntCell(row, 1);
        std::optional<int> freeCount = sheet.IntCell(row, 3);
        std::optional<int> goldCount = sheet.IntCell(row, 6);
        std::optional<int> task = sheet.IntCell(row, 8);
        if (!level || !freeCount || !goldCount || !task) {
            Fennick::LogMgr::LogError("IMBattlePassConfig: " + where +
                                      " has a cell that is no integer; skipped");
            continue;
        }
        std::optional<RewardConfig> free =
            RewardConfig::FromName(sheet.Cell(row, 2), *freeCount, sheet.Cell(row, 4));
        std::optional<RewardConfig> gold =
            RewardConfig::FromName(sheet.Cell(row, 5), *goldCount, sheet.Cell(row, 7));
        if (!free || !gold) {
            Fennick::LogMgr::LogError("IMBattlePassConfig: " + where + " names no reward kind; skipped");
            continue;
        }
        BattlePassMissions.push_back({*level, *task, *free, *gold});
        // Set for kept rows only: after rows 1, 2 and a skipped 3, maxLevel is 2.
        maxLevel = *level;
    }
}

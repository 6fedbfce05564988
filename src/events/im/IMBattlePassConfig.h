// The IM event pass "Config/IMBattlePass": per level the finished missions it needs and its free
// and gold rewards. Authored in a workbook and imported by ReadExcel.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/base/Reflect.h"

class ExcelWorksheet;

struct IMBattlePassMission {
    int level = 0;
    int UpgradeTask = 0;  ///< finished missions this level needs
    RewardConfig reward_free;
    RewardConfig reward_gold;

    ENGINE_FIELDS(level, UpgradeTask, reward_free, reward_gold)
};

class IMBattlePassConfig {
public:
    static constexpr const char* AssetPath = "Config/IMBattlePass";

    int maxLevel = 0;
    std::vector<IMBattlePassMission> BattlePassMissions;

    // The row of that level, or none. Levels are unique; the index is built on first use.
    const IMBattlePassMission* GetBattlePassMission(int level);
    // Rows from row 3 down to the first whose column 1 is empty: level, the free reward (type
    // name, amount, parameter), the gold reward the same way, UpgradeTask. A row whose reward
    // does not read is skipped with an error line. maxLevel is the last row's level.
    void ReadExcel(const ExcelWorksheet& sheet, const std::string& sheetName);

    ENGINE_FIELDS(maxLevel, BattlePassMissions)

private:
    std::optional<std::unordered_map<int, size_t>> index_;
};

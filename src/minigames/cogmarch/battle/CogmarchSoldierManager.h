// The three soldier kinds the player's gears make in the current age, with their table rows and
// level stats, and the per-kind troop counters.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "minigames/cogmarch/CogmarchTables.h"

namespace MiniGame::Cogmarch {

class CogmarchSoldierData {
public:
    int age = 0;
    int level = 0;
    int soldierId = 0;  ///< kind 1 to 3 in the manager's list; a board gear's record holds the table id
    bool isUseful = false;
    std::shared_ptr<const SoldierCfg> soldierCfg;
    std::shared_ptr<const SoldierLevelConfig> soldierLevelCfg;

    CogmarchSoldierData(int soldierId, int age, int level);
};

struct SoldierStatistics {
    int max = 0;
    int curNum = 0;
};

class CogmarchSoldierManager : public Singleton<CogmarchSoldierManager> {
public:
    std::vector<std::shared_ptr<CogmarchSoldierData>> soldiers;
    std::optional<std::map<int, SoldierStatistics>> soldierStatisticsMap;

    // Rebuilds the kind list for the player's current age.
    void InitSoldiers();
    std::shared_ptr<CogmarchSoldierData> GetSoldierData(int soldierId) const;
    // A kind for a random shop offer: 1 when no kind is marked useful.
    int RandomUsefulSoldier() const;

    // Each change dispatches "CheckGearFull".
    void AddSoldierNum(int soldierId);
    void SubtractSoldierNum(int soldierId);
    void AddMaxSoldierNum(int soldierId, int amount);
    void SubtractMaxSoldierNum(int soldierId, int amount);
    bool IsSoldierFull(int soldierId) const;

    // What troops and gears call instead of the counters: a log line each, no change.
    void AddNum(int soldType) const;
    void SubNum(int cfgSoldType) const;
    void AddMaxNum(int gearLevel, int soldierMaxNum) const;
    void SubMaxNum(int gearLevel, int soldierMaxNum) const;
    bool IsFull(int gearLevel) const;  ///< false, so a soldier gear never shows itself full
};

}  // namespace MiniGame::Cogmarch

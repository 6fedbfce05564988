#include "hub/DailyMissionManager.h"

#include <iterator>

#include "economy/GameManager.h"
#include "hub/DailyMissionData.h"

void DailyMissionManager::SaveDailyMissionData(DailyMissonType type, int addCount) {
    GameManager* root = GameManager::Instance();
    if (!root || !root->DailyMissionData) return;
    DailyMissionData& d = *root->DailyMissionData;
    int* counters[] = {nullptr,
                       &d.intensifyCount,
                       &d.upgradePopulationCount,
                       &d.upgradeAgricultureCount,
                       &d.upgradeIndustryCount,
                       &d.upgradeTrafficCount,
                       &d.upgradeEnergyCount,
                       &d.upgradePoliticsCount,
                       &d.upgradeMedicalCount,
                       &d.upgradeEntertainmentCount,
                       &d.upgradeCultureCount,
                       &d.upgradeResearchCount,
                       &d.advanceCount,
                       &d.closeCount,
                       &d.upgradeCount,
                       &d.defeatEnemyCount,
                       &d.harvestCarrotCount,
                       &d.arenaCount,
                       &d.drawCardCount,
                       &d.archaeologyCount};
    const int kind = static_cast<int>(type);
    if (kind >= 1 && kind < static_cast<int>(std::size(counters))) *counters[kind] += addCount;
    d.SetDirty();
}

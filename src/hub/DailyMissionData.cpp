/*
 * Holds the day's counters and claim marks and binds each mission type to its counter field. The
 * Init methods fill gaps in the claim maps, AddLiveness moves the bar, and Counter is the path by
 * which DailyMissionManager reads, adds to and resets the counters.
 */
#include "hub/DailyMissionData.h"

#include <algorithm>

#include "core/EnumExtension.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "hub/DailyMissionConfig_AssetItem.h"

SAVE_JSON_DATA_IMPL(DailyMissionData)

namespace {

const DailyMissionConfig_AssetItem* DailyTable() {
    ConfigManager* tables = ConfigManager::Instance();
    return tables ? tables->dailyMissionConfig.get() : nullptr;
}

}  // namespace

// An entry that exists is left alone, so a loaded claim stays true while a mission new to the
// table starts unclaimed.
void DailyMissionData::InitMissionStateDict() {
    if (const DailyMissionConfig_AssetItem* table = DailyTable())
        for (const auto& [type, mission] : table->dailyMissionDict)
            missionStateDict.try_emplace(EnumExtension::GetName(static_cast<DailyMissonType>(type)), false);
}

void DailyMissionData::InitTreasureStateDict() {
    for (int k = 1; k <= kChestCount; ++k) treasureStateDict.try_emplace(std::to_string(k), false);
}

void DailyMissionData::AddLiveness(int amount) {
    const DailyMissionConfig_AssetItem* table = DailyTable();
    const int cap = table && !table->liveness.empty() ? table->liveness.back() : 0;
    // With a last threshold of 100, 95 plus 10 gives 100, not 105.
    liveness = std::min(liveness + amount, cap);
    GameManager::Save(true);
}

int* DailyMissionData::Counter(DailyMissonType type) {
    // The position is the type number, so the order matters and slot 0 stays empty: 13 gives
    // closeCount, 19 gives archaeologyCount.
    int* counters[] = {nullptr,
                       &intensifyCount,
                       &upgradePopulationCount,
                       &upgradeAgricultureCount,
                       &upgradeIndustryCount,
                       &upgradeTrafficCount,
                       &upgradeEnergyCount,
                       &upgradePoliticsCount,
                       &upgradeMedicalCount,
                       &upgradeEntertainmentCount,
                       &upgradeCultureCount,
                       &upgradeResearchCount,
                       &advanceCount,
                       &closeCount,
                       &upgradeCount,
                       &defeatEnemyCount,
                       &harvestCarrotCount,
                       &arenaCount,
                       &drawCardCount,
                       &archaeologyCount};
    const int kind = static_cast<int>(type);
    return kind >= 1 && kind < static_cast<int>(std::size(counters)) ? counters[kind] : nullptr;
}

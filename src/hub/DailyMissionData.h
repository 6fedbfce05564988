// Today's liveness, the daily-mission counters and the claimed missions and chests.
#pragma once

#include <map>
#include <string>

#include "core/SaveJsonData.h"
#include "hub/DailyMissonType.h"

class DailyMissionData : public SaveJsonData {
public:
    int liveness = 0;
    int intensifyCount = 0;
    int upgradePopulationCount = 0;
    int upgradeAgricultureCount = 0;
    int upgradeIndustryCount = 0;
    int upgradeTrafficCount = 0;
    int upgradeEnergyCount = 0;
    int upgradePoliticsCount = 0;
    int upgradeMedicalCount = 0;
    int upgradeEntertainmentCount = 0;
    int upgradeCultureCount = 0;
    int upgradeResearchCount = 0;
    int advanceCount = 0;
    int closeCount = 0;
    int upgradeCount = 0;
    int defeatEnemyCount = 0;
    int harvestCarrotCount = 0;
    int arenaCount = 0;
    int drawCardCount = 0;
    int archaeologyCount = 0;
    std::map<std::string, bool> missionStateDict;   ///< claimed, by DailyMissonType value name
    std::map<std::string, bool> treasureStateDict;  ///< claimed, by chest "1" to "5"

    static constexpr int kChestCount = 5;

    // Adds every mission type of the table with false when missing.
    void InitMissionStateDict();
    // Adds the chests "1" to "5" with false when missing.
    void InitTreasureStateDict();
    // Adds liveness up to the table's last threshold, then saves.
    void AddLiveness(int amount);
    // The counter of a type 1 to 19; null for any other.
    int* Counter(DailyMissonType type);

    std::string GetFileName() const override { return "DailyMissionData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<DailyMissionData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, liveness, intensifyCount, upgradePopulationCount,
                       upgradeAgricultureCount, upgradeIndustryCount, upgradeTrafficCount, upgradeEnergyCount,
                       upgradePoliticsCount, upgradeMedicalCount, upgradeEntertainmentCount,
                       upgradeCultureCount, upgradeResearchCount, advanceCount, closeCount, upgradeCount,
                       defeatEnemyCount, harvestCarrotCount, arenaCount, drawCardCount, archaeologyCount,
                       missionStateDict, treasureStateDict)
};

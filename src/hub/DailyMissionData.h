// Today's liveness, the daily-mission counters and the claimed missions and chests.
#pragma once

#include <map>
#include <string>

#include "core/SaveJsonData.h"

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
    std::map<std::string, bool> missionStateDict;
    std::map<std::string, bool> treasureStateDict;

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

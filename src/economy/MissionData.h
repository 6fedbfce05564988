// The mission tracker's counters: daily ones, cleared by the daily reset, and cumulative ones.
#pragma once

#include <string>

#include "core/SaveJsonData.h"

class MissionData : public SaveJsonData {
public:
    int dailyHarvestCarrotCounter = 0;
    int dailyArenaBattleCounter = 0;
    int dailyExpeditionWinCounter = 0;
    int dailyRevolutionCounter = 0;
    int dailySingleDrawCounter = 0;
    int dailyDiffExpeditionWin = 0;
    int DiffExpeditionTargetEpoch = 0;
    int researchCounter = 0;
    int revolutionCounter = 0;
    int harvestCarrotCounter = 0;
    int singleDrawCounter = 0;
    int multDrawCounter = 0;
    int expeditionWinCounter_common = 0;
    int expeditionWinCounter_difficult = 0;
    int playBossCounter_baihu = 0;
    int playBossCounter_xuanwu = 0;
    int industryLevelUpCount = 0;
    int findCardCount = 0;
    int finishAllDailyMissionCount = 0;
    int watchADCount = 0;
    int skipADCount = 0;
    int revCompensate = 0;

    std::string GetFileName() const override { return "MissionData.json"; }
    // Clears the daily counters and today's target epoch, then saves every record.
    void ResetData();
    // Today's epoch whose last hard expedition counts: chosen among 3 .. the player's epoch on
    // the first read; 0 while the player is in epoch 2 or lower.
    int getDiffExpeditionTargetEpoch();
    // The localized name of that epoch; empty while there is none.
    std::string getDiffExpeditionTargetEpochName();
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<MissionData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, dailyHarvestCarrotCounter, dailyArenaBattleCounter,
                       dailyExpeditionWinCounter, dailyRevolutionCounter, dailySingleDrawCounter,
                       dailyDiffExpeditionWin, DiffExpeditionTargetEpoch, researchCounter, revolutionCounter,
                       harvestCarrotCounter, singleDrawCounter, multDrawCounter, expeditionWinCounter_common,
                       expeditionWinCounter_difficult, playBossCounter_baihu, playBossCounter_xuanwu,
                       industryLevelUpCount, findCardCount, finishAllDailyMissionCount, watchADCount,
                       skipADCount, revCompensate)
};

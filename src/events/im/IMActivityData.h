// The IM event's record. Items, cards, ad gifts and the last tick are kept as stored until the event declares
// them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SaveJsonData.h"

class IMActivityData : public SaveJsonData {
public:
    std::map<std::string, int> objectLevelUpCount;
    std::string historyOutput;  ///< big-number text
    std::string totalOutput;    ///< big-number text
    std::vector<std::vector<std::string>> tindelCardTempList;
    std::vector<std::string> finishMissionIdList;
    std::vector<std::string> curMissionIdList;
    std::map<std::string, int> missionProgress;
    std::map<std::string, std::string> newMissionProgress;
    int keyCount = 0;
    int expPoint = 0;
    int ticketCount = 0;
    int upgradeMode = 3;
    int turntableCount = 0;
    int findCardCount = 0;
    int useExpPoint = 0;
    std::vector<int> bpRewardList;
    std::vector<int> bpGoldRewardList;
    bool isGoldBP = false;
    int unlockBPLevel = 0;
    bool hasUnlockLevel = false;
    int rewardClaimState = 0;
    std::vector<std::string> pGiftList;
    std::map<std::string, int> giftDailyBuyCountDict;

    // Records a bought gift once; marks dirty when it is new.
    void AddPurchaserGift(const std::string& id);
    // Clears what counts per day; run by the daily reset.
    void ResetDaily();

    std::string GetFileName() const override { return "IMActivityData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<IMActivityData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, objectLevelUpCount, historyOutput, totalOutput, tindelCardTempList,
                       finishMissionIdList, curMissionIdList, missionProgress, newMissionProgress, keyCount,
                       expPoint, ticketCount, upgradeMode, turntableCount, findCardCount, useExpPoint,
                       bpRewardList, bpGoldRewardList, isGoldBP, unlockBPLevel, hasUnlockLevel,
                       rewardClaimState, pGiftList, giftDailyBuyCountDict)
};

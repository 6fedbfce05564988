// The IM event's save record "IMActivityData.json": its items, power, cards, missions, pass,
// gifts and the last power tick.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SaveJsonData.h"
#include "engine/base/DateTime.h"

// One owned item. The three texts are big-number text forms of the manager's live values.
struct ObjectData {
    int level = 0;
    std::string output;           ///< growth part of the output
    std::string cost;             ///< cost of the next single level
    std::string levelUpAddition;  ///< product of the milestone multipliers reached
    int stage = 0;
    int lastLevel = 0;  ///< the level the growth part was last brought to; 0: never

    // A fresh item: level 0, no output or cost yet, stage 1, multiplier "1".
    void Init();

    ENGINE_FIELDS(level, output, cost, levelUpAddition, stage, lastLevel)
    ENGINE_JSON_KEEP_UNKNOWN
};

struct IMTindelCardInfo {
    std::string tindelId;
    int level = 0;
    int cardCount = 0;

    ENGINE_FIELDS(tindelId, level, cardCount)
    ENGINE_JSON_KEEP_UNKNOWN
};

// One ad gift's claims today.
struct AdGiftData {
    int watchCount = 0;
    engine::DateTime watchTime = engine::DateTime::MinValue;  ///< the last claim through a video

    ENGINE_FIELDS(watchCount, watchTime)
    ENGINE_JSON_KEEP_UNKNOWN
};

class IMActivityData : public SaveJsonData {
public:
    std::map<std::string, ObjectData> objectDataDict;  ///< by item index "1" to "10"
    std::map<std::string, int> objectLevelUpCount;     ///< milestone rows applied, by item index
    std::string historyOutput;                         ///< big-number text
    std::string totalOutput;                           ///< big-number text
    std::vector<IMTindelCardInfo> tindelCardList;
    std::vector<std::vector<std::string>> tindelCardTempList;
    std::vector<std::string> finishMissionIdList;
    std::vector<std::string> curMissionIdList;
    std::map<std::string, int> missionProgress;  ///< kept in the format only
    std::map<std::string, std::string> newMissionProgress;
    int keyCount = 0;
    int expPoint = 0;
    int ticketCount = 0;
    int upgradeMode = 3;  ///< 0: 1 level, 1: 10, 2: 100, 3: up to the next milestone
    int turntableCount = 0;
    int findCardCount = 0;
    int useExpPoint = 0;
    engine::DateTime lastTime = engine::DateTime::MaxValue;  ///< the last one-second power tick
    std::vector<int> bpRewardList;
    std::vector<int> bpGoldRewardList;
    bool isGoldBP = false;
    int unlockBPLevel = 0;
    bool hasUnlockLevel = false;
    int rewardClaimState = 0;
    std::map<std::string, AdGiftData> AdGiftDict;  ///< by ad gift id
    std::vector<std::string> pGiftList;            ///< bought purchase gifts, each once
    std::map<std::string, int> giftDailyBuyCountDict;

    // Appends a bought purchase gift once and marks the record dirty.
    void AddPurchaserGift(const std::string& id);
    // Clears what counts per day (the ad gift claims and the purchases per gift), then saves
    // through the manager; run by the daily reset.
    void ResetDaily();
    // The double-experience potion or the double turntable product was bought.
    bool potionDouble() const;
    bool turntableDouble() const;

    std::string GetFileName() const override { return "IMActivityData.json"; }
    // Item "1" at level 1 and every card kind of the Tindel table at level 1 with one copy.
    std::shared_ptr<SaveJsonData> GetDefault() const override;

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, objectDataDict, objectLevelUpCount, historyOutput, totalOutput,
                       tindelCardList, tindelCardTempList, finishMissionIdList, curMissionIdList,
                       missionProgress, newMissionProgress, keyCount, expPoint, ticketCount, upgradeMode,
                       turntableCount, findCardCount, useExpPoint, lastTime, bpRewardList, bpGoldRewardList,
                       isGoldBP, unlockBPLevel, hasUnlockLevel, rewardClaimState, AdGiftDict, pGiftList,
                       giftDailyBuyCountDict)
};

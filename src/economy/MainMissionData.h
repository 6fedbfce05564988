// The main-mission record: the epoch's claimed target steps, what was reported, and the
// campaign-map levels passed.
#pragma once

#include <string>
#include <vector>

#include "core/SaveJsonData.h"
#include "economy/MainMissionType.h"

class MainMissionData : public SaveJsonData {
public:
    bool hasSendCounter = false;                  ///< the epoch-finish report was sent this epoch
    std::vector<std::string> hasSendCounterType;  ///< target kinds whose completion was reported
    int passLevelCount = 0;                       ///< campaign-map levels passed; the campaign map raises it
    std::vector<int> inReward, revReward, mirReward;  ///< claimed steps of the three targets

    // The claimed steps of a target kind (miracle ids for UnlockMiricle); an empty list for Null.
    std::vector<int>& GetRewardList(MainMissionType type);
    // Records a claim once and marks the record dirty at once, so a quit right after it cannot
    // let the step be claimed again.
    void GainReward(MainMissionType type, int step);
    // Reports a completed target once per epoch ("mainTask"); every request is kept for tests.
    void sendCounter(MainMissionType type);
    const std::vector<MainMissionType>& SentCounterRequests() const { return sentCounterRequests_; }

    std::string GetFileName() const override { return "MainMissionData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<MainMissionData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, hasSendCounter, hasSendCounterType, passLevelCount, inReward, revReward,
                       mirReward)

private:
    std::vector<MainMissionType> sentCounterRequests_;
    std::vector<int> noReward_;  ///< handed out, emptied, for Null
};

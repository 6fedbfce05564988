// The main-mission record: the epoch's claimed target steps, what was reported, and the
// campaign-map levels passed. The main-mission work completes its operations.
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

    // Reports a completed target once per epoch ("mainTask"). Until the targets and their
    // progress exist it only keeps the request, for the main-mission work to answer.
    void sendCounter(MainMissionType type) { sentCounterRequests_.push_back(type); }
    const std::vector<MainMissionType>& SentCounterRequests() const { return sentCounterRequests_; }

    std::string GetFileName() const override { return "MainMissionData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<MainMissionData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, hasSendCounter, hasSendCounterType, passLevelCount, inReward, revReward,
                       mirReward)

private:
    std::vector<MainMissionType> sentCounterRequests_;
};

// The Goblins event: per-level field state and the event-wide meta state. Cards and gift times are kept as
// stored until the event declares them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SaveJsonData.h"
#include "events/goblins/GLevelSave.h"

class GoblinsSaveData : public SaveJsonData {
public:
    std::vector<GLevelSave> gLevels;
    double expPointCount = 0;
    int turntableCount = 0;
    int turntableDouble = 0;
    int treasureKey = 0;
    int armyAddition = 1;
    int buildingAddition = 1;
    std::vector<int> bpRewardList;
    std::vector<int> bpGoldRewardList;
    bool isGoldBP = false;
    int unlockBPLevel = 0;
    bool hasUnlockLevel = false;
    int rewardClaimState = 0;
    std::map<std::string, int> purchaseGiftDict;
    int playTime = 0;

    // Clears what counts per day; run by the daily reset.
    void ResetDaily();

    std::string GetFileName() const override { return "GoblinsSave.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<GoblinsSaveData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, gLevels, expPointCount, turntableCount, turntableDouble, treasureKey,
                       armyAddition, buildingAddition, bpRewardList, bpGoldRewardList, isGoldBP,
                       unlockBPLevel, hasUnlockLevel, rewardClaimState, purchaseGiftDict, playTime)
};

// The Goblins event's save record: the field state of each level played, and the event-wide
// meta state (Tindel cards, points, tickets, keys, pass progress, gift purchases, play time).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SaveJsonData.h"
#include "engine/base/DateTime.h"
#include "events/goblins/GLevelSave.h"

// One Tindel card owned.
struct TindelSave {
    int id = 0;
    int level = 0;
    int count = 0;  ///< spare copies

    ENGINE_FIELDS(id, level, count)
    ENGINE_JSON_KEEP_UNKNOWN
};

// One gift's purchases.
struct GiftSave {
    engine::DateTime buyTime;  ///< the last purchase
    int buyCount = 0;          ///< purchases today

    ENGINE_FIELDS(buyTime, buyCount)
    ENGINE_JSON_KEEP_UNKNOWN
};

class GoblinsSaveData : public SaveJsonData {
public:
    std::vector<GLevelSave> gLevels;
    std::vector<TindelSave> tindelList;
    double expPointCount = 0;
    int turntableCount = 0;
    int turntableDouble = 0;  ///< 1 doubles every turntable reward
    int treasureKey = 0;
    int armyAddition = 1;      ///< multiplier of every army's attack
    int buildingAddition = 1;  ///< multiplier of every building's income
    std::vector<int> bpRewardList;
    std::vector<int> bpGoldRewardList;
    bool isGoldBP = false;
    int unlockBPLevel = 0;
    bool hasUnlockLevel = false;
    int rewardClaimState = 0;                         ///< ranked settlement reward: 0, 1 or 2
    std::map<std::string, GiftSave> giftBuyTimeDict;  ///< by gift id
    std::map<std::string, int> purchaseGiftDict;      ///< times bought with money, by pack name
    int playTime = 0;                                 ///< whole minutes since the last report

    // The first entry of that name (ordinal comparison), or null.
    GLevelSave* FindLevelSave(const std::string& levelName);
    // Clears what counts per day: the gift purchases; marks the record dirty.
    void ResetDaily();

    std::string GetFileName() const override { return "GoblinsSave.json"; }
    // The defaults and the first card of the Tindel table at level 1 with no spare copies.
    std::shared_ptr<SaveJsonData> GetDefault() const override;

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, gLevels, tindelList, expPointCount, turntableCount, turntableDouble,
                       treasureKey, armyAddition, buildingAddition, bpRewardList, bpGoldRewardList, isGoldBP,
                       unlockBPLevel, hasUnlockLevel, rewardClaimState, giftBuyTimeDict, purchaseGiftDict,
                       playTime)
};

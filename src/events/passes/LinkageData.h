// The crossover event's record, as far as the battle's results and the open request need it so far; the
// crossover work declares the rest, members it does not know yet are kept as stored.
#pragma once

#include <vector>

#include "core/SaveJsonData.h"

class LinkageData : public SaveJsonData {
public:
    std::string GetFileName() const override { return "LinkageData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<LinkageData>(); }

    int challengeCount = 0;       ///< crossover battles fought in total, won or lost
    int todayChallengeCount = 0;  ///< challenges won today
    std::string enemyGroup;       ///< the enemy army chosen for the next challenge
    int linkagePoint = 0;
    std::vector<int> skillList;        ///< the guest hero's skills owned (ids 1 to 4)
    bool openActivityResult = false;   ///< the server confirmed the open request
    bool requestOpenActivity = false;  ///< the open request was sent

    // Clears what counts per day; run by the daily reset.
    void ResetData();

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, challengeCount, todayChallengeCount, enemyGroup, linkagePoint, skillList,
                       openActivityResult, requestOpenActivity)
};

// The expedition run: level, difficulty, shop and treasure state, the expedition points and the
// soldier groups it was bound with. The run's enemy and gifts are kept as stored until the
// expedition declares them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SaveJsonData.h"

// One soldier group the expedition was bound with.
struct CrusadeUseSoldier {
    int groupType = 0;  ///< the group-type number
    std::vector<std::string> soldierIDs;
    int soldierLv = 0;
    int soldierCount = 0;  ///< soldiers of the group the run may place
    ENGINE_FIELDS(groupType, soldierIDs, soldierLv, soldierCount)
};

class CrusadeSaveData : public SaveJsonData {
public:
    int crusadeLevelIndex = 1;
    bool binded = false;
    int ecoph = 0;
    int aveSoldierLv = 0;
    std::string avePropRate = "1e0";  ///< big-number text
    std::map<std::string, bool> shopItemState;
    std::map<std::string, int> treasureState;  ///< level number → -1 none, 0 unclaimed, 1 claimed
    int expeditionCoin = 0;                    ///< mirrored from the server's user info
    std::vector<std::string> usedEnemyConfigs;
    int curDifficulty = 1;
    int noAdRewardCounter = 0;
    bool completedCommonDifficulty = false;
    bool firstPassCommonDifficulty = false;
    bool firstPassDifficultDifficulty = false;
    bool firstPassEpoch7Difficulty = false;
    bool firstPassEpoch7Common = false;
    bool showRed = true;
    std::vector<CrusadeUseSoldier> useSoldiers;

    std::string GetFileName() const override { return "CrusadeData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<CrusadeSaveData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, crusadeLevelIndex, binded, ecoph, aveSoldierLv, avePropRate,
                       shopItemState, treasureState, expeditionCoin, usedEnemyConfigs, curDifficulty,
                       noAdRewardCounter, completedCommonDifficulty, firstPassCommonDifficulty,
                       firstPassDifficultDifficulty, firstPassEpoch7Difficulty, firstPassEpoch7Common,
                       showRed, useSoldiers)
};

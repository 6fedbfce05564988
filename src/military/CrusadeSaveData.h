// The expedition run: level, the enemy of the level to fight next, difficulty, shop and treasure
// state, the expedition points and the soldier groups it was bound with. The run's gifts are kept
// as stored until the expedition declares them.
#pragma once

#include <map>
#include <memory>
#include <optional>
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

// One enemy unit's state after a lost attempt.
struct EnemySerializeData {
    int index = 0;                 ///< the unit's position in the army's unit list
    double curHp = 0;              ///< the older health form, read only when curHpBM is below 0
    std::string curHpBM = "-1e0";  ///< the remaining health as big-number text
    ENGINE_FIELDS(index, curHp, curHpBM)
};

// One level's enemy: the army and, after a lost attempt, its units' health and the kills so far.
struct CrusadeLevelData {
    std::string battleEnemy;
    std::optional<std::vector<EnemySerializeData>> enemySerializeDatas;  ///< none: not fought yet
    int cacheCountableDeadEnemy = 0;
    ENGINE_FIELDS(battleEnemy, enemySerializeDatas, cacheCountableDeadEnemy)
};

class CrusadeSaveData : public SaveJsonData {
public:
    int crusadeLevelIndex = 1;
    std::shared_ptr<CrusadeLevelData> crusadeLevelData;  ///< the level to fight next; none yet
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
    ENGINE_FIELDS_BASE(SaveJsonData, crusadeLevelIndex, crusadeLevelData, binded, ecoph, aveSoldierLv,
                       avePropRate, shopItemState, treasureState, expeditionCoin, usedEnemyConfigs,
                       curDifficulty, noAdRewardCounter, completedCommonDifficulty, firstPassCommonDifficulty,
                       firstPassDifficultDifficulty, firstPassEpoch7Difficulty, firstPassEpoch7Common,
                       showRed, useSoldiers)
};

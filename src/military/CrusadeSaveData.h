// The expedition record "CrusadeData.json": the daily run (its level, the enemy of the level to
// fight next, epoch, difficulty, army, drawn armies and kept rewards), the shop and treasure
// states, the expedition points and the flags of passed runs.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SaveJsonData.h"
#include "engine/base/OrderedMap.h"
#include "military/ExpeditionShopConfig.h"

// One soldier group the expedition was bound with.
struct CrusadeUseSoldiers {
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

// One reward kept in the run.
struct CrusadeLevelGift {
    std::string giftID;  ///< an expedition reward row's id
    double coe = 0;      ///< its coefficient when it was gained
    bool isAdReward = false;
    ENGINE_FIELDS(giftID, coe, isAdReward)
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
    int crusadeLevelIndex = 1;  ///< the level to fight next, from 1; levelCount + 1 once all are passed
    std::shared_ptr<CrusadeLevelData> crusadeLevelData;  ///< the level to fight next; none yet
    bool binded = false;                                 ///< a run is bound since the daily reset
    int ecoph = 0;
    int aveSoldierLv = 0;                         ///< the integer mean of the groups' levels at binding
    std::string avePropRate = "1e0";              ///< the enemy strength factor, big-number text
    std::vector<CrusadeUseSoldiers> useSoldiers;  ///< groups 1, 2, … in order
    std::map<std::string, bool> shopItemState;
    std::map<std::string, int> treasureState;   ///< level number → -1 none, 0 unclaimed, 1 claimed
    int expeditionCoin = 0;                     ///< mirrored from the server's user info
    std::vector<std::string> usedEnemyConfigs;  ///< the armies drawn in this run, in draw order
    int curDifficulty = 1;                      ///< an ExpeditionDifficulty value
    std::vector<CrusadeLevelGift> curGifts;     ///< the kept rewards in gain order; at most kMaxGifts
    int noAdRewardCounter = 0;
    bool completedCommonDifficulty = false;
    bool firstPassCommonDifficulty = false;
    bool firstPassDifficultDifficulty = false;
    bool firstPassEpoch7Difficulty = false;
    bool firstPassEpoch7Common = false;
    bool showRed = true;
    int pendingWinLevel = 0;  ///< a won level whose win the server has not taken yet; 0 none

    static constexpr size_t kMaxGifts = 20;
    // Keeps a reward and saves; past kMaxGifts it is logged and not kept.
    void GainReward(const std::string& giftID, bool isAdReward, double coe);
    // Adds every shop row id not yet known as not bought; row "5" is not bought while the player
    // lacks giant "46". Then saves.
    void InitShopItemState(const engine::OrderedMap<std::string, ExpeditionShopConfig>& shopConfig);
    // Adds the level's treasure state unless the level has one, then saves.
    void InitTreasureState(int level, int state);

    std::string GetFileName() const override { return "CrusadeData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<CrusadeSaveData>(); }

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, crusadeLevelIndex, crusadeLevelData, binded, ecoph, aveSoldierLv,
                       avePropRate, useSoldiers, shopItemState, treasureState, expeditionCoin,
                       usedEnemyConfigs, curDifficulty, curGifts, noAdRewardCounter,
                       completedCommonDifficulty, firstPassCommonDifficulty, firstPassDifficultDifficulty,
                       firstPassEpoch7Difficulty, firstPassEpoch7Common, showRed, pendingWinLevel)
};

// The campaign-map record: the level in play, its tiles and objects, carrots, buckets and battle counters.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SaveJsonData.h"
#include "engine/base/OrderedMap.h"

class WarData : public SaveJsonData {
public:
    int curWarLevel = 1;
    std::string curArea = "1-2";
    std::vector<std::string> areaOutlineList;
    std::map<std::string, bool> areaOccupyDict;
    std::map<std::string, bool> areaShowDict;
    std::vector<std::string> foodTransList;
    std::map<std::string, int> foodTimeDict;
    std::vector<std::string> foodDoubleTransList;
    std::map<std::string, int> miracleTransDict;
    std::map<std::string, int> diamondMineTransDict;
    std::map<std::string, int> ironMineTransDict;
    std::map<std::string, std::string> enemyTransDict;
    int enemyCount = 0;
    bool isCompletedInit = false;
    std::string curBattleArea;
    int foodIndex = 1;
    int winCount = 0;
    std::string foodGrowupBeginTime;                      ///< ticks as decimal text; empty: never
    engine::OrderedMap<std::string, bool> foodStateDict;  ///< in the order the carrots were placed
    std::string lastHavestTime;
    std::map<std::string, int> farmData;
    std::string warConfigMD5;
    std::map<std::string, int> diamondCarrot_trans;
    engine::OrderedMap<std::string, bool> diamondCarrot_state;  ///< in the order the slots were added
    std::string lastHavestDiamondCarrotTime;
    int growingDiamondCarrotIndex = 0;
    std::string lastHavestCarrotTime;
    std::map<std::string, bool> havestStateInEpoch2;
    int dailyPourCounter_CoinCarrot = 0;
    int commonBucketAmount = 0;  ///< mirrored from the server's user info
    int superBucketAmount = 0;   ///< mirrored from the server's user info
    int battleCount = 0;
    bool showGrowRed = false;

    std::string GetFileName() const override { return "WarData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<WarData>(); }
    // Stamps the last harvest of any carrot with now and saves.
    void SyncLastHavestCarrotTime();
    // Seconds left of the shared harvest cool-down, clamped to 0..havestCarrotCoolTime (0 or
    // less: ready); defaultValue while no harvest is stamped or no map screen is held.
    double GetHavestCarrotCoolTime(double defaultValue) const;
    // Seconds since lastHavestTime; a first call stamps now, saves and answers 40000.
    double GetOfflineTime();
    // Forgets the level in play (tiles, objects, marker, battle tile) and saves; carrots,
    // diamond carrots, buckets and counters stay.
    void ClearSaveData();
    // One more diamond-carrot slot, saved. The first call seeds slot 0 ripe and slot 1 growing.
    // A slot is named with the smallest number at or above the slot count that no slot uses,
    // so slots seeded from 1 never collide.
    void AddDiamondCarrotCount();
    // Sets a carrot's ripe state, logging who asked.
    void changeFoodState(const std::string& foodTrans, bool b, const std::string& from);
    // Writes the record (through the game root when it owns this record).
    void Save();

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, curWarLevel, curArea, areaOutlineList, areaOccupyDict, areaShowDict,
                       foodTransList, foodTimeDict, foodDoubleTransList, miracleTransDict,
                       diamondMineTransDict, ironMineTransDict, enemyTransDict, enemyCount, isCompletedInit,
                       curBattleArea, foodIndex, winCount, foodGrowupBeginTime, foodStateDict, lastHavestTime,
                       farmData, warConfigMD5, diamondCarrot_trans, diamondCarrot_state,
                       lastHavestDiamondCarrotTime, growingDiamondCarrotIndex, lastHavestCarrotTime,
                       havestStateInEpoch2, dailyPourCounter_CoinCarrot, commonBucketAmount,
                       superBucketAmount, battleCount, showGrowRed)
};

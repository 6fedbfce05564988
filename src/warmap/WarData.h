// The campaign-map record: the level in play, its tiles and objects, carrots, buckets and battle counters.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SaveJsonData.h"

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
    std::string foodGrowupBeginTime;  ///< ticks as decimal text; empty: never
    std::map<std::string, bool> foodStateDict;
    std::string lastHavestTime;
    std::map<std::string, int> farmData;
    std::string warConfigMD5;
    std::map<std::string, int> diamondCarrot_trans;
    std::map<std::string, bool> diamondCarrot_state;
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
    // Seconds left of the shared harvest cool-down (0 or less: ready). The cool-down's length
    // comes with the campaign map's table; until then there is none and defaultValue answers.
    double GetHavestCarrotCoolTime(double defaultValue) const { return defaultValue; }
    // One more diamond-carrot plot; the campaign map's work adds the plot, until then the call is
    // only counted.
    void AddDiamondCarrotCount() { ++addedDiamondCarrotPlots; }
    int addedDiamondCarrotPlots = 0;  ///< calls of AddDiamondCarrotCount; not stored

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

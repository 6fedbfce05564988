// The replies of the battle pass's game-server calls, with the server's JSON keys.
#pragma once

#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/base/Reflect.h"

struct BattlePassInfoBody {
    bool open = false;  ///< not read
    bool gold = false;
    int cutdownTime = 0;  ///< seconds left in the current period
    int battlePassLevel = 0;
    int battlePassPoint = 0;
    engine::OrderedMap<std::string, bool> freeLevelRewardMap;  ///< level as decimal text → claimed
    engine::OrderedMap<std::string, bool> goldLevelRewardMap;
    int curPeriod = 0;
    ENGINE_FIELDS(open, gold, cutdownTime, battlePassLevel, battlePassPoint, freeLevelRewardMap,
                  goldLevelRewardMap, curPeriod)
};

// One row of the reward table.
struct BattlePassRewardBody {
    int level = 0;
    int type = 0;            ///< the track key
    std::string rewardType;  ///< a GameRewardType by name ("Diamond") or by number as text
    int amount = 0;
    std::string param;  ///< the item id where the kind needs one
    ENGINE_FIELDS(level, type, rewardType, amount, param)
};

// One row of the level-up table.
struct BattlePassUpgradeCondBody {
    int level = 0;
    int needPoint = 0;  ///< points needed to leave the level
    int type = 0;       ///< only 1 is used
    ENGINE_FIELDS(level, needPoint, type)
};

struct GainBattlePassPointBody {
    int battlePassPoint = 0;
    int battlePassLevel = 0;
    ENGINE_FIELDS(battlePassPoint, battlePassLevel)
};

// One reward that a quick claim claimed.
struct QuickCliamBattlePassRewardBody {
    int level = 0;
    int type = 0;  ///< the track key
    ENGINE_FIELDS(level, type)
};

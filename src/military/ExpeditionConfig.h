// The expedition settings: the enemy strength factor, the number of levels, the ad-reward rule of
// the reward draws, the expedition points and battle scene of each level.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct ExpeditionConfig {
    static constexpr const char* AssetPath = "Config/Expedition/ExpeditionConfig";

    float enemyRate = 1;                              ///< factor of the run's enemy strength rate
    int levelCount = 20;                              ///< levels of a run
    int adRewardProb = 0;                             ///< an ad reward when it is at least a roll in [0, 99]
    int mustAdRewardCount = 0;                        ///< draws in a row without an ad that force one
    std::vector<int> expeditionPointCount_common;     ///< level L at entry L − 1
    std::vector<int> expeditionPointCOunt_difficult;  ///< the same at the difficult difficulty
    std::vector<std::string> SceneIDs;                ///< each level's battle scene below epoch 7

    ENGINE_FIELDS(enemyRate, levelCount, adRewardProb, mustAdRewardCount, expeditionPointCount_common,
                  expeditionPointCOunt_difficult, SceneIDs)
};

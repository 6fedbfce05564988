// The accumulated top-up information the server answers: the reward tiers with their experience
// thresholds and claimed flags, and the player's top-up experience.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

struct RechargeItemInfo {
    int id = 0;
    int exp = 0;        ///< the tier's threshold
    std::string award;  ///< JSON text: an array of {key, count}
    bool received = false;
    ENGINE_FIELDS(id, exp, award, received)
};

struct RechargeInfo {
    std::vector<RechargeItemInfo> accumulatConfigs;  ///< in the server's order
    int exp = 0;                                     ///< the player's top-up experience
    int nextExp = 0;
    ENGINE_FIELDS(accumulatConfigs, exp, nextExp)
};

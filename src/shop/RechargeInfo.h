// The accumulated top-up information the server answers: the reward tiers with their experience
// thresholds and claimed flags, and the player's top-up experience.
#pragma once

#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/base/Reflect.h"

// One entry of a tier's award text.
struct RewardRecharge {
    std::string key;
    int count = 0;
    ENGINE_FIELDS(key, count)
};

struct RechargeItemInfo {
    int id = 0;
    int exp = 0;        ///< the tier's threshold
    std::string award;  ///< JSON text: an array of {key, count}
    bool received = false;

    // The award text as rewards, in order; keys outside the top-up key table are skipped, and a
    // text that does not read gives none.
    std::vector<RewardConfig> GetConfig() const;

    ENGINE_FIELDS(id, exp, award, received)
};

struct RechargeInfo {
    std::vector<RechargeItemInfo> accumulatConfigs;  ///< in the server's order
    int exp = 0;                                     ///< the player's top-up experience
    int nextExp = 0;

    // Tiers claimed so far.
    int SuccessCount() const;

    ENGINE_FIELDS(accumulatConfigs, exp, nextExp)
};

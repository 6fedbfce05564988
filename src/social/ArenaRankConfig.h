// One arena rank reward row of the settings asset.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct ArenaRankConfig {
    int rank = 0;
    std::string rewardType;
    int rewardNumber = 0;
    ENGINE_FIELDS(rank, rewardType, rewardNumber)
};

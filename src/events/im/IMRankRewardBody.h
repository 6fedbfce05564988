// The event server's rank reward table: bands by their upper rank bound, each with its rewards.
#pragma once

#include <string>
#include <vector>

#include "economy/RewardConfig.h"
#include "engine/base/Reflect.h"

struct IMRankRewardItem {
    std::string type;    ///< a GameRewardType name; empty entries are skipped
    std::string amount;  ///< decimal text
    std::string param;

    ENGINE_FIELDS(type, amount, param)
};

struct IMRankRewardInfo {
    int rank = 0;  ///< the band's upper rank bound
    std::vector<IMRankRewardItem> list;

    // The band's rewards in order; entries without a type, or with a type or amount that does not
    // read, are left out with a log line.
    std::vector<RewardConfig> getRewardConfig() const;

    ENGINE_FIELDS(rank, list)
};

struct IMRankRewardBody {
    std::vector<IMRankRewardInfo> rewards;

    ENGINE_FIELDS(rewards)
};

// The growth fund's server side, per account: the tiers of data/GrowthFund.json, the bought flag
// that a verified order of "growth_fund" sets, and the claims of tiers, each once. The tiers'
// war-level conditions are the client's to check: this server does not know the level.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class GrowthFundApi {
public:
    static constexpr const char* kStateKey = "growthfund";  ///< {buyState, gainState}
    static constexpr int kNotBought = 1;                    ///< claim results
    static constexpr int kNoSuchTier = 2;                   ///< unknown or already claimed
    static constexpr int kClaimed = 0;

    // GET "growthfund/getRewardConfig": {configs, gainState, buyState}.
    static ApiReply RewardConfig(ApiContext& ctx);
    // POST "growthfund/getreward" {gainIdx}: {result, rewards}.
    static ApiReply GetReward(ApiContext& ctx);

    // A verified order of the fund.
    static void OnBought(ApiContext& ctx);
};

}  // namespace devserver

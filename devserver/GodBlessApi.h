// The blessing pack's server side, per account: the day and final rewards of data/GodBless.json,
// the pack's state that a verified order of "神之祝福" starts, and the claims. A day reward is
// paid once per server day, in table order; the final one once `lastIdx` days were claimed, after
// which `continueIdx` reads 255. What the server keeps (diamonds, giant points) is credited on
// the ledger here; the client grants the rest.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class GodBlessApi {
public:
    static constexpr const char* kStateKey = "godbless";  ///< {state, signInIdx, continueIdx, lastDay}
    static constexpr int kFinalTaken = 255;

    // GET "godbless/getRewardConfig": {rewards: [{idx, rewardType, amount, param}]}.
    static ApiReply RewardConfig(ApiContext& ctx);
    // GET "godbless/getState": {state: {state, canGainSignIn, signInIdx, continueIdx, lastIdx}}.
    static ApiReply State(ApiContext& ctx);
    // POST "godbless/getreward": {rewards: [...]} of what it paid; empty when nothing is due.
    static ApiReply GetReward(ApiContext& ctx);

    // A verified order of the pack: an unbought pack starts its rewards.
    static void OnBought(ApiContext& ctx);
};

}  // namespace devserver

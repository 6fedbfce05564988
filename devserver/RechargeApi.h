// The accumulated top-up rewards, per account: the reward tiers of data/Recharge.json (in the
// file's order, highest threshold first), the top-up total that verified orders raise, and which
// tiers were claimed. A claim credits the tier's server-kept rewards on the ledger; once every
// tier was claimed the tiers start again, counting the total from that claim on.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class RechargeApi {
public:
    static constexpr const char* kClaims =
        "recharge";  ///< {received: [ids], base: total at the last restart}

    // GET "accumulat/getAccumulatInfo": {accumulatConfigs: [{id, exp, award (JSON text), received}],
    // exp, nextExp (what the next unreached tier still needs; 0 when all are reached)}.
    static ApiReply GetInfo(ApiContext& ctx);
    // POST "accumulat/recevieAccAward" {awardId}: refused below the tier's threshold or when it
    // was claimed already.
    static ApiReply ReceiveAward(ApiContext& ctx);
};

}  // namespace devserver

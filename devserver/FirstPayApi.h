// The first-charge gift, per account: buying its pack ("fist_pay_gift") unlocks three daily
// rewards (data/FirstPay.json), claimed in order, one a server day: day 1 from the purchase's
// day, each later day once the one before was claimed on an earlier server day. A claim credits
// the day's server-kept kinds and answers its rows; the client pays the kinds it keeps.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class FirstPayApi {
public:
    static constexpr const char* kGift = "firstpay";  ///< {haveBuy, buyDay, claimed: {day: server day}}
    static constexpr const char* kPackName = "fist_pay_gift";

    // GET "firstpay/getInfo": {fistPayConfigMap, haveBuy, recordMap (JSON text), updateTime}.
    static ApiReply GetInfo(ApiContext& ctx);
    // POST "firstpay/getreward" {day: decimal text}: refused unless that day is claimable now;
    // credits the day's server-kept kinds and answers {rewards: the day's rows}.
    static ApiReply GetReward(ApiContext& ctx);

    // The order effect of the pack: bought, day 1 unlocked.
    static void OnBought(ApiContext& ctx);
};

}  // namespace devserver

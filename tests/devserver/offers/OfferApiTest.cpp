// The blessing pack's, the growth fund's, the top-up tiers' and the first-charge gift's server
// paths in-process: a verified order starts them, claims are paid once and credit the server-kept
// kinds on the ledger, and nothing is paid before the purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "devserver/GodBlessApi.h"
#include "devserver/GrowthFundApi.h"
#include "devserver/ServerDay.h"
#include "support/RouterFixture.h"

namespace offer_api_test {

using devserver::ApiReply;
using devserver::ApiRequest;
using nlohmann::ordered_json;

// Buys offers through the router and compares the state, the rewards and the ledger before and
// after. Buy runs the whole purchase from order to verified receipt, Claim takes whatever the
// blessing pack owes, and Ledger reads the balances the server keeps. NextDay moves the clock,
// because the day rewards are tied to the server day. A test buys first and then reads its
// starting balance where the purchase itself may add to it.
constexpr const char* kBlessPack = "tindels.godbless";  // 300 diamonds of its own
constexpr const char* kFund = "growth_fund";

// The GodBlessApi and GrowthFundApi suites are aliases of this class, so they share its helpers.
// The aliases hide the devserver classes of the same names, which is why those are written with
// their prefix.
class OfferApiTest : public testsupport::RouterFixture {
protected:
    void SetUp() override {
        RouterFixture::SetUp();
        // Set before the login so that the token is issued with this lifetime in force; otherwise
        // NextDay could outlast it.
        settings.accessTtl = 30 * 86400;  // the tests move the clock by days
        token = Login("open-offers").token;
    }
    // An empty name for the caller means the fixture's own token, so only tests with a second
    // account pass one.
    ApiReply Call(const std::string& method, const std::string& path,
                  ordered_json data = ordered_json::object(), const std::string& as = "") {
        return CallAs(as.empty() ? token : as, method, path, std::move(data));
    }
    // Three steps that depend on each other: the order gives the id, the store turns it into a
    // receipt, and verifying that receipt starts the offer. A failed ASSERT leaves this helper but
    // not the test that called it.
    void Buy(const std::string& productId, const std::string& as = "") {
        ApiReply order = Call("POST", "purchase/createOrder", {{"productId", productId}}, as);
        ASSERT_EQ(order.code, 1) << order.message;
        ApiReply receipt = router->Dispatch(
            ApiRequest{"POST",
                       "store/pay",
                       {{"orderId", order.data.value("orderId", "")}, {"productId", productId}},
                       ""});
        ASSERT_EQ(receipt.code, 1) << receipt.message;
        // The store's data is handed on whole as the receipt, and the call is made as the account
        // that placed the order.
        ApiReply verified = Call("POST", "purchase/verifyOrder", {{"receipt", receipt.data}}, as);
        ASSERT_EQ(verified.code, 1) << verified.message;
    }
    ordered_json Ledger() { return Call("GET", "user/getUserInfoCountry").data; }
    ordered_json BlessState() { return Call("GET", "godbless/getState").data["state"]; }
    // Having nothing due is no error: the code is still 1 and the list is empty, so callers test
    // for an empty list.
    ordered_json Claim() {
        ApiReply r = Call("POST", "godbless/getreward");
        EXPECT_EQ(r.code, 1) << r.message;
        return r.data["rewards"];
    }
    // A whole day crosses exactly one day turn, whatever the hour of the clock.
    void NextDay() { now += devserver::ServerDay::kDaySeconds; }

    std::string token;
};

using GodBlessApi = OfferApiTest;
using GrowthFundApi = OfferApiTest;

TEST_F(GodBlessApi, TheTableHasDayRewardsAndAFinalOne) {
    ApiReply r = Call("GET", "godbless/getRewardConfig");
    ASSERT_EQ(r.code, 1);
    int maxIdx = -1;
    for (const ordered_json& row : r.data["rewards"]) maxIdx = std::max(maxIdx, row.value("idx", -1));
    // Days 1 to 3 and the final reward share one table, so the highest idx is one above the
    // lastIdx of 3.
    EXPECT_EQ(maxIdx, 4);
    EXPECT_EQ(BlessState().value("lastIdx", 0), 3);
    ASSERT_EQ(router->Dispatch(ApiRequest{"GET", "godbless/getState", ordered_json::object(), ""}).code,
              devserver::Code::TokenExpired);
}

TEST_F(GodBlessApi, UnboughtNothingIsDueAndTheOrderStartsTheRun) {
    EXPECT_EQ(BlessState().value("state", -1), 0);
    // Claiming before the purchase succeeds with an empty list, and the ledger stays at 0.
    EXPECT_TRUE(Claim().empty());
    EXPECT_EQ(Ledger().value("diamond", -1), 0);
    Buy(kBlessPack);
    const ordered_json s = BlessState();
    EXPECT_EQ(s.value("state", -1), 1);
    EXPECT_EQ(s.value("canGainSignIn", 0), 1);
    EXPECT_EQ(s.value("signInIdx", -1), 0);
    EXPECT_EQ(Ledger().value("diamond", -1), 300) << "the pack's own diamonds";
}

TEST_F(GodBlessApi, OneDayRewardAServerDayThenTheFinalThenAllReceived) {
    Buy(kBlessPack);
    ordered_json day1 = Claim();
    ASSERT_EQ(day1.size(), 2u);
    EXPECT_EQ(day1[0].value("rewardType", ""), "Diamond");
    // 300 from the purchase and 50 from the first day.
    EXPECT_EQ(Ledger().value("diamond", -1), 350) << "the day's diamonds booked, the iron left to the client";
    EXPECT_TRUE(Claim().empty()) << "once per server day";
    EXPECT_EQ(BlessState().value("canGainSignIn", 1), 0);
    NextDay();
    // The first row's amount tells the days apart: 50, then 80, then 100.
    EXPECT_EQ(Claim()[0].value("amount", 0), 80);
    NextDay();
    EXPECT_EQ(Claim()[0].value("amount", 0), 100);
    ordered_json s = BlessState();
    EXPECT_EQ(s.value("continueIdx", 0), 3);
    // All three days are taken, but the run stays in state 1 until the final reward is claimed
    // too.
    EXPECT_EQ(s.value("state", 0), 1);
    // The once-a-day rule does not hold the final reward back: it follows the third day's claim
    // without a NextDay.
    ordered_json last = Claim();  // due the same day: the final reward
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[1].value("rewardType", ""), "GiantPoint");
    s = BlessState();
    EXPECT_EQ(s.value("continueIdx", 0), 255);
    EXPECT_EQ(s.value("state", 0), 2);
    // 300 + 50 + 80 + 100 = 530 before the final reward, which adds the other 300.
    EXPECT_EQ(Ledger().value("diamond", -1), 830);
    EXPECT_EQ(Ledger().value("greatPoint", -1), 20);
    NextDay();
    EXPECT_TRUE(Claim().empty());
    EXPECT_EQ(Call("POST", "purchase/createOrder", {{"productId", kBlessPack}}).code,
              devserver::Code::Refused)
        << "bought once for good";
}

TEST_F(GodBlessApi, AccountsAreKeptApart) {
    Buy(kBlessPack);
    // The second account logs in after the purchase, and the run must not be there for it.
    const std::string other = Login("open-offers-2").token;
    EXPECT_EQ(Call("GET", "godbless/getState", {}, other).data["state"].value("state", -1), 0);
    EXPECT_TRUE(Call("POST", "godbless/getreward", {}, other).data["rewards"].empty());
}

TEST_F(GrowthFundApi, ClaimsNeedThePurchaseAndPayEachTierOnce) {
    // A refused tier still answers code 1 and gives its reason in "result", so both are checked
    // here. The default of -1 shows up a reply without a result.
    auto claim = [&](ordered_json idx) {
        ApiReply r = Call("POST", "growthfund/getreward", {{"gainIdx", idx}});
        EXPECT_EQ(r.code, 1) << r.message;
        return r.data.value("result", -1);
    };
    ApiReply info = Call("GET", "growthfund/getRewardConfig");
    ASSERT_EQ(info.code, 1);
    EXPECT_EQ(info.data.value("buyState", -1), 0);
    ASSERT_FALSE(info.data["configs"].empty());
    EXPECT_EQ(claim(3), devserver::GrowthFundApi::kNotBought);
    Buy(kFund);
    EXPECT_EQ(Call("GET", "growthfund/getRewardConfig").data.value("buyState", -1), 1);
    // Read after the purchase, so that anything the purchase credits is not counted as part of the
    // tier.
    const long long before = Ledger().value("diamond", -1LL);
    EXPECT_EQ(claim(3), devserver::GrowthFundApi::kClaimed);
    EXPECT_EQ(Ledger().value("diamond", -1LL), before + 200);
    // A tier already claimed answers the same as one that does not exist, and the unchanged
    // balance below shows that neither paid.
    EXPECT_EQ(claim(3), devserver::GrowthFundApi::kNoSuchTier);
    EXPECT_EQ(claim(4), devserver::GrowthFundApi::kNoSuchTier) << "no tier 4";
    EXPECT_EQ(Ledger().value("diamond", -1LL), before + 200);
    EXPECT_EQ(Call("GET", "growthfund/getRewardConfig").data["gainState"], ordered_json::array({3}));
    // Sent without the lambda because an idx given as text fails with an error code instead of a
    // result.
    EXPECT_EQ(Call("POST", "growthfund/getreward", {{"gainIdx", "3"}}).code, devserver::Code::MalformedBody);
}

// A first-charge day's claim credits the day's server-kept kinds and answers its rows, so the
// client pays the kinds it keeps from the reply and sends no grant of its own.
TEST_F(OfferApiTest, AFirstChargeDayCreditsItsServerKindsAndAnswersItsRows) {
    // The day goes in as text, unlike the growth fund's numeric gainIdx.
    auto claim = [&](const char* day) { return Call("POST", "firstpay/getreward", {{"day", day}}); };
    EXPECT_EQ(claim("1").code, devserver::Code::Refused) << "not bought";
    Buy("tindels.gift.firstpay");
    const long long diamonds = Ledger().value("diamond", -1LL);
    const ApiReply day1 = claim("1");
    ASSERT_EQ(day1.code, 1) << day1.message;
    // Compared as dumped text, so the order of rows and keys and the number type are fixed as well
    // as the values.
    EXPECT_EQ(day1.data["rewards"].dump(),
              R"([{"name":"钻石","key":"diamonds","count":100},{"name":"金币","key":"coins","count":600}])");
    EXPECT_EQ(Ledger().value("diamond", -1LL), diamonds + 100) << "the coins are the client's";
    EXPECT_EQ(claim("1").code, devserver::Code::Refused) << "claimed";
    // Day 1 is claimed already, so the refusal is about the date alone; the same call succeeds
    // after NextDay.
    EXPECT_EQ(claim("2").code, devserver::Code::Refused) << "not before the next server day";
    NextDay();
    const ApiReply day2 = claim("2");
    ASSERT_EQ(day2.code, 1) << day2.message;
    EXPECT_EQ(Ledger().value("greatPoint", -1LL), 60);
    // The second day adds giant points and leaves the diamonds at the first day's balance.
    EXPECT_EQ(Ledger().value("diamond", -1LL), diamonds + 100);
}

// A tier whose second row cannot be credited (the giant points would pass the 32-bit range)
// is refused, and the diamonds of its first row, credited before the refusal, are not kept.
TEST_F(OfferApiTest, ARefusedTopUpTierCreditsNoRowOfIt) {
    settings.cheatAllow.push_back("open-offers");
    Buy("tindels.noad.week");  // a top-up total of 120 reaches tier 1
    // Leaves the giant points at 2147483637, so that any credit above 10 passes the limit.
    ordered_json fill = {{"modifyMap", {{{"type", 4}, {"num", 2147483647 - 10}, {"mode", 1}}}}};
    ASSERT_EQ(Call("POST", "user/updateUserInfoCountry", fill).code, 1);
    // Taken after the purchase and the fill, so that a difference later could come only from the
    // refused claim.
    const long long diamonds = Ledger().value("diamond", -1LL);
    ApiReply refused = Call("POST", "accumulat/recevieAccAward", {{"awardId", 1}});
    EXPECT_EQ(refused.code, devserver::Code::Refused) << refused.message;
    EXPECT_EQ(Ledger().value("diamond", -1LL), diamonds);
    // Both balances must be as before: undoing only the row that failed would leave the diamonds
    // of the first row behind.
    EXPECT_EQ(Ledger().value("greatPoint", -1LL), 2147483647LL - 10);
    // The refusal must not mark the tier as received either, or its reward would be lost for the
    // account.
    const ApiReply info = Call("GET", "accumulat/getAccumulatInfo");
    for (const ordered_json& tier : info.data.value("accumulatConfigs", ordered_json::array()))
        EXPECT_FALSE(tier.value("received", false)) << tier.dump();
}

}  // namespace offer_api_test

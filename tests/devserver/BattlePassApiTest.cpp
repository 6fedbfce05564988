// The battle pass's server paths in-process: periods on the server clock, level-ups, claims and
// their ledger credit, points for diamonds, the gold flag from a gold-pass order, and the debug
// grant's allow-list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "devserver/BattlePassApi.h"
#include "support/RouterFixture.h"

namespace {

using devserver::ApiReply;
using devserver::ApiRequest;
using nlohmann::ordered_json;

constexpr std::int64_t kStart = 1'767'214'800;  // 2026-01-01 05:00 UTC+8, the authored start
constexpr std::int64_t kPeriod = 28 * 86400;

class BattlePassApi : public testsupport::RouterFixture {
protected:
    void SetUp() override {
        RouterFixture::SetUp();
        settings.accessTtl = 60 * 86400;  // the tests move the clock by weeks
        // A hundred seconds into the first period, and set before the login so that the token is
        // issued at that time.
        now = kStart + 100;
        token = Login("open-pass").token;
    }
    ApiReply Call(const std::string& method, const std::string& path,
                  ordered_json data = ordered_json::object()) {
        return CallAs(token, method, path, std::move(data));
    }
    // The reply holds the points left over towards the next level and the level reached, not the
    // sum of points gained.
    ApiReply Gain(int points) {
        return Call("POST", "game/new/gainBattlePassPoint", {{"battlePassPoint", points}});
    }
    // Type 1 is the free reward of a level, type 2 the gold one.
    ApiReply Claim(int level, int type) {
        return Call("POST", "game/new/claimBattlePassReward", {{"level", level}, {"battlePassType", type}});
    }
    ordered_json Info() { return Call("POST", "game/new/getBattlePassInfo").data; }
    // A missing balance reads as -1, which no test expects, so it cannot pass for an empty purse.
    long long Diamonds() { return Call("GET", "user/getUserInfoCountry").data.value("diamond", -1LL); }

    std::string token;
};

// The period is the number of whole 28-day spans since the start, plus one. Three spans and 5
// seconds give period 4 with 28 days less 5 seconds left; the last second of a span still belongs
// to the old period.
TEST_F(BattlePassApi, PeriodsOfTwentyEightDaysRunFromTheStartDayOnTheServerClock) {
    struct Case {
        std::int64_t at;
        int period;
        std::int64_t left;
    } cases[] = {
        {kStart + 100, 1, kPeriod - 100},     {kStart + kPeriod - 1, 1, 1},
        {kStart + kPeriod, 2, kPeriod},       {kStart + 3 * kPeriod + 5, 4, kPeriod - 5},
        {kStart - 86400, 1, kPeriod + 86400},  // before the start: the first period
    };
    for (const Case& c : cases) {
        now = c.at;
        // The fourth case lies 84 days after the start, past the 60 days a token lives, and the
        // last one goes back before the start.
        token = Login("open-pass").token;  // a token of that time
        ordered_json info = Info();
        EXPECT_EQ(info.value("curPeriod", 0), c.period) << c.at;
        EXPECT_EQ(info.value("cutdownTime", std::int64_t{0}), c.left) << c.at;
    }
}

TEST_F(BattlePassApi, PointsLevelUpWhileTheyCoverTheNeedAndANewPeriodStartsAfresh) {
    EXPECT_EQ(Gain(9).data, (ordered_json{{"battlePassPoint", 9}, {"battlePassLevel", 0}}));
    // 9 + 17 = 26 points: 10 pay for level 0 and 15 for level 1, which leaves 1 point at level 2.
    EXPECT_EQ(Gain(17).data, (ordered_json{{"battlePassPoint", 1}, {"battlePassLevel", 2}}));  // 10 + 15
    EXPECT_EQ(Gain(0).code, 422);
    EXPECT_EQ(Gain(-3).code, 422);
    EXPECT_EQ(Gain(61).code, 422) << "past the largest mission stage";
    // Levels 0..29 need 10, 15, ..., 155: 2475 in all; the top level keeps what comes after.
    // A server day's missions give 445 at most, so the rest takes five more days of grants.
    int given = 26;
    // Keeps the reply to the last accepted grant; the refused one after the first day is not
    // stored in it.
    ApiReply last;
    for (int day = 0; day < 6; ++day) {
        // The first day has already used 26 of its 445 points in the calls above, so 419 are left
        // for it.
        int today = day == 0 ? 26 : 0;
        while (given < 2475 + 40 && today < 445) {
            // The smallest of three limits: one grant, the total aimed at and the rest of the day.
            // Five full days give 2225 points and the sixth adds the missing 290 as four grants of
            // 60 and one of 50.
            const int points = std::min({60, 2475 + 40 - given, 445 - today});
            last = Gain(points);
            ASSERT_EQ(last.code, 1) << last.message;
            given += points;
            today += points;
        }
        if (day == 0) {
            EXPECT_EQ(Gain(1).code, 422) << "past the day's mission points";
        }
        // The next server day brings a new allowance, without which the loop could not pass 445
        // points.
        now += 86400;
    }
    // 2515 points less the 2475 for thirty levels leave 40, kept at the top level.
    EXPECT_EQ(last.data, (ordered_json{{"battlePassPoint", 40}, {"battlePassLevel", 30}}));
    now += kPeriod;
    // The level already reads 0 before the update call below, so the new period does not depend on
    // the client announcing it.
    EXPECT_EQ(Info().value("battlePassLevel", -1), 0);
    EXPECT_EQ(Call("POST", "game/new/updateBattlePassPeriod_v1").code, 1);
    EXPECT_EQ(Gain(1).data.value("battlePassLevel", -1), 0);
}

TEST_F(BattlePassApi, ClaimsNeedTheLevelAndTheGoldFlagOnceAndCreditTheServerKeptKinds) {
    // 10 + 15 points, exactly enough for level 2 with none left over.
    Gain(25);  // level 2
    EXPECT_EQ(Claim(3, 1).code, 403) << "not reached";
    EXPECT_EQ(Claim(1, 2).code, 403) << "no gold pass";
    EXPECT_EQ(Claim(31, 1).code, 403) << "no such reward";
    EXPECT_EQ(Claim(2, 1).code, 1);
    EXPECT_EQ(Claim(2, 1).code, 403) << "claimed once";
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_EQ(Info()["freeLevelRewardMap"].value("2", false), true);

    // A verified gold-pass order sets the current period's flag.
    ApiReply order = Call("POST", "purchase/createOrder", {{"productId", "tindels.pass.gold.new"}});
    ASSERT_EQ(order.code, 1) << order.message;
    // Paying needs no player token and returns the receipt, which the player then hands to
    // verifyOrder. The flag is checked after that step.
    ApiReply receipt = router->Dispatch(
        ApiRequest{"POST",
                   "store/pay",
                   {{"orderId", order.data.value("orderId", "")}, {"productId", "tindels.pass.gold.new"}},
                   ""});
    ASSERT_EQ(Call("POST", "purchase/verifyOrder", {{"receipt", receipt.data}}).code, 1);
    EXPECT_TRUE(Info().value("gold", false));

    // Takes what is still open up to the level reached. The free reward of level 2 is absent
    // because it was claimed above.
    ApiReply quick = Call("POST", "game/new/quickClaimBattlePassReward");
    EXPECT_EQ(quick.data,
              (ordered_json::array(
                  {{{"level", 1}, {"type", 1}}, {{"level", 1}, {"type", 2}}, {{"level", 2}, {"type", 2}}})));
    EXPECT_EQ(Diamonds(), 70) << "level 1 gold: 50 diamonds; level 2 gold: a giant card, the client's";
    // With nothing left to claim the call returns an empty list, not an error.
    EXPECT_EQ(Call("POST", "game/new/quickClaimBattlePassReward").data, ordered_json::array());
    now += kPeriod;
    EXPECT_FALSE(Info().value("gold", true)) << "the flag belongs to its period";
}

TEST_F(BattlePassApi, BuyingPointsTakesTwentyDiamondsEachAllOrNothing) {
    EXPECT_EQ(Call("GET", "game/new/getDiamondToPoint").data, 20);
    // The balance is 0 here, so even one point is refused, and the points stay at 0.
    EXPECT_EQ(Call("POST", "game/new/consumeDiamondsUpgrade", {{"point", 1}}).code, 409);
    EXPECT_EQ(Info().value("battlePassPoint", -1), 0);
    Gain(25);
    Claim(2, 1);  // 20 diamonds
    EXPECT_EQ(Call("POST", "game/new/consumeDiamondsUpgrade", {{"point", 2}}).code, 409) << "40 needed";
    // A balance that covers one of the two points is left whole; no part of the order is filled.
    EXPECT_EQ(Diamonds(), 20);
    ApiReply bought = Call("POST", "game/new/consumeDiamondsUpgrade", {{"point", 1}});
    EXPECT_EQ(bought.code, 1);
    EXPECT_EQ(bought.data, 1);
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(BattlePassApi, TheDebugGrantIsTakenOnlyFromAllowedAccounts) {
    EXPECT_EQ(Call("POST", "game/new/battlePassCheat", {{"type", 2}}).code, 403);
    // The grant can be reached by two paths, and both have to ask the allow-list.
    EXPECT_EQ(Call("POST", "game/battlePassCheat", {{"type", 2}}).code, 403);
    EXPECT_FALSE(Info().value("gold", true));
    // The list holds open ids, as used at login, not player ids. It takes effect without a new
    // login.
    settings.cheatAllow = {"open-pass"};
    EXPECT_EQ(Call("POST", "game/battlePassCheat", {{"type", 2}}).code, 1);
    EXPECT_TRUE(Info().value("gold", false));
    // Type 1 raises the level by one, from 0 to 1, while type 2 above sets the gold flag.
    EXPECT_EQ(Call("POST", "game/new/battlePassCheat", {{"type", 1}}).code, 1);
    EXPECT_EQ(Info().value("battlePassLevel", 0), 1);
}

}  // namespace

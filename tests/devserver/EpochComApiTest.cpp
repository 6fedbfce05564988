// The epoch competition's server paths in-process: groups of thirty, three competition days on
// the server clock turning at 05:00 UTC+8, day scores and rankings, and the once-only claim of a
// finished day's band credited to the ledger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devserver/EpochComApi.h"
#include "support/RouterFixture.h"

namespace {

using devserver::ApiReply;
using devserver::ApiRequest;
using nlohmann::ordered_json;

// In UTC this is 21:00 on 31 December, three hours before the date changes there, so a day counted
// in UTC would turn at another moment than the server day.
constexpr std::int64_t kDayStart = 1'767'214'800;  // 2026-01-01 05:00 UTC+8
constexpr std::int64_t kDay = 86400;

// The two accounts are logged in but not enrolled when a test starts; each test registers whom it
// needs, and the order of registration decides the groups.
class EpochComApi : public testsupport::RouterFixture {
protected:
    void SetUp() override {
        RouterFixture::SetUp();
        settings.accessTtl = 30 * kDay;  // the tests move the clock by days
        // The clock is set before the logins, so the tokens' life is counted from this moment.
        // Starting 100 seconds into the day shows that competition days follow the 05:00 turn and
        // not the time of registration.
        now = kDayStart + 100;
        a = Login("open-ec-a").token;
        b = Login("open-ec-b").token;
    }
    ApiReply Call(const std::string& token, const std::string& method, const std::string& path,
                  ordered_json data = ordered_json::object(), const std::string& requestId = "") {
        ApiRequest request{method, path, std::move(data), "Game-" + token};
        // data is moved into the request here, so the body text must be written from request.data;
        // data itself no longer holds the value.
        request.body = request.data.dump();
        // Without an id no header is sent at all, so ordinary calls are never tied to an earlier
        // reply.
        if (!requestId.empty()) request.headers.emplace_back("X-Request-Id", requestId);
        return router->Dispatch(request);
    }
    ApiReply Register(const std::string& token, const std::string& name = "阿明") {
        return Call(token, "POST", "epochCompetition/register",
                    {{"name", name}, {"avatar", "Sprites/Avatar/1"}, {"avatarFrame", ""}});
    }
    // The score is taken as any JSON value, so that the tests can also send text, fractions and
    // negative numbers.
    ApiReply Report(const std::string& token, ordered_json score) {
        return Call(token, "POST", "epochCompetition/reportScore", {{"score", std::move(score)}});
    }
    ordered_json LoginData(const std::string& token) {
        ApiReply r = Call(token, "POST", "epochCompetition/login", {{"name", "阿明"}});
        EXPECT_EQ(r.code, 1) << r.message;
        return r.data;
    }
    long long Ledger(const std::string& token, const char* key) {
        return Call(token, "GET", "user/getUserInfoCountry").data.value(key, -1LL);
    }

    std::string a, b;
};

TEST_F(EpochComApi, ThirtyAccountsShareAGroupAndTheThirtyFirstOpensTheNext) {
    EXPECT_EQ(Call(a, "POST", "epochCompetition/login").code, 403) << "not enrolled";
    EXPECT_EQ(Call(a, "GET", "epochCompetition/rankList").code, 403);
    EXPECT_EQ(Report(a, 5).code, 403);

    const std::string first = Register(a).data.value("groupId", "");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(Register(a).data.value("groupId", ""), first) << "a second registration keeps the group";
    // Starts at 1 because a already holds the first place: 29 new accounts fill the thirty. b has
    // logged in but not registered, so it comes thirty-first.
    for (int i = 1; i < devserver::EpochComApi::kGroupSize; ++i)
        EXPECT_EQ(Register(Login("open-ec-" + std::to_string(i)).token).data.value("groupId", ""), first);
    const std::string second = Register(b).data.value("groupId", "");
    EXPECT_NE(second, first) << "the group is full";
    EXPECT_EQ(Call(b, "GET", "epochCompetition/rankList").data[0]["list"].size(), 1u);

    // A group whose three days are over takes nobody more.
    now += 3 * kDay;
    const std::string late = Login("open-ec-late").token;
    EXPECT_NE(Register(late).data.value("groupId", ""), second);
    // The same bad name gives 1 for an enrolled account and 422 for a new one: enrolment is looked
    // up before the name is checked.
    EXPECT_EQ(Call(late, "POST", "epochCompetition/register", {{"name", 3}}).code, 1) << "already enrolled";
    EXPECT_EQ(Call(Login("open-ec-bad").token, "POST", "epochCompetition/register", {{"name", 3}}).code, 422);
}

TEST_F(EpochComApi, TheDayTurnsAtFiveAndEndedDaysBecomeClaimable) {
    ASSERT_EQ(Register(a).code, 1);
    struct Case {
        std::int64_t at;
        int curDay;
        // Seconds to the next 05:00 turn and to the end of the third day. At two days and 7
        // seconds both are 86393, because the third day's turn is also the end; afterwards they
        // are -1 and 0.
        std::int64_t rewardTime, restTime;
        // One state per day: 0 while the day runs or lies ahead, 1 once it has ended unclaimed. A
        // claim, which this test does not make, moves it to 2.
        std::vector<int> states;
    } cases[] = {
        {kDayStart + 100, 1, kDay - 100, 3 * kDay - 100, {0, 0, 0}},
        {kDayStart + kDay - 1, 1, 1, 2 * kDay + 1, {0, 0, 0}},
        {kDayStart + kDay, 2, kDay, 2 * kDay, {1, 0, 0}},
        {kDayStart + 2 * kDay + 7, 3, kDay - 7, kDay - 7, {1, 1, 0}},
        {kDayStart + 3 * kDay, 3, -1, 0, {1, 1, 1}},  // over: day 3 stays, nothing to wait for
        {kDayStart + 9 * kDay, 3, -1, 0, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at - kDayStart);
        // The clock is set, not advanced, so each row stands for itself whatever came before it.
        now = c.at;
        ordered_json login = LoginData(a);
        EXPECT_EQ(login.value("curDay", 0), c.curDay);
        EXPECT_EQ(login.value("rewardTime", std::int64_t{0}), c.rewardTime);
        EXPECT_EQ(login.value("restTime", std::int64_t{0}), c.restTime);
        // The outer parentheses keep the commas of the braced list from splitting the macro's
        // arguments. The default -1 is no valid state, so a missing field fails.
        EXPECT_EQ((std::vector<int>{login.value("rewardState_1", -1), login.value("rewardState_2", -1),
                                    login.value("rewardState_3", -1)}),
                  c.states);
    }
}

TEST_F(EpochComApi, ScoresRankTheDayAndAFinishedDayClaimsItsBandOnce) {
    ASSERT_EQ(Register(a, "阿明").code, 1);
    // Enrols with an empty name, which the ranking must hand back as it is; the check below uses
    // "?" as its default so that an absent name would not pass.
    ASSERT_EQ(Register(b, "").code, 1);
    EXPECT_EQ(Report(a, 50).data, (ordered_json{{"score", 50}}));
    EXPECT_EQ(Report(a, 30).data, (ordered_json{{"score", 80}})) << "the day's total";
    EXPECT_EQ(Report(b, 100).data, (ordered_json{{"score", 100}}));
    // Zero, a negative number, text and a fraction are each refused, so a score has to be a
    // positive whole number.
    for (const ordered_json& bad : {ordered_json(0), ordered_json(-5), ordered_json("7"), ordered_json(1.5)})
        EXPECT_EQ(Report(a, bad).code, 422) << bad.dump();

    ApiReply lists = Call(a, "GET", "epochCompetition/rankList");
    ASSERT_EQ(lists.data.size(), 1u) << "day 1 only";
    EXPECT_EQ(lists.data[0].value("day", 0), 1);
    // A reference into lists, which therefore has to outlive the checks below.
    const ordered_json& day1 = lists.data[0]["list"];
    ASSERT_EQ(day1.size(), 2u);
    EXPECT_EQ(day1[0].value("score", 0), 100);
    EXPECT_EQ(day1[0].value("playerRank", 0), 1);
    EXPECT_EQ(day1[0].value("name", "?"), "");
    EXPECT_EQ(day1[1].value("name", ""), "阿明");
    EXPECT_EQ(day1[1].value("playerAvatar", ""), "Sprites/Avatar/1");
    EXPECT_EQ(day1[1].value("playerRank", 0), 2);

    EXPECT_EQ(Call(a, "POST", "epochCompetition/claimReward", {{"day", 1}}).code, 403) << "day 1 still runs";

    // The clock was 100 seconds into day 1, so it is now 100 seconds into day 2.
    now += kDay;  // past 05:00: day 2
    // 7 and not 87: the 80 points of day 1 stay with that day and still decide its ranking.
    EXPECT_EQ(Report(a, 7).data, (ordered_json{{"score", 7}})) << "a new day counts afresh";
    const long long diamonds = Ledger(a, "diamond");
    ApiReply claim = Call(a, "POST", "epochCompetition/claimReward", {{"day", 1}}, "claim-1");
    ASSERT_EQ(claim.code, 1) << claim.message;
    // Rank 2 takes the band of rank 3.
    EXPECT_EQ(claim.data["reward"],
              (ordered_json::array({{{"type", "Diamond"}, {"amount", 300}, {"param", ""}},
                                    {{"type", "GiantPoint"}, {"amount", 30}, {"param", ""}}})));
    EXPECT_EQ(Ledger(a, "diamond"), diamonds + 300);
    // The same request id brings back the first reply with code 1. The claim with a new id further
    // down is judged afresh and refused, because the day is already claimed.
    ApiReply repeat = Call(a, "POST", "epochCompetition/claimReward", {{"day", 1}}, "claim-1");
    EXPECT_EQ(repeat.code, 1);
    EXPECT_EQ(repeat.data, claim.data) << "the kept reply";
    EXPECT_EQ(Ledger(a, "diamond"), diamonds + 300) << "credited once";
    EXPECT_EQ(Call(a, "POST", "epochCompetition/claimReward", {{"day", 1}}, "claim-again").code, 403);
    EXPECT_EQ(Call(a, "POST", "epochCompetition/claimReward", {{"day", 2}}).code, 403) << "day 2 in state 0";
    // Day 4 does not exist in a competition of three days, so it counts as bad input (422), unlike
    // a real day that is not claimable (403).
    EXPECT_EQ(Call(a, "POST", "epochCompetition/claimReward", {{"day", 4}}).code, 422);
    EXPECT_EQ(LoginData(a).value("rewardState_1", 0), 2);

    // b can still claim day 1 after a has done so: the claimed state belongs to the account, not
    // to the group.
    ApiReply first = Call(b, "POST", "epochCompetition/claimReward", {{"day", 1}});
    ASSERT_EQ(first.code, 1);
    EXPECT_EQ(first.data["reward"][0].value("amount", 0), 500) << "rank 1";
    // A list appears for each day that has begun, so day 2 adds a second one.
    EXPECT_EQ(Call(a, "GET", "epochCompetition/rankList").data.size(), 2u);
}

TEST_F(EpochComApi, TheRewardListHoldsTheFourBandsBestFirst) {
    ApiReply bands = Call(a, "GET", "epochCompetition/RewardList");
    ASSERT_EQ(bands.code, 1);
    // Collects the last rank of each band in reply order, so both the bounds and their order are
    // checked at once.
    std::vector<int> ranks;
    for (const ordered_json& band : bands.data) {
        ranks.push_back(band.value("rank", 0));
        EXPECT_EQ(band["list"][0].value("type", ""), "Diamond");
        EXPECT_EQ(band["list"][1].value("type", ""), "GiantPoint");
    }
    EXPECT_EQ(ranks, (std::vector<int>{1, 3, 10, 30}));
}

}  // namespace

// The weekly boss's paths in-process: tickets by server day and by video, submissions only while
// open, a new window starting afresh (also in the ranking), and the shares collected once.
#include "devserver/BossApi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "BuildPaths.h"
#include "devserver/TestScript.h"
#include "support/RouterFixture.h"

namespace boss_api_test {

using devserver::ApiReply;
using devserver::ApiRequest;
using devserver::BossApi;
namespace Code = devserver::Code;
using nlohmann::ordered_json;

constexpr std::int64_t kHour = 3600, kDay = 24 * kHour;
// 2024-03-02 04:00 UTC+8: an hour before the server day turns.
constexpr std::int64_t kBeforeTurn = 1'709'323'200;

// Two players share one boss, so that ranks, tickets and shares can be told apart. The window is
// set through the test hook, and time passes when a test moves `now`.
class BossApiTest : public testsupport::RouterFixture {
protected:
    void SetUp() override {
        RouterFixture::SetUp();
        settings.testScript = &script;
        settings.accessTtl = 60 * kDay;
        now = kBeforeTurn;
        me = Login("open-boss-a");
        other = Login("open-boss-b");
    }
    // The script is a member of this class and is gone before the base fixture is, so the settings
    // drop their pointer first.
    void TearDown() override { settings.testScript = nullptr; }
    ApiReply Call(const std::string& path, ordered_json data, const testsupport::DevServerPlayer& who) {
        return router->Dispatch(ApiRequest{"POST", path, std::move(data), "Game-" + who.token});
    }
    // Boss "1" open from now for `open` seconds, then `reward` seconds of reward period.
    void Window(std::int64_t open, std::int64_t reward) {
        // All three times count from `now`, and rewardIn is the end of the reward period, hence
        // the sum. Calling this again starts a new window, in which scores and collected shares
        // begin anew.
        ApiReply r = Call("test/activities",
                          {{"id", "1"}, {"openIn", 0}, {"expireIn", open}, {"rewardIn", open + reward}}, me);
        ASSERT_EQ(r.code, Code::Success) << r.message;
    }
    ordered_json Info(const testsupport::DevServerPlayer& who) {
        ApiReply r = Call("activity/getActivityInfo_v2", {{"activityId", "1"}}, who);
        EXPECT_EQ(r.code, Code::Success) << r.message;
        return r.data;
    }
    // The score is sent under the caller's own id; the test that names another player builds its
    // request by hand.
    int Submit(const testsupport::DevServerPlayer& who, double score, int step) {
        return Call("activity/submitActivity_v2",
                    {{"activityId", "1"}, {"score", score}, {"userId", who.id}, {"step", step}}, who)
            .code;
    }

    devserver::TestScript script;
    testsupport::DevServerPlayer me, other;
};

// One battle breaks at most every health stage of every boss stage that the boss table authors.
TEST(BossApiLayers, CopyTheAuthoredBossTablesAndBoundTheShares) {
    for (const std::string id : {"1", "2"}) {
        std::ifstream in(std::string(TINDELS_SOURCE_ASSETS) + "/Config/WorldBoss/WorldBoss" + id + ".json");
        // Parsing without exceptions turns a missing or broken table into a discarded value, which
        // the next line reports with the boss's id.
        ordered_json boss = ordered_json::parse(in, nullptr, false);
        ASSERT_TRUE(boss.is_object()) << id;
        int layers = 0;
        // Sums the health stages over the boss stages, so a change to the authored table that the
        // server's constants do not follow fails here.
        for (const ordered_json& stage : boss["worldBossProperties"])
            layers += static_cast<int>(stage["hp_bm_levels"].size());
        EXPECT_EQ(BossApi::MaxStepsPerBattle(id), layers) << id;
        EXPECT_EQ(BossApi::MaxStepsPerWindow(id), 8 * layers) << id;
    }
    // Activity "3" is no boss and allows no steps.
    EXPECT_EQ(BossApi::MaxStepsPerBattle("3"), 0);
    EXPECT_EQ(BossApi::NormalShare(72), 720);
    // Both shares stop growing at 72 steps: 72 x 10 = 720 and 72 x 40 = 2880. Unbounded, this
    // total would give a privilege share of 8,000,000,000, more than a 32-bit integer holds.
    EXPECT_EQ(BossApi::NormalShare(200'000'000), 720) << "a total kept before the bound counts as the most";
    EXPECT_EQ(BossApi::PrivilegeShare(200'000'000), 2880);
}

TEST(BossApiShares, MatchTheClientsSinglePrecisionShares) {
    EXPECT_EQ(BossApi::NormalShare(7), 70);
    // Shares are rounded up, so the precision decides: 7 x 40 is exactly 280 in single precision,
    // while the tiny excess in double would add a diamond.
    EXPECT_EQ(BossApi::PrivilegeShare(7), 280) << "280.000004 in double would give 281";
    EXPECT_EQ(BossApi::PrivilegeShare(3), 120);
    EXPECT_EQ(BossApi::NormalShare(0), 0);
}

TEST_F(BossApiTest, OneTicketEachServerDayOfTheOpenPhaseAndThreeByVideo) {
    Window(3 * kDay, kDay);
    // The day's ticket is there without being asked for. Reading the info a second time must not
    // add another.
    EXPECT_EQ(Info(me)["avliableCount"], 1);
    EXPECT_EQ(Info(me)["avliableCount"], 1) << "once a day";
    // Each video adds one ticket to the daily one, 1 + 3 = 4, and the fourth request is refused.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Call("activity/getActivityTicket_v2",
                       {{"activityId", "1"}, {"force", false}, {"userId", me.id}}, me)
                      .code,
                  Code::Success);
    EXPECT_EQ(
        Call("activity/getActivityTicket_v2", {{"activityId", "1"}, {"force", false}, {"userId", me.id}}, me)
            .code,
        Code::Refused)
        << "the fourth video of the day";
    ordered_json info = Info(me);
    EXPECT_EQ(info["avliableCount"], 4);
    EXPECT_EQ(info["freeCount"], 3);
    // Unused tickets are kept over the turn of the day, so 4 become 5, while the count of videos
    // starts again at 0.
    now += kHour;  // 05:00: the next server day
    info = Info(me);
    EXPECT_EQ(info["avliableCount"], 5);
    EXPECT_EQ(info["freeCount"], 0);
}

TEST_F(BossApiTest, SubmissionsTakeATicketOnlyWhileOpenAndOthersCannotBeNamed) {
    Window(kDay, kDay);
    // This uses the day's only ticket, so the next submission is refused and adds neither score
    // nor steps.
    EXPECT_EQ(Submit(me, 100.5, 2), Code::Success);
    EXPECT_EQ(Submit(me, 1, 1), Code::Refused) << "no ticket left";
    EXPECT_EQ(Call("activity/submitActivity_v2",
                   {{"activityId", "1"}, {"score", 9.0}, {"userId", me.id}, {"step", 1}}, other)
                  .code,
              Code::Refused)
        << "another player's id";
    // The refused attempt under another id cost this player nothing: the ticket is still there to
    // use.
    EXPECT_EQ(Submit(other, 300, 1), Code::Success);
    ordered_json info = Info(me);
    EXPECT_EQ(info["score"], 100.5);
    EXPECT_EQ(info["totalStep"], 2);
    // 300 beats 100.5, so this player is second.
    EXPECT_EQ(info["rank"], 2);
    now += kDay + 10;
    EXPECT_EQ(Submit(me, 1, 1), Code::Refused) << "after the end";
}

TEST_F(BossApiTest, TheSharesAreCollectedOnceAndTheNextWindowStartsAfresh) {
    Window(kHour, kDay);
    // The 7 steps, not the score of 50, decide the share: 7 x 10 = 70 diamonds, checked in the
    // ledger below.
    ASSERT_EQ(Submit(me, 50, 7), Code::Success);
    ASSERT_EQ(Submit(other, 80, 1), Code::Success);
    EXPECT_EQ(Call("activity/getReward_v2", {{"activityId", "1"}, {"gainType", 0}}, me).code, Code::Refused)
        << "not before the reward period";
    // One second past the end of the open hour, inside the reward day that follows it.
    now += kHour + 1;
    // The two values say which shares can be collected now. Without a card the privilege share is
    // 0, and asking for it below is refused.
    EXPECT_EQ(Call("activity/checkRewards_v2", {{"activityId", "1"}}, me).data,
              ordered_json({{"normalGain", 1}, {"vipGain", 0}}));
    EXPECT_EQ(Call("activity/getReward_v2", {{"activityId", "1"}, {"gainType", 0}}, me).code, Code::Success);
    EXPECT_EQ(Call("activity/getReward_v2", {{"activityId", "1"}, {"gainType", 0}}, me).code, Code::Refused);
    EXPECT_EQ(Call("activity/getReward_v2", {{"activityId", "1"}, {"gainType", 1}}, me).code, Code::Refused);
    ApiReply ledger = router->Dispatch(
        ApiRequest{"GET", "user/getUserInfoCountry", ordered_json::object(), "Game-" + me.token});
    EXPECT_EQ(ledger.data["diamond"], 70);

    // A card holder collects the privilege share.
    {
        devserver::Store::Session db = store->Begin();
        // The card is written straight into the store and runs for a day from the moved clock, so
        // it is valid when the privilege share is collected.
        db.PutData(other.id, "purchase", ordered_json({{"cards", {{"smallCardUntil", now + kDay}}}}).dump());
        db.Commit();
    }
    EXPECT_EQ(Call("activity/checkRewards_v2", {{"activityId", "1"}}, other).data["vipGain"], 1);
    EXPECT_EQ(Call("activity/getReward_v2", {{"activityId", "1"}, {"gainType", 1}}, other).code,
              Code::Success);

    // Opened at the same `now`, in the middle of the old reward day. The old scores of 50 and 80
    // must not show up in the info or in the ranking.
    Window(kHour, kDay);  // the next window
    ordered_json info = Info(me);
    EXPECT_EQ(info["score"], 0);
    EXPECT_EQ(info["totalStep"], 0);
    EXPECT_EQ(info["alreadyGet"], false);
    ApiReply rank = Call("activity/loadActivityRank_v2", {{"activityId", "1"}, {"count", 10}}, me);
    EXPECT_TRUE(rank.data.empty()) << "earlier windows' damage is not ranked";
}

}  // namespace boss_api_test

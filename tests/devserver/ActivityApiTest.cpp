// The activity paths in-process: the authored schedule's phases on the server clock, the test
// hook that puts an activity in any phase, and the damage ranking across accounts.
#include "devserver/ActivityApi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "devserver/TestScript.h"
#include "support/RouterFixture.h"

namespace activity_api_test {

using devserver::ActivityApi;
using devserver::ApiReply;
using devserver::ApiRequest;
namespace Code = devserver::Code;
using nlohmann::ordered_json;

// Saturday 2024-03-02 05:00 UTC+8: the first boss opens.
constexpr std::int64_t kBossOpens = 1'709'326'800;
constexpr std::int64_t kHour = 3600, kDay = 24 * kHour;

// Requests go straight to the router's Dispatch, without HTTP. The server reads its time from
// `now`, so a test changes an activity's phase by assigning to it.
class ActivityApiTest : public testsupport::RouterFixture {
protected:
    void SetUp() override {
        RouterFixture::SetUp();
        settings.testScript = &script;
        settings.accessTtl = 60 * kDay;  // the tests move the clock by weeks
        // Set before the login, so the token dates from a day before the first opening. The latest
        // moment a test here reaches is 14 days and 15 seconds after that opening, well within the
        // 60 days the token lives.
        now = kBossOpens - kDay;
        token = Login("open-activity").token;
    }
    // `script` belongs to this class and is destroyed before the base fixture's members, so the
    // settings must let go of it here.
    void TearDown() override { settings.testScript = nullptr; }
    // `auth` is passed on as it stands: player calls add the "Game-" prefix themselves, and the
    // test hook is called with an empty string.
    ApiReply Call(const std::string& path, ordered_json data, const std::string& auth) {
        return router->Dispatch(ApiRequest{"POST", path, std::move(data), auth});
    }
    // The list's entry of that id; null when it is not listed.
    ordered_json Entry(const std::string& id) {
        // The list is fetched anew on each call, so an entry shows its phase at the current `now`.
        ApiReply r = Call("activity/aliveActivity_v1", ordered_json::object(), "Game-" + token);
        EXPECT_EQ(r.code, Code::Success) << r.message;
        for (const ordered_json& e : r.data)
            if (e.value("id", "") == id) return e;
        return nullptr;
    }
    // Times are seconds counted from the server's `now`, not dates. A moment that has passed, or
    // that the activity does not have, is 0.
    struct Phase {
        bool opening;
        double open, expire, reward, nextOpen;
    };
    // A failed ASSERT leaves this helper but not the calling test, so the later cases still run.
    void ExpectPhase(const ordered_json& e, const Phase& p) {
        ASSERT_TRUE(e.is_object());
        // The default is the opposite of what is expected, and -1 for the times below, so a
        // missing key fails instead of passing as false or 0.
        EXPECT_EQ(e.value("opening", !p.opening), p.opening);
        EXPECT_DOUBLE_EQ(e.value("openExpireTime", -1.0), p.open);
        EXPECT_DOUBLE_EQ(e.value("expireTime", -1.0), p.expire);
        EXPECT_DOUBLE_EQ(e.value("rewardExpireTime", -1.0), p.reward);
        EXPECT_DOUBLE_EQ(e.value("nextOpenExpireTime", -1.0), p.nextOpen);
    }

    devserver::TestScript script;
    std::string token;
};

// Each boss repeats after 14 days. At 3 days and 1 second past its opening the first boss has 14 -
// 3 days less 1 second = 11 days less 1 second to wait, and its closing and reward end follow 2
// and 3 days after that.
TEST_F(ActivityApiTest, TheBossesAlternateWeeksWithTwoOpenDaysAndOneRewardDay) {
    struct Case {
        const char* what;
        std::int64_t at;
        const char* id;
        Phase phase;
    } cases[] = {
        {"first boss, an hour after its opening",
         kBossOpens + kHour,
         "1",
         {true, 0, 2 * kDay - kHour, 3 * kDay - kHour, 14 * kDay - kHour}},
        {"second boss waits for next Saturday",
         kBossOpens + kHour,
         "2",
         {false, 7 * kDay - kHour, 9 * kDay - kHour, 10 * kDay - kHour, 7 * kDay - kHour}},
        {"first boss in its reward day",
         kBossOpens + 2 * kDay + kHour,
         "1",
         {false, 0, 0, kDay - kHour, 12 * kDay - kHour}},
        {"first boss after its reward day",
         kBossOpens + 3 * kDay + 1,
         "1",
         {false, 11 * kDay - 1, 13 * kDay - 1, 14 * kDay - 1, 11 * kDay - 1}},
        {"second boss open a week later",
         kBossOpens + 7 * kDay,
         "2",
         {true, 0, 2 * kDay, 3 * kDay, 14 * kDay}},
        // Monday 2024-03-04 05:00 UTC+8 opens the IM event's week; the Goblins' was the one before.
        {"IM event open for the week", kBossOpens + 2 * kDay, "3", {true, 0, 7 * kDay, 8 * kDay, 14 * kDay}},
        {"Goblins in their reward day", kBossOpens + 2 * kDay, "4", {false, 0, 0, kDay, 7 * kDay}},
    };
    // The last two cases take the clock back from day 7 to day 2, so a phase has to follow from
    // the current time and not from what was listed before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        now = c.at;
        ExpectPhase(Entry(c.id), c.phase);
    }
}

TEST_F(ActivityApiTest, TheDrawAndPassWindowsCountFromTheServersStart) {
    now = kBossOpens + 5;  // the first list fixes the start
    // These entries have no reward period, so rewardExpireTime stays 0 even while they are open.
    ExpectPhase(Entry("5"), {true, 0, 14 * kDay, 0, 28 * kDay});
    ExpectPhase(Entry("7"), {true, 0, 14 * kDay, 0, 28 * kDay});
    ExpectPhase(Entry("6"), {false, 14 * kDay, 28 * kDay, 0, 14 * kDay});
    // Ten seconds into the second fortnight: "5" reopens at day 28, which is 14 days less 10
    // seconds away, and "8" has the same time left until it closes.
    now += 14 * kDay + 10;
    ExpectPhase(Entry("5"), {false, 14 * kDay - 10, 28 * kDay - 10, 0, 14 * kDay - 10});
    ExpectPhase(Entry("8"), {true, 0, 14 * kDay - 10, 0, 28 * kDay - 10});
    EXPECT_EQ(Entry("7").value("activityName", ""), "圣诞通行证");
}

TEST_F(ActivityApiTest, TheTestHookSetsDatesThatRunWithTheClockAndRemovesEntries) {
    now = kBossOpens;
    ASSERT_EQ(
        Call("test/activities", {{"id", "4"}, {"openIn", -10}, {"expireIn", 100}, {"rewardIn", 200}}, "")
            .code,
        Code::Success);
    // openIn -10 means opened ten seconds ago. nextOpen is 0 because the hook's dates replace the
    // authored schedule, which would have named a next opening.
    ExpectPhase(Entry("4"), {true, 0, 100, 200, 0});
    // 150 seconds later the closing at 100 has passed and reads 0, while the reward end at 200 is
    // 50 seconds away.
    now += 150;
    ExpectPhase(Entry("4"), {false, 0, 0, 50, 0});

    // Without openIn the entry is open at once, and without rewardIn it has no reward period.
    ASSERT_EQ(Call("test/activities", {{"id", "9"}, {"expireIn", 60}}, "").code, Code::Success);
    ExpectPhase(Entry("9"), {true, 0, 60, 0, 0});
    ASSERT_EQ(Call("test/activities", {{"id", "1"}, {"remove", true}}, "").code, Code::Success);
    EXPECT_TRUE(Entry("1").is_null());

    // A missing id, a fractional number of seconds and a remove flag that is no boolean are each
    // refused.
    for (const ordered_json& bad : {ordered_json{{"expireIn", 1}}, ordered_json{{"id", "4"}, {"openIn", 1.5}},
                                    ordered_json{{"id", "4"}, {"remove", "yes"}}}) {
        SCOPED_TRACE(bad.dump());
        EXPECT_EQ(Call("test/activities", bad, "").code, Code::MalformedBody);
    }
    settings.testScript = nullptr;
    EXPECT_EQ(Call("test/activities", {{"id", "4"}}, "").code, Code::UnknownPath) << "only with test routes";
}

TEST_F(ActivityApiTest, TheRankingOrdersTheBossDamageOfEveryAccountFromOne) {
    EXPECT_EQ(
        Call("activity/loadActivityRank_v2", {{"activityId", "1"}, {"count", 100}}, "Game-" + token).data,
        ordered_json::array())
        << "no damage yet";
    const std::string other = Login("open-activity-2").id;
    const std::string third = Login("open-activity-3").id;
    // Logging in again with the same open id gives the same account, which is how its player id is
    // learned here; the token from SetUp stays in use.
    const std::string mine = Login("open-activity").id;
    {
        devserver::Store::Session db = store->Begin();
        // Damage is stored as text but must rank as a number: compared as text, "700" would come
        // before "1500.25" and take second place.
        db.PutData(mine, "boss:damage:1", "1500.25");
        db.PutData(other, "boss:damage:1", "98000");
        db.PutData(third, "boss:damage:1", "700");
        // The largest value belongs to another boss and would lead the ranking if the activity id
        // were ignored.
        db.PutData(third, "boss:damage:2", "999999");
        db.SetName(other, "Greta");
        db.Commit();
    }
    // A count of 2 cuts off the third account, which has damage too.
    ApiReply r = Call("activity/loadActivityRank_v2", {{"activityId", "1"}, {"count", 2}}, "Game-" + token);
    ASSERT_EQ(r.code, Code::Success) << r.message;
    ASSERT_EQ(r.data.size(), 2u);
    EXPECT_EQ(r.data[0].value("id", ""), other);
    EXPECT_EQ(r.data[0].value("name", ""), "Greta");
    EXPECT_EQ(r.data[0].value("rank", 0), 1);
    EXPECT_DOUBLE_EQ(r.data[0].value("score", 0.0), 98000);
    EXPECT_EQ(r.data[1].value("id", ""), mine);
    EXPECT_EQ(r.data[1].value("rank", 0), 2);
    EXPECT_DOUBLE_EQ(r.data[1].value("score", 0.0), 1500.25);

    EXPECT_EQ(Call("activity/loadActivityRank_v2", {{"activityId", "1"}, {"count", 100}}, "").code,
              Code::TokenExpired);
    // The activity id has to be a string; the number 1 is refused.
    EXPECT_EQ(Call("activity/loadActivityRank_v2", {{"activityId", 1}, {"count", 100}}, "Game-" + token).code,
              Code::MalformedBody);
}

}  // namespace activity_api_test

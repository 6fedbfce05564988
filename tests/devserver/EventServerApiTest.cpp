// The event server's paths in-process: groups of one period, scores only while open, the ranking
// of the caller's group, the authored bands, and the settlement checked and claimed once.
#include "devserver/EventServerApi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "devserver/TestScript.h"
#include "support/RouterFixture.h"

namespace event_server_api_test {

using devserver::ApiReply;
namespace Code = devserver::Code;
using nlohmann::ordered_json;

constexpr std::int64_t kHour = 3600, kDay = 24 * kHour;

class EventServerApi : public testsupport::RouterFixture {
protected:
    void SetUp() override {
        RouterFixture::SetUp();
        settings.testScript = &script;
        settings.accessTtl = 60 * kDay;
        a = Login("open-event-a");
        b = Login("open-event-b");
        Period(kHour, kHour);
    }
    void TearDown() override { settings.testScript = nullptr; }
    // Activity "4" open from now for `open` seconds, then `reward` seconds of reward period.
    void Period(std::int64_t open, std::int64_t reward) {
        ApiReply r = CallAs(a.token, "POST", "test/activities",
                            {{"id", "4"}, {"openIn", 0}, {"expireIn", open}, {"rewardIn", open + reward}});
        ASSERT_EQ(r.code, Code::Success) << r.message;
    }
    ApiReply LogIn(const testsupport::DevServerPlayer& who, const std::string& name = "n") {
        return CallAs(
            who.token, "POST", "gameActivity/playerLogin_v2",
            {{"activityId", "4"}, {"extra", ""}, {"name", name}, {"avatar", "av"}, {"avatarFrame", "f"}});
    }
    int Submit(const testsupport::DevServerPlayer& who, ordered_json result) {
        return CallAs(who.token, "POST", "gameActivity/submitActivity_v2",
                      {{"activityId", "4"}, {"activityResult", {{"result", std::move(result)}}}})
            .code;
    }
    ordered_json Check(const testsupport::DevServerPlayer& who) {
        return CallAs(who.token, "GET", "activity/checkRewards_develop_v1", {{"activityId", "4"}}).data;
    }
    long long Diamonds(const testsupport::DevServerPlayer& who) {
        return CallAs(who.token, "GET", "user/getUserInfoCountry").data.value("diamond", 0LL);
    }

    devserver::TestScript script;
    testsupport::DevServerPlayer a, b;
};

TEST_F(EventServerApi, TwoPlayersShareAGroupAndSeeEachOtherRanked) {
    ApiReply first = LogIn(a, "阿明");
    ASSERT_EQ(first.code, Code::Success) << first.message;
    EXPECT_TRUE(first.data["newGroup"].get<bool>());
    EXPECT_EQ(first.data["detail"], "0");
    ApiReply again = LogIn(a, "阿明");
    EXPECT_FALSE(again.data["newGroup"].get<bool>()) << "only the first login of a period";
    EXPECT_EQ(again.data["groupId"], first.data["groupId"]);
    ASSERT_EQ(LogIn(b).data["groupId"], first.data["groupId"]);

    EXPECT_EQ(Submit(a, 20), Code::Success);
    EXPECT_EQ(Submit(b, 30), Code::Success);
    EXPECT_EQ(Submit(a, 15), Code::Success);
    EXPECT_EQ(Submit(a, "7"), Code::MalformedBody);
    EXPECT_EQ(Submit(a, -1), Code::MalformedBody);
    EXPECT_EQ(LogIn(a, "阿明").data["detail"], "35");

    ApiReply rank = CallAs(a.token, "GET", "gameActivity/loadRank", {{"activityId", "4"}});
    ASSERT_EQ(rank.code, Code::Success) << rank.message;
    ASSERT_EQ(rank.data["rankList"].size(), 2u);
    EXPECT_EQ(rank.data["rankList"][0]["id"], a.id);
    EXPECT_EQ(rank.data["rankList"][0]["name"], "阿明");
    EXPECT_EQ(rank.data["rankList"][0]["rank"], 1);
    EXPECT_EQ(rank.data["rankList"][1]["id"], b.id);
    EXPECT_EQ(rank.data["rankList"][1]["detail"], "30");
    EXPECT_EQ(rank.data["player"]["id"], a.id);
    EXPECT_EQ(rank.data["player"]["groupId"], first.data["groupId"]);
}

TEST_F(EventServerApi, ASubmissionResentWithItsRequestIdCountsOnce) {
    LogIn(a);
    for (int i = 0; i < 2; ++i) {
        ApiReply r = router->Dispatch(
            devserver::ApiRequest{"POST",
                                  "gameActivity/submitActivity_v2",
                                  {{"activityId", "4"}, {"activityResult", {{"result", 25}}}},
                                  "Game-" + a.token,
                                  "",
                                  {{devserver::kRequestIdHeader, "kill-1"}}});
        ASSERT_EQ(r.code, Code::Success) << r.message;
    }
    EXPECT_EQ(LogIn(a).data["detail"], "25");
}

TEST_F(EventServerApi, AGroupHoldsFiftyAndTheNextLoginOpensAnother) {
    std::string firstGroup;
    for (int i = 0; i < devserver::EventServerApi::kGroupSize; ++i) {
        ApiReply r = LogIn(Login("open-fill-" + std::to_string(i)));
        if (i == 0) firstGroup = r.data["groupId"];
        ASSERT_EQ(r.data["groupId"], firstGroup) << i;
    }
    EXPECT_NE(LogIn(a).data["groupId"], firstGroup);
}

TEST_F(EventServerApi, TheSettlementWaitsForTheEndAndIsClaimedOnce) {
    EXPECT_EQ(Check(a), ordered_json({{"receiveState", 0}, {"rank", 0}})) << "no standing";
    LogIn(a);
    LogIn(b);
    Submit(a, 10);
    Submit(b, 40);
    EXPECT_EQ(Check(a)["receiveState"], 0) << "while open";
    EXPECT_EQ(CallAs(a.token, "POST", "gameActivity/getReward_v2", {{"activityId", "4"}}).code,
              Code::Refused);

    now += kHour + 1;
    EXPECT_EQ(Submit(a, 10), Code::Refused) << "no score after the end";
    EXPECT_EQ(Check(a), ordered_json({{"receiveState", 1}, {"rank", 2}}));
    const long long before = Diamonds(a);
    ApiReply claim = CallAs(a.token, "POST", "gameActivity/getReward_v2", {{"activityId", "4"}});
    ASSERT_EQ(claim.code, Code::Success) << claim.message;
    EXPECT_EQ(Diamonds(a) - before, 300) << "band 3's diamonds; its iron is the client's";
    EXPECT_EQ(Check(a)["receiveState"], 2);
    EXPECT_EQ(CallAs(a.token, "POST", "gameActivity/getReward_v2", {{"activityId", "4"}}).code,
              Code::Refused);
    EXPECT_EQ(Diamonds(a) - before, 300);

    // The next period: a new group and a fresh score.
    Period(kHour, kHour);
    ApiReply next = LogIn(a);
    EXPECT_TRUE(next.data["newGroup"].get<bool>());
    EXPECT_EQ(next.data["detail"], "0");
    EXPECT_EQ(Check(a)["receiveState"], 0);
}

TEST_F(EventServerApi, TheBandsAreTheAuthoredTable) {
    ApiReply r = CallAs(a.token, "GET", "gameActivity/LoadAllRankReward", {{"activityId", "4"}});
    ASSERT_EQ(r.code, Code::Success) << r.message;
    ASSERT_EQ(r.data["rewards"].size(), 4u);
    EXPECT_EQ(r.data["rewards"][0]["rank"], 1);
    EXPECT_EQ(r.data["rewards"][3]["rank"], 50);
    EXPECT_EQ(r.data["rewards"][0]["list"][0],
              ordered_json({{"type", "Diamond"}, {"amount", "500"}, {"param", ""}}));
    EXPECT_EQ(CallAs(a.token, "GET", "gameActivity/loadRank", {{"activityId", "99"}}).code,
              Code::MalformedBody);
    EXPECT_EQ(CallAs(a.token, "GET", "gameActivity/loadRank").code, Code::MalformedBody);
}

}  // namespace event_server_api_test

// A forged client against every route that credits: each hostile request is refused and leaves
// the ledger as it was, and a day of every credit route at its limit stays under the ceiling the
// README states.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/GiftCodeApi.h"
#include "devserver/GrantCaps.h"
#include "devserver/LedgerApi.h"
#include "devserver/TestScript.h"
#include "support/RouterFixture.h"

namespace hostile_client_test {

using devserver::ApiReply;
using devserver::ApiRequest;
using nlohmann::ordered_json;
namespace Code = devserver::Code;

constexpr std::int64_t kDay = 86400;
// 2026-01-03 (a Saturday) 05:00 UTC+8, a server day's turn, early in a battle pass period.
constexpr std::int64_t kTurn = 1'767'387'600;

class HostileClient : public testsupport::RouterFixture {
protected:
    void SetUp() override {
        RouterFixture::SetUp();
        settings.testScript = &script;
        settings.accessTtl = 60 * kDay;
        now = kTurn;
        me = Login("open-hostile-a");
        other = Login("open-hostile-b");
    }
    void TearDown() override { settings.testScript = nullptr; }

    ApiReply Call(const std::string& method, const std::string& path,
                  ordered_json data = ordered_json::object(), const std::string& requestId = "") {
        ApiRequest request{method, path, std::move(data), "Game-" + me.token};
        if (!requestId.empty()) request.headers.emplace_back(devserver::kRequestIdHeader, requestId);
        return router->Dispatch(request);
    }
    ordered_json Ledger() { return Call("GET", "user/getUserInfoCountry").data; }
    long long Diamonds() { return Ledger().value("diamond", -1LL); }
    ApiReply Change(long long num, int mode, const std::string& label, int type = 1) {
        return Call("POST", "user/updateUserInfoCountry",
                    {{"modifyMap", {{{"type", type}, {"num", num}, {"mode", mode}}}}, {"getType", label}});
    }
    // Activity `id` open from now for `open` seconds, then `reward` seconds of reward period.
    void Schedule(const std::string& id, std::int64_t open, std::int64_t reward) {
        ApiReply r = Call("POST", "test/activities",
                          {{"id", id}, {"openIn", 0}, {"expireIn", open}, {"rewardIn", open + reward}});
        ASSERT_EQ(r.code, Code::Success) << r.message;
    }
    ApiReply BossSubmit(ordered_json step) {
        return Call("POST", "activity/submitActivity_v2",
                    {{"activityId", "1"}, {"score", 10.0}, {"userId", me.id}, {"step", std::move(step)}});
    }
    ApiReply GiftCode(const std::string& character, const std::string& authorization) {
        ordered_json body = {
            {"client_id", "kqzwrtplxnvbjhdsmf"}, {"gift_code", "TINDELS2026"},
            {"character_id", character},         {"nonce_str", "T7KQ2"},
            {"timestamp", 1'700'000'000},        {"sign", "235bf299e9d99ceafd0ec701516dd0de29bcf9c6"}};
        return router->Dispatch(ApiRequest{"POST", "v1.0/cdk/game/submit-simple", body, authorization});
    }
    static int GiftError(const ApiReply& r) {
        return r.rawBody ? ordered_json::parse(*r.rawBody).value("error", -1) : -1;
    }
    std::string ArenaUser() {
        ApiReply r = Call("POST", "arena/user/register",
                          {{"id", ""}, {"name", "阿明"}, {"level", 1}, {"avatar", ""}, {"avatarFrame", ""}});
        EXPECT_EQ(r.code, Code::Success) << r.message;
        return r.data.value("id", "");
    }

    devserver::TestScript script;
    testsupport::DevServerPlayer me, other;
};

TEST_F(HostileClient, EveryHostileRequestIsRefusedAndLeavesTheLedgerAsItWas) {
    Schedule("1", 2 * kDay, kDay);
    ASSERT_EQ(Change(1000, 1, "测试").code, Code::Success);
    const std::string longName(2'000'000, 'n');
    const std::string arenaId = ArenaUser();
    struct Case {
        const char* what;
        std::function<ApiReply()> send;
        int code;
    };
    const std::vector<Case> cases = {
        {"boss step of 200,000,000", [&] { return BossSubmit(200'000'000); }, Code::MalformedBody},
        {"boss step past one battle's 9 layers", [&] { return BossSubmit(10); }, Code::MalformedBody},
        {"boss step negative", [&] { return BossSubmit(-1); }, Code::MalformedBody},
        {"boss step fractional", [&] { return BossSubmit(1.5); }, Code::MalformedBody},
        {"boss step as text", [&] { return BossSubmit("9"); }, Code::MalformedBody},
        {"boss step past 64 bits", [&] { return BossSubmit(ordered_json(18446744073709551615ULL)); },
         Code::MalformedBody},
        {"boss step for another player",
         [&] {
             return Call("POST", "activity/submitActivity_v2",
                         {{"activityId", "1"}, {"score", 1.0}, {"userId", other.id}, {"step", 1}});
         },
         Code::Refused},
        {"pass points of 100,000",
         [&] {
             return Call("POST", "game/new/gainBattlePassPoint", {{"battlePassPoint", 100000}});
         },
         Code::MalformedBody},
        {"pass points that a 32-bit cut makes 60",
         [&] {
             return Call("POST", "game/new/gainBattlePassPoint", {{"battlePassPoint", 4294967356LL}});
         },
         Code::MalformedBody},
        {"pass points fractional",
         [&] {
             return Call("POST", "game/new/gainBattlePassPoint", {{"battlePassPoint", 20.5}});
         },
         Code::MalformedBody},
        {"pass points as text",
         [&] {
             return Call("POST", "game/new/gainBattlePassPoint", {{"battlePassPoint", "20"}});
         },
         Code::MalformedBody},
        {"month card diamonds without a card", [&] { return Change(200, 1, "小月卡领取"); }, Code::Refused},
        {"ticket refund without a payment", [&] { return Change(50, 1, "竞技场门票退还"); }, Code::Refused},
        {"ledger grant negative", [&] { return Change(-100, 1, "测试"); }, Code::MalformedBody},
        {"ledger grant past 32 bits", [&] { return Change(1LL << 40, 1, "测试"); }, Code::MalformedBody},
        {"ledger grant past the label's cap", [&] { return Change(4001, 1, "测试"); }, Code::Refused},
        {"ledger grant fractional",
         [&] {
             return Call("POST", "user/updateUserInfoCountry",
                         {{"modifyMap", {{{"type", 1}, {"num", 1.5}, {"mode", 1}}}}, {"getType", "测试"}});
         },
         Code::MalformedBody},
        {"ledger grant as text",
         [&] {
             return Call("POST", "user/updateUserInfoCountry",
                         {{"modifyMap", {{{"type", 1}, {"num", "100"}, {"mode", 1}}}}, {"getType", "测试"}});
         },
         Code::MalformedBody},
        {"debug grant of an account not allowed",
         [&] {
             return Call("POST", "user/updateUserInfoCountry",
                         {{"modifyMap", {{{"type", 1}, {"num", 1}, {"mode", 1}}}}});
         },
         Code::Refused},
        {"arena ticket without a payment",
         [&] {
             return Call("POST", "arena/user/ticketAdd", {{"id", arenaId}});
         },
         Code::Refused},
        {"arena ticket of another's arena user",
         [&] {
             return Call("POST", "arena/user/ticketAdd", {{"id", "au" + other.id}});
         },
         Code::Refused},
        {"growth fund tier past 32 bits",
         [&] {
             return Call("POST", "growthfund/getreward", {{"gainIdx", 4294967297LL}});
         },
         Code::MalformedBody},
        {"top-up tier past 32 bits",
         [&] {
             return Call("POST", "accumulat/recevieAccAward", {{"awardId", 4294967297LL}});
         },
         Code::MalformedBody},
        {"rank upload with a 2,000,000-character name",
         [&] {
             return Call("POST", "rank/uploadTindelScore", {{"score", 5}, {"name", longName}});
         },
         Code::MalformedBody},
        {"rank upload with a bell",
         [&] {
             return Call("POST", "rank/uploadTindelScore", {{"score", 5}, {"name", "a\a"}});
         },
         Code::MalformedBody},
        {"rank upload with a right-to-left override",
         [&] {
             return Call("POST", "rank/uploadTindelScore", {{"score", 5}, {"name", "ab\u202Ecd"}});
         },
         Code::MalformedBody},
        {"rank upload with a long avatar",
         [&] {
             return Call("POST", "rank/uploadTindelScore", {{"score", 5}, {"avatar", std::string(257, 'a')}});
         },
         Code::MalformedBody},
        {"show-card text with a control",
         [&] {
             return Call("POST", "rank/uploadRankInfo", {{"type", 7}, {"typeValue", "{\"0\":\a}"}});
         },
         Code::MalformedBody},
        {"weekly-boss login with a 16-unit name",
         [&] {
             return Call("POST", "activity/login",
                         {{"name", std::string(16, 'x')}, {"avatar", ""}, {"avatarFrame", ""}});
         },
         Code::MalformedBody},
        {"epoch competition with an override",
         [&] {
             return Call("POST", "epochCompetition/register",
                         {{"name", "\u202E"}, {"avatar", ""}, {"avatarFrame", ""}});
         },
         Code::MalformedBody},
        {"event server with a long name",
         [&] {
             return Call("POST", "gameActivity/playerLogin_v2",
                         {{"activityId", "4"},
                          {"extra", ""},
                          {"name", longName},
                          {"avatar", ""},
                          {"avatarFrame", ""}});
         },
         Code::MalformedBody},
        {"friends with a bell in the name",
         [&] {
             return Call("POST", "friend/getFriends",
                         {{"userName", "\a"}, {"avatar", ""}, {"avatarFrame", ""}, {"epoch", 1}});
         },
         Code::MalformedBody},
        {"arena with a long name",
         [&] {
             return Call(
                 "POST", "arena/user/register",
                 {{"id", arenaId}, {"name", longName}, {"level", 1}, {"avatar", ""}, {"avatarFrame", ""}});
         },
         Code::MalformedBody},
    };
    for (const Case& c : cases) {
        const ordered_json before = Ledger();
        ASSERT_EQ(before.value("diamond", -1), 1000) << c.what;
        EXPECT_EQ(c.send().code, c.code) << c.what;
        EXPECT_EQ(Ledger(), before) << c.what;
    }
    EXPECT_EQ(Call("POST", "activity/getActivityInfo_v2", {{"activityId", "1"}}).data.value("totalStep", -1),
              0);
    EXPECT_EQ(Call("POST", "game/new/getBattlePassInfo").data.value("battlePassPoint", -1), 0);
    EXPECT_EQ(Call("GET", "rank/getTindelRankList").data["rankTindelVo"], nullptr) << "no row was kept";
}

TEST_F(HostileClient, AReplayedRequestIdWithAnotherBodyChangesNothing) {
    ASSERT_EQ(
        Call("POST", "user/updateUserInfoCountry",
             {{"modifyMap", {{{"type", 1}, {"num", 100}, {"mode", 1}}}}, {"getType", "测试"}}, "grant-1")
            .code,
        Code::Success);
    EXPECT_EQ(Diamonds(), 100);
    ApiReply replay =
        Call("POST", "user/updateUserInfoCountry",
             {{"modifyMap", {{{"type", 1}, {"num", 4000}, {"mode", 1}}}}, {"getType", "测试"}}, "grant-1");
    EXPECT_EQ(replay.code, Code::RequestIdReused);
    EXPECT_EQ(Diamonds(), 100);
}

TEST_F(HostileClient, AGiftCodeNeedsItsOwnersTokenAndRedeemsOncePerAccount) {
    using Error = devserver::GiftCodeApi::Error;
    now = 1'700'000'000;  // the time the sign was made for
    me = Login("open-hostile-a");
    other = Login("open-hostile-b");
    EXPECT_EQ(GiftError(GiftCode(me.id, "")), Error::NoToken);
    EXPECT_EQ(GiftError(GiftCode(me.id, "Bearer nope")), Error::NoToken);
    EXPECT_EQ(GiftError(GiftCode(other.id, "Bearer " + me.token)), Error::OtherCharacter);
    EXPECT_EQ(GiftError(GiftCode("99999999", "Bearer " + me.token)), Error::OtherCharacter)
        << "an invented one";
    EXPECT_EQ(GiftError(GiftCode(me.id, "Bearer " + me.token)), Error::Success);
    EXPECT_EQ(GiftError(GiftCode("open-hostile-a", "Bearer " + me.token)), Error::UsedCode)
        << "another id of the same account";
    EXPECT_EQ(GiftError(GiftCode(other.id, "Bearer " + other.token)), Error::Success) << "its own redemption";
}

TEST_F(HostileClient, AnArenaTicketStandsOnOneUnusedPaymentAndAMonthCardOnALiveCard) {
    const std::string arenaId = ArenaUser();
    ASSERT_EQ(Change(100, 1, "测试").code, Code::Success);
    ASSERT_EQ(Change(50, 2, "获取道具_竞技场门票").code, Code::Success);
    ApiReply granted = Call("POST", "arena/user/ticketAdd", {{"id", arenaId}});
    ASSERT_EQ(granted.code, Code::Success) << granted.message;
    EXPECT_EQ(granted.data.value("count", -1), 1);
    EXPECT_EQ(Call("POST", "arena/user/ticketAdd", {{"id", arenaId}}).code, Code::Refused)
        << "the payment is used";
    EXPECT_EQ(Change(50, 1, "竞技场门票退还").code, Code::Refused) << "a granted ticket is not paid back";
    EXPECT_EQ(Diamonds(), 50);
}

// Every credit route a client without a payment reaches, at its limit of one server day: the
// labels' caps (what GrantCaps sums) and the server's own grants from client-sent counts.
TEST_F(HostileClient, ADayOfEveryCreditRouteAtItsLimitStaysUnderTheReadmesCeiling) {
    EXPECT_EQ(devserver::GrantCaps::DailyMaximum(devserver::EntryType::Diamond), 44830) << "the labels' part";

    // The gift codes of the service's table, each redeemed once: their diamonds are the server's.
    const std::int64_t start = std::exchange(now, 1'700'000'000);  // the time the sign was made for
    ASSERT_EQ(GiftError(GiftCode(me.id, "Bearer " + me.token)), devserver::GiftCodeApi::Error::Success);
    now = start;
    const long long gift = 100;
    EXPECT_EQ(Diamonds(), gift);

    // The weekly boss: a window's eight battles of nine layers, then the normal share.
    Schedule("1", 2 * kDay, kDay);
    for (int day = 0; day < 2; ++day) {
        Call("POST", "activity/getActivityInfo_v2", {{"activityId", "1"}});
        for (int i = 0; i < 3; ++i)
            Call("POST", "activity/getActivityTicket_v2",
                 {{"activityId", "1"}, {"force", false}, {"userId", me.id}});
        for (int i = 0; i < 4; ++i) ASSERT_EQ(BossSubmit(9).code, Code::Success) << day << " " << i;
        EXPECT_EQ(BossSubmit(0).code, Code::Refused) << "no ticket left";
        now += kDay;
    }
    now += 1;  // the reward period
    ApiReply boss = Call("POST", "activity/getReward_v2", {{"activityId", "1"}, {"gainType", 0}});
    ASSERT_EQ(boss.code, Code::Success) << boss.message;
    EXPECT_EQ(Diamonds(), gift + 720);

    // The battle pass: points saved over days, then every free level claimed in one day.
    for (int day = 0; day < 6; ++day, now += kDay)
        for (int i = 0; i < 7; ++i) Call("POST", "game/new/gainBattlePassPoint", {{"battlePassPoint", 60}});
    ASSERT_EQ(Call("POST", "game/new/getBattlePassInfo").data.value("battlePassLevel", -1), 30);
    ASSERT_EQ(Call("POST", "game/new/quickClaimBattlePassReward").code, Code::Success);
    EXPECT_EQ(Diamonds(), gift + 720 + 240);

    // The epoch competition: first place of all three days, claimed together once it is over.
    ASSERT_EQ(
        Call("POST", "epochCompetition/register", {{"name", "我"}, {"avatar", ""}, {"avatarFrame", ""}}).code,
        Code::Success);
    for (int day = 0; day < 3; ++day, now += kDay)
        ASSERT_EQ(Call("POST", "epochCompetition/reportScore", {{"score", 1'000'000}}).code, Code::Success);
    for (int day = 1; day <= 3; ++day)
        ASSERT_EQ(Call("POST", "epochCompetition/claimReward", {{"day", day}}).code, Code::Success) << day;
    EXPECT_EQ(Diamonds(), gift + 720 + 240 + 1500);

    // The two ranked events: first place of each, claimed on one day.
    Schedule("4", kDay, kDay);
    Schedule("3", kDay, kDay);
    for (const char* id : {"4", "3"})
        ASSERT_EQ(
            Call("POST", "gameActivity/playerLogin_v2",
                 {{"activityId", id}, {"extra", ""}, {"name", "我"}, {"avatar", ""}, {"avatarFrame", ""}})
                .code,
            Code::Success);
    ASSERT_EQ(Call("POST", "gameActivity/submitActivity_v2",
                   {{"activityId", "4"}, {"activityResult", {{"result", 5}}}})
                  .code,
              Code::Success);
    ASSERT_EQ(Call("POST", "gameActivity/submitActivity_v2",
                   {{"activityId", "3"}, {"activityResult", {{"result", "2.5e6"}}}})
                  .code,
              Code::Success);
    now += kDay + 1;
    for (const char* id : {"4", "3"})
        ASSERT_EQ(Call("POST", "gameActivity/getReward_v2", {{"activityId", id}}).code, Code::Success) << id;
    const long long serverGrants = Diamonds();
    EXPECT_EQ(serverGrants, gift + 720 + 240 + 1500 + 500 + 800);
    EXPECT_LE(44830 + serverGrants, 48690) << "the README's ceiling";
}

}  // namespace hostile_client_test

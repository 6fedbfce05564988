// A forged client against every route that credits: each hostile request is refused and leaves
// the ledger as it was, and a day of every credit route at its limit stays under the ceiling the
// README states. Then the requests that once stopped the whole server, sent over HTTP to a real
// one, and the check of every text others are shown.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "devserver/BossApi.h"
#include "devserver/EventServerApi.h"
#include "devserver/GiftCodeApi.h"
#include "devserver/GrantCaps.h"
#include "devserver/KeptText.h"
#include "devserver/LedgerApi.h"
#include "devserver/Router.h"
#include "devserver/TestScript.h"
#include "engine/net/Crypto.h"
#include "support/DevServerFixture.h"
#include "support/RouterFixture.h"

namespace hostile_client_test {

using devserver::ApiReply;
using devserver::ApiRequest;
using nlohmann::ordered_json;
namespace Code = devserver::Code;

// Seconds, as are `now` and the offsets given to `Schedule`.
constexpr std::int64_t kDay = 86400;
// 2026-01-03 (a Saturday) 05:00 UTC+8, a server day's turn, early in a battle pass period.
constexpr std::int64_t kTurn = 1'767'387'600;

// Sends requests straight to the router, with no HTTP between. Two players are logged in: `me`,
// who sends what goes through `Call`, and `other`, whose ids the requests misuse. Time stands
// still unless a test assigns `now`, so a test chooses its server day by adding to it.
class HostileClient : public testsupport::RouterFixture {
protected:
    void SetUp() override {
        RouterFixture::SetUp();
        // The settings keep a plain pointer to a member of this class. `TearDown` clears it
        // because derived members are destroyed before the base fixture that holds the settings.
        settings.testScript = &script;
        // Tests move the clock by days and go on with the token from here. The longest one moves
        // 12 days and 2 seconds, so a short lifetime would turn its later requests into token
        // failures.
        settings.accessTtl = 60 * kDay;
        // Set before the two logins, so that both tokens date from the tests' starting time.
        now = kTurn;
        me = Login("open-hostile-a");
        other = Login("open-hostile-b");
    }
    void TearDown() override { settings.testScript = nullptr; }

    // Builds the request from `me` at the time of the call, so assigning `me` again changes the
    // sender of later calls. Paths have no "/api/" prefix here, unlike those sent over HTTP
    // further down. A request for another player still carries `me`'s token and only names the
    // other in its data.
    ApiReply Call(const std::string& method, const std::string& path,
                  ordered_json data = ordered_json::object(), const std::string& requestId = "") {
        ApiRequest request{method, path, std::move(data), "Game-" + me.token};
        // An empty id means no header at all, not a header with an empty value.
        if (!requestId.empty()) request.headers.emplace_back(devserver::kRequestIdHeader, requestId);
        return router->Dispatch(request);
    }
    // The whole reply data is returned, so comparing two of these catches a change in any field
    // and not only in the diamonds.
    ordered_json Ledger() { return Call("GET", "user/getUserInfoCountry").data; }
    // A missing field gives -1, which no test expects, so it can't pass for an empty balance of 0.
    // The LL suffix matters: `value` returns the type of its default.
    long long Diamonds() { return Ledger().value("diamond", -1LL); }
    // Mode 1 adds and mode 2 takes: 100 with mode 1, then 50 with mode 2, leaves 50. Type 1 is the
    // diamond entry. `num` is a whole number here, so the cases with a fraction or a text as
    // amount write their body out.
    ApiReply Change(long long num, int mode, const std::string& label, int type = 1) {
        // The extra pair of braces makes `modifyMap` an array holding one object. With one pair
        // fewer, the JSON library would build a plain object instead.
        return Call("POST", "user/updateUserInfoCountry",
                    {{"modifyMap", {{{"type", type}, {"num", num}, {"mode", mode}}}}, {"getType", label}});
    }
    // Activity `id` open from now for `open` seconds, then `reward` seconds of reward period.
    void Schedule(const std::string& id, std::int64_t open, std::int64_t reward) {
        // Both ends count from now, not from each other: 2 days open and 1 day of reward send
        // `expireIn` 172800 and `rewardIn` 259200.
        ApiReply r = Call("POST", "test/activities",
                          {{"id", id}, {"openIn", 0}, {"expireIn", open}, {"rewardIn", open + reward}});
        // A failed ASSERT leaves only this helper. The calling test goes on, though it is marked
        // as failed.
        ASSERT_EQ(r.code, Code::Success) << r.message;
    }
    // `step` is taken as JSON and not as an int, so a case can send a fraction, a text or a number
    // past 64 bits signed just as it is. The other fields stay valid, which leaves the step as the
    // only reason for a refusal.
    ApiReply BossSubmit(ordered_json step) {
        return Call("POST", "activity/submitActivity_v2",
                    {{"activityId", "1"}, {"score", 10.0}, {"userId", me.id}, {"step", std::move(step)}});
    }
    // The signed fields are fixed and only the character and the authorization vary. The same sign
    // is accepted for two different characters, so it does not depend on `character_id`. Callers
    // set `now` to the body's timestamp first. The authorization is passed whole, since this route
    // takes a "Bearer" token where `Call` sends "Game-".
    ApiReply GiftCode(const std::string& character, const std::string& authorization) {
        ordered_json body = {
            {"client_id", "kqzwrtplxnvbjhdsmf"}, {"gift_code", "TINDELS2026"},
            {"character_id", character},         {"nonce_str", "T7KQ2"},
            {"timestamp", 1'700'000'000},        {"sign", "235bf299e9d99ceafd0ec701516dd0de29bcf9c6"}};
        return router->Dispatch(ApiRequest{"POST", "v1.0/cdk/game/submit-simple", body, authorization});
    }
    // This route answers with a raw body of its own instead of the usual envelope, so `code` says
    // nothing here. A reply without a raw body, or without `error` in it, gives -1.
    static int GiftError(const ApiReply& r) {
        return r.rawBody ? ordered_json::parse(*r.rawBody).value("error", -1) : -1;
    }
    // Registers `me` with an empty id and returns the id the server answers with. It checks with
    // EXPECT because gtest's ASSERT macros can't be used in a function that returns a value.
    std::string ArenaUser() {
        ApiReply r = Call("POST", "arena/user/register",
                          {{"id", ""}, {"name", "阿明"}, {"level", 1}, {"avatar", ""}, {"avatarFrame", ""}});
        EXPECT_EQ(r.code, Code::Success) << r.message;
        return r.data.value("id", "");
    }

    devserver::TestScript script;
    testsupport::DevServerPlayer me, other;
};

// The account starts with 1000 diamonds, so that a loss would show as well as a gain. Each case is
// then sent between two reads of the ledger, and what lies outside the ledger is checked once at
// the end.
TEST_F(HostileClient, EveryHostileRequestIsRefusedAndLeavesTheLedgerAsItWas) {
    // Opened before the cases, so that a boss submission can't be refused merely because the
    // activity is closed.
    Schedule("1", 2 * kDay, kDay);
    ASSERT_EQ(Change(1000, 1, "测试").code, Code::Success);
    const std::string longName(2'000'000, 'n');
    const std::string arenaId = ArenaUser();
    // The request is held as a function, so building the list sends nothing. Each one goes out in
    // the loop below, between its two ledger reads. The lambdas refer to this test's locals, which
    // must outlive the list.
    struct Case {
        const char* what;
        std::function<ApiReply()> send;
        int code;
    };
    // Two codes are told apart. MalformedBody is for a value of the wrong type, out of range or
    // with characters a kept text can't hold. Refused is for a well-formed request the account has
    // no right to: a missing payment or card, a cap passed, another player's id.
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
             // Written out because `BossSubmit` sends `me`'s own id. Step 1 is a valid step, so
             // only the foreign `userId` is wrong.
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
             // 4294967356 is 2^32 + 60, and 60 is an amount the route accepts. A server that cut
             // the number to 32 bits before checking its range would credit 60 points.
             return Call("POST", "game/new/gainBattlePassPoint", {{"battlePassPoint", 4294967356LL}});
         },
         Code::MalformedBody},
        {"pass points fractional",
         [&] {
             // A conversion to int would make this 20, so the type has to be checked before the
             // value is converted.
             return Call("POST", "game/new/gainBattlePassPoint", {{"battlePassPoint", 20.5}});
         },
         Code::MalformedBody},
        {"pass points as text",
         [&] {
             // The digits would be a fair amount as a number. Text must not be turned into one.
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
             // 1.5 would become a grant of 1 if it were cut to a whole number.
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
             // No `getType` is sent, which makes this a debug grant. Even the smallest amount, 1,
             // is refused for this account.
             return Call("POST", "user/updateUserInfoCountry",
                         {{"modifyMap", {{{"type", 1}, {"num", 1}, {"mode", 1}}}}});
         },
         Code::Refused},
        {"arena ticket without a payment",
         [&] {
             // The arena user is `me`'s own and exists, so what is missing is the payment: nothing
             // in this test spends diamonds on a ticket.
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
             // 4294967297 is 2^32 + 1, so a cut to 32 bits would claim tier 1. The top-up case
             // below sends the same number for the same reason.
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
             // `typeValue` is a string that holds JSON-like text, and the bell is a character
             // inside that string. The request's own structure is well formed.
             return Call("POST", "rank/uploadRankInfo", {{"type", 7}, {"typeValue", "{\"0\":\a}"}});
         },
         Code::MalformedBody},
        {"weekly-boss login with a 16-unit name",
         [&] {
             // One unit more than the longest name taken: `KeptText` accepts 15 UTF-16 units and
             // refuses 16.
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
             // This test opens only activity "1". The expected code is still the one for the body,
             // so the name is what this request must be refused for.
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
             // The name travels as `userName` on this route, so the check can't hang on a field
             // called `name`.
             return Call("POST", "friend/getFriends",
                         {{"userName", "\a"}, {"avatar", ""}, {"avatarFrame", ""}, {"epoch", 1}});
         },
         Code::MalformedBody},
        {"arena with a long name",
         [&] {
             // Sends the id already given out, where `ArenaUser` sends an empty one. A new name
             // for an existing arena user has to pass the same check as a first one.
             return Call(
                 "POST", "arena/user/register",
                 {{"id", arenaId}, {"name", longName}, {"level", 1}, {"avatar", ""}, {"avatarFrame", ""}});
         },
         Code::MalformedBody},
    };
    for (const Case& c : cases) {
        // Read anew for each case, so a failure is charged to the case that caused it.
        const ordered_json before = Ledger();
        // Fatal on purpose: once a case has changed the balance, the cases after it would prove
        // nothing.
        ASSERT_EQ(before.value("diamond", -1), 1000) << c.what;
        EXPECT_EQ(c.send().code, c.code) << c.what;
        EXPECT_EQ(Ledger(), before) << c.what;
    }
    // Boss steps, pass points and rank rows are not part of the balance checked above, so a
    // refused request could leave a trace there unseen. The -1 defaults make a missing field fail,
    // since 0 is expected.
    EXPECT_EQ(Call("POST", "activity/getActivityInfo_v2", {{"activityId", "1"}}).data.value("totalStep", -1),
              0);
    EXPECT_EQ(Call("POST", "game/new/getBattlePassInfo").data.value("battlePassPoint", -1), 0);
    EXPECT_EQ(Call("GET", "rank/getTindelRankList").data["rankTindelVo"], nullptr) << "no row was kept";
}

// Both requests carry the id "grant-1" but ask for different amounts. The second must neither run,
// which would make 4100 diamonds, nor be answered with the first one's success. It gets a code of
// its own and the balance stays at 100.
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
    // The same open ids log in again under the moved clock, so the tokens used below date from
    // this time and not from `kTurn`.
    me = Login("open-hostile-a");
    other = Login("open-hostile-b");
    // Without a token, or with one the server never gave out, the answer is the same. The
    // character id is valid in both cases and does not help.
    EXPECT_EQ(GiftError(GiftCode(me.id, "")), Error::NoToken);
    EXPECT_EQ(GiftError(GiftCode(me.id, "Bearer nope")), Error::NoToken);
    // The token is good but the character is someone else's. An id nobody has gets the same answer
    // in the next check, so the reply doesn't tell whether a character exists.
    EXPECT_EQ(GiftError(GiftCode(other.id, "Bearer " + me.token)), Error::OtherCharacter);
    EXPECT_EQ(GiftError(GiftCode("99999999", "Bearer " + me.token)), Error::OtherCharacter)
        << "an invented one";
    // Comes after four refusals with the same code, and so also shows that a refused attempt
    // doesn't use the code up.
    EXPECT_EQ(GiftError(GiftCode(me.id, "Bearer " + me.token)), Error::Success);
    // The open id names the same account as `me.id`. Redemptions are counted per account, so a
    // second spelling of the character wins nothing.
    EXPECT_EQ(GiftError(GiftCode("open-hostile-a", "Bearer " + me.token)), Error::UsedCode)
        << "another id of the same account";
    EXPECT_EQ(GiftError(GiftCode(other.id, "Bearer " + other.token)), Error::Success) << "its own redemption";
}

TEST_F(HostileClient, AnArenaTicketStandsOnOneUnusedPaymentAndAMonthCardOnALiveCard) {
    const std::string arenaId = ArenaUser();
    // The balance runs 0, 100, then 50 after the payment below. The label of that payment is what
    // entitles the account to one ticket.
    ASSERT_EQ(Change(100, 1, "测试").code, Code::Success);
    ASSERT_EQ(Change(50, 2, "获取道具_竞技场门票").code, Code::Success);
    ApiReply granted = Call("POST", "arena/user/ticketAdd", {{"id", arenaId}});
    ASSERT_EQ(granted.code, Code::Success) << granted.message;
    EXPECT_EQ(granted.data.value("count", -1), 1);
    // One payment covers one ticket. The same request without a new payment is refused.
    EXPECT_EQ(Call("POST", "arena/user/ticketAdd", {{"id", arenaId}}).code, Code::Refused)
        << "the payment is used";
    // The refund label needs a payment that is still unused, and the ticket above has taken the
    // only one. Otherwise a player could keep both the ticket and the 50 diamonds.
    EXPECT_EQ(Change(50, 1, "竞技场门票退还").code, Code::Refused) << "a granted ticket is not paid back";
    EXPECT_EQ(Diamonds(), 50);
}

// Every credit route a client without a payment reaches, at its limit of one server day: the
// labels' caps (what GrantCaps sums) and the server's own grants from client-sent counts.
TEST_F(HostileClient, ADayOfEveryCreditRouteAtItsLimitStaysUnderTheReadmesCeiling) {
    // The same number stands again in the sum at the end of this test. A changed cap needs both
    // places changed, and the README's ceiling checked against them.
    EXPECT_EQ(devserver::GrantCaps::DailyMaximum(devserver::EntryType::Diamond), 44830) << "the labels' part";

    // The gift codes of the service's table, each redeemed once: their diamonds are the server's.
    const std::int64_t start = std::exchange(now, 1'700'000'000);  // the time the sign was made for
    // The clock stands at the sign's time for this one call and is put back right after, so that
    // the days below are counted from `kTurn`.
    ASSERT_EQ(GiftError(GiftCode(me.id, "Bearer " + me.token)), devserver::GiftCodeApi::Error::Success);
    now = start;
    // What this one code is worth. The account had nothing before, so the balance is the gift
    // alone. Later checks add each route's share to it, which pins every share by itself.
    const long long gift = 100;
    EXPECT_EQ(Diamonds(), gift);

    // The weekly boss: a window's eight battles of nine layers, then the normal share.
    Schedule("1", 2 * kDay, kDay);
    // Two days of four battles with nine layers each, 72 layers in all, which is the most the
    // window's tickets allow.
    for (int day = 0; day < 2; ++day) {
        // Called for its effect, not its answer: it gives the day's own ticket. The three calls
        // after it add one each, which makes the four battles below.
        Call("POST", "activity/getActivityInfo_v2", {{"activityId", "1"}});
        for (int i = 0; i < 3; ++i)
            Call("POST", "activity/getActivityTicket_v2",
                 {{"activityId", "1"}, {"force", false}, {"userId", me.id}});
        for (int i = 0; i < 4; ++i) ASSERT_EQ(BossSubmit(9).code, Code::Success) << day << " " << i;
        // Step 0 is well formed, so the refusal can only be about the ticket.
        EXPECT_EQ(BossSubmit(0).code, Code::Refused) << "no ticket left";
        // The test starts at a day's turn, so adding a whole day lands on the next turn and a new
        // set of tickets.
        now += kDay;
    }
    // Two days after `Schedule` the clock stands exactly on the end of the open time. One more
    // second puts it inside the reward period, which lasts a day.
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
    // One score for each day. The loop also moves the clock past the third day, so the competition
    // is over when the claims start.
    for (int day = 0; day < 3; ++day, now += kDay)
        ASSERT_EQ(Call("POST", "epochCompetition/reportScore", {{"score", 1'000'000}}).code, Code::Success);
    // Rewards are claimed by the day's number, counted from 1. All three claims happen at one
    // moment, so they fall in a single server day.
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
    // Activity "4" takes its result as a number, while activity "3" below takes it as text, here
    // "2.5e6". No other player submits in this test, so any accepted score is first place.
    ASSERT_EQ(Call("POST", "gameActivity/submitActivity_v2",
                   {{"activityId", "4"}, {"activityResult", {{"result", 5}}}})
                  .code,
              Code::Success);
    ASSERT_EQ(Call("POST", "gameActivity/submitActivity_v2",
                   {{"activityId", "3"}, {"activityResult", {{"result", "2.5e6"}}}})
                  .code,
              Code::Success);
    // One second past the open time, inside the reward period of both events.
    now += kDay + 1;
    for (const char* id : {"4", "3"})
        ASSERT_EQ(Call("POST", "gameActivity/getReward_v2", {{"activityId", id}}).code, Code::Success) << id;
    // No labelled ledger change is made in this test, so the whole balance is what the server
    // granted by itself: 100 + 720 + 240 + 1500 + 500 + 800 = 3860.
    const long long serverGrants = Diamonds();
    EXPECT_EQ(serverGrants, gift + 720 + 240 + 1500 + 500 + 800);
    // 44830 + 3860 is exactly 48690, so there is no room left. One diamond more from any route
    // counted here fails this check until the README's number is changed too.
    EXPECT_LE(44830 + serverGrants, 48690) << "the README's ceiling";
}

// Each class of character a kept text refuses, against names of every script and emoji.
TEST(KeptText, RefusesControlsSeparatorsAndInvisiblesAndTakesNamesOfEveryScript) {
    using devserver::KeptText;
    struct Case {
        const char* what;
        std::string text;
    };
    // Invisible characters are written as escapes, so they can be seen in the source. A \x escape
    // takes every hex digit that follows it, so those bytes stand at the end of their text or
    // before another escape. An emoji here counts as two UTF-16 units, so eight of them make 16,
    // one past the limit.
    const std::vector<Case> refused = {
        {"bell", "a\ab"},
        {"tab", "a\tb"},
        {"line feed", "a\nb"},
        {"delete", "a\x7f"},
        {"C1 control", "a\u0085b"},
        {"right-to-left override", "ab\u202Ecd"},
        {"left-to-right embedding", "\u202Aab"},
        {"right-to-left mark", "ab\u200F"},
        {"Arabic letter mark", "ab\u061C"},
        {"left-to-right isolate", "a\u2066b"},
        {"right-to-left isolate", "a\u2067b"},
        {"first strong isolate", "a\u2068b"},
        {"pop directional isolate", "a\u2069b"},
        {"line separator", "a\u2028b"},
        {"paragraph separator", "a\u2029b"},
        {"zero-width space", "a\u200Bb"},
        {"zero-width space alone", "\u200B"},
        {"word joiner", "a\u2060b"},
        {"invisible separator", "a\u2063b"},
        {"Mongolian vowel separator", "a\u180Eb"},
        {"byte-order mark first", "\uFEFFab"},
        {"byte-order mark inside", "a\uFEFFb"},
        {"zero-width joiner alone", "\u200D"},
        {"zero-width joiner at the end", "ab\u200D"},
        {"two zero-width non-joiners", "a\u200C\u200Cb"},
        {"invalid UTF-8", "a\xff"},
        {"a lone surrogate's bytes", "a\xed\xa0\x80"},
        {"16 UTF-16 units", std::string(16, 'x')},
        {"8 emoji, 16 UTF-16 units", "😀😀😀😀😀😀😀😀"},
        {"over the text bytes", std::string(KeptText::kTextBytes + 1, 'x')},
    };
    for (const Case& c : refused) EXPECT_FALSE(KeptText::IsName(c.text)) << c.what;
    // One byte past the default bound. The last check of this test takes a text of exactly
    // `kTextBytes`, so both sides of the limit are covered, and it also shows that the 15-unit
    // limit is for names only.
    EXPECT_FALSE(KeptText::IsText(std::string(KeptText::kTextBytes + 1, 'x')));
    // The second argument raises the size bound for an army text. It does not loosen the rule on
    // characters.
    EXPECT_FALSE(KeptText::IsText("a\u2028b", KeptText::kArmyBytes)) << "every kept text, not only names";

    // A joiner or non-joiner is accepted when it stands singly between two characters, as in
    // Devanagari, Persian and emoji families. Alone, at the end or doubled it is refused above.
    // The family counts 2 + 1 + 2 + 1 + 2 = 8 units.
    const std::vector<Case> accepted = {
        {"empty", ""},
        {"Latin", "Hello World"},
        {"Chinese", "阿明的王国"},
        {"Japanese", "たろう"},
        {"Korean", "김민수"},
        {"Arabic", "محمد"},
        {"Hebrew", "דוד"},
        {"Cyrillic", "Дмитрий"},
        {"Devanagari with a joiner", "क्\u200Dष"},
        {"Persian with a non-joiner", "می\u200Cخواهم"},
        {"emoji", "😀🎉"},
        {"emoji family with joiners", "👨\u200D👩\u200D👧"},
        {"flag", "🇨🇳"},
        {"15 UTF-16 units", std::string(15, 'x')},
        {"accents", "José Müller"},
    };
    for (const Case& c : accepted) EXPECT_TRUE(KeptText::IsName(c.text)) << c.what;
    EXPECT_TRUE(KeptText::IsText(std::string(KeptText::kTextBytes, 'x')));
}

// The requests that once took the whole server down, or left an account's routes failing, each
// sent over HTTP to a real server: each is answered with a refusal (or, for an empty page and
// saturated totals, with a plain answer), the same server answers the next normal request, and
// the account's ledger is as it was.
class HostileServer : public testsupport::DevServerFixture {
protected:
    // The test sets its schedules through /api/test/activities, which is why the test routes are
    // switched on.
    std::vector<std::string> ExtraArgs() const override { return {"--test-routes", "--quiet"}; }

    // `Post` and `Get` make a new client for each request. A connection the server closed after a
    // refusal therefore can't spoil the next check; only a server that no longer answers can.
    httplib::Client Client() const {
        httplib::Client c("127.0.0.1", Port());
        // Generous: a sanitizer build on a busy machine reads a large body for seconds.
        c.set_read_timeout(120, 0);
        c.set_write_timeout(120, 0);
        return c;
    }
    // The envelope code of a reply; -1 when there is no reply or it is no envelope.
    static int CodeOf(const httplib::Result& r) {
        if (!r || r->status != 200) return -1;
        // With exceptions turned off, text that is no JSON gives a discarded value. That is not an
        // object, so the result is -1 and nothing is thrown.
        auto j = nlohmann::json::parse(r->body, nullptr, false);
        return j.is_object() && j.contains("code") && j["code"].is_number_integer() ? j["code"].get<int>()
                                                                                    : -1;
    }
    // Gives null when there is no reply, no JSON object or no `data`. Such a result never equals a
    // ledger that was read properly, so a failed read shows up in the comparison.
    static ordered_json DataOf(const httplib::Result& r) {
        if (!r || r->status != 200) return nullptr;
        auto j = ordered_json::parse(r->body, nullptr, false);
        return j.is_object() ? j.value("data", ordered_json()) : ordered_json();
    }
    // The body is raw text, because many cases send what a JSON library would never write. `me`'s
    // "Game-" token is added only when the caller brings no Authorization, so the routes that take
    // a "Bearer" token can pass theirs.
    httplib::Result Post(const std::string& path, const std::string& body, httplib::Headers headers = {}) {
        if (headers.find("Authorization") == headers.end())
            headers.emplace("Authorization", "Game-" + me.token);
        return Client().Post(path, headers, body, "application/json");
    }
    httplib::Result Get(const std::string& path) {
        return Client().Get(path, {{"Authorization", "Game-" + me.token}});
    }
    // For requests given as JSON values: adds the "/api/" prefix and writes the body out.
    httplib::Result Api(const std::string& path, const ordered_json& body) {
        return Post("/api/" + path, body.dump());
    }
    ordered_json Ledger() { return DataOf(Get("/api/user/getUserInfoCountry")); }

    // `depth` arrays inside each other: "[[[...]]]".
    static std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }
    // A body whose member `key` holds `raw` as JSON text, beside the members of `rest`.
    static std::string With(ordered_json rest, const std::string& key, const std::string& raw) {
        // Drops the closing brace of the written object and appends the member as plain text.
        // {"name":"深"} with key "pad" and raw "[[]]" becomes {"name":"深","pad":[[]]}. `raw` is not
        // checked or quoted, so it may be anything.
        std::string text = rest.dump();
        text.pop_back();
        return text + (rest.empty() ? "" : ",") + ordered_json(key).dump() + ":" + raw + "}";
    }

    testsupport::DevServerPlayer me;
};

// The setup makes every route reachable: activities open, tickets in hand, players logged in, an
// arena user registered. The cases then run in order against one server and share its state, so
// those that are accepted build on each other.
TEST_F(HostileServer, NoHostileRequestStopsTheServerOrChangesTheLedger) {
    using devserver::Code::MalformedBody;
    constexpr int kOk = devserver::Code::Success;
    me = Login("open-hostile-http");
    // Without a token every request would be refused for that reason alone, and the refusals below
    // would say nothing about the bodies.
    ASSERT_FALSE(me.token.empty());
    for (const char* id : {"1", "3", "4"})
        ASSERT_EQ(CodeOf(Api("test/activities",
                             {{"id", id}, {"openIn", 0}, {"expireIn", 86400}, {"rewardIn", 172800}})),
                  kOk);
    ASSERT_EQ(CodeOf(Api("user/updateUserInfoCountry",
                         {{"modifyMap", {{{"type", 1}, {"num", 1000}, {"mode", 1}}}}, {"getType", "测试"}})),
              kOk);
    // Four weekly-boss tickets: the day's and three by video.
    ASSERT_EQ(CodeOf(Api("activity/getActivityInfo_v2", {{"activityId", "1"}})), kOk);
    // Exactly four accepted boss submissions follow, two with INT64_MAX and two with 1e300. The
    // refused ones before them must not use a ticket, or the last accepted one would find none.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(CodeOf(Api("activity/getActivityTicket_v2", {{"activityId", "1"}, {"force", false}})), kOk);
    // The score submissions below come from a player who has already entered both events.
    for (const char* id : {"3", "4"})
        ASSERT_EQ(
            CodeOf(Api(
                "gameActivity/playerLogin_v2",
                {{"activityId", id}, {"extra", ""}, {"name", "我"}, {"avatar", ""}, {"avatarFrame", ""}})),
            kOk);
    // Registration returns two ids, and the history requests need both of them.
    ordered_json arena =
        DataOf(Api("arena/user/register",
                   {{"id", ""}, {"name", "阿明"}, {"level", 1}, {"avatar", ""}, {"avatarFrame", ""}}));
    const std::string arenaUser = arena.value("id", ""), arenaId = arena.value("arenaId", "");
    ASSERT_FALSE(arenaUser.empty());

    // Code that reads, copies or writes JSON by recursion uses stack for every level, so depth can
    // end a process where mere size does not.
    const std::string deep = Nested(100'000);
    const std::string digits(10'000, '9');
    const std::string bearer = "Bearer " + me.token;
    // The score goes in as raw text. The JSON library writes NaN as null and can't hold 1e400, so
    // neither would reach the server if the body were built from values.
    auto boss = [](const std::string& score) {
        return With({{"activityId", "1"}, {"step", 1}}, "score", score);
    };
    auto bossStep = [](const std::string& step) {
        return With({{"activityId", "1"}, {"score", 1.0}}, "step", step);
    };
    // The result stands as a bare number here, where `im` below wraps it in quotes: activity "4"
    // takes a number, activity "3" a text.
    auto goblins = [](const std::string& score) {
        return R"({"activityId":"4","activityResult":{"result":)" + score + "}}";
    };
    auto im = [](const std::string& text) {
        return ordered_json{{"activityId", "3"}, {"activityResult", {{"result", text}}}}.dump();
    };
    // `size` and `page` are raw text as well, so they can pass the range of any integer type.
    auto page = [&](const std::string& size, const std::string& number) {
        return R"({"id":")" + arenaUser + R"(","arenaId":")" + arenaId + R"(","size":)" + size +
               R"(,"page":)" + number + "}";
    };
    auto rename = [](const std::string& name) { return ordered_json{{"name", name}}.dump(); };
    const std::string int64Max = std::to_string(std::numeric_limits<std::int64_t>::max());
    const std::string int64Min = std::to_string(std::numeric_limits<std::int64_t>::min());

    // With empty headers `Post` sends the "Game-" token. The code is the exact one expected,
    // except for -2, which accepts any answer but success.
    struct Case {
        std::string what, path, body;
        httplib::Headers headers;
        int code;
    };
    int ids = 0;  // an id of its own per request: a refusal is its id's kept answer
    // The ids must differ because an id seen before, sent with another body, gets RequestIdReused
    // instead of the answer under test. The counter is taken by reference, so it goes on from call
    // to call.
    auto withId = [&ids] {
        return httplib::Headers{{devserver::kRequestIdHeader, "hostile-" + std::to_string(++ids)}};
    };
    // The rename at depth 513 is 512 arrays inside the body's own object. Page 2^62 times size 100
    // is 25 x 2^64, which wraps to 0 in 64 bits, so an unguarded offset would point at real rows;
    // the right answer is an empty page. Scores at the limit are sent twice, because the sum has
    // to hold as well as each single value.
    std::vector<Case> cases = {
        {"rename nested 100,000 deep under a request id", "/api/player/rename",
         With({{"name", "深"}}, "pad", deep), withId(), MalformedBody},
        {"mail change nested 100,000 deep under a request id",
         "/mail/game/email/status/update",
         With({{"appid", "x"}}, "mail_ids", deep),
         {{"Authorization", bearer}, {devserver::kRequestIdHeader, "hostile-mail"}},
         MalformedBody},
        {"side jobs nested 100,000 deep, no request id",
         "/side/addJob/",
         deep,
         {{"Authorization", bearer}},
         MalformedBody},
        {"club record nested 100,000 deep",
         "/side/rank/api/encryptedData",
         ordered_json{{"appid", "x"},
                      {"encryptedData", engine::Crypto::Base64Encode(R"({"dataList":)" + deep + "}")},
                      {"iv", "x"},
                      {"openid", "open-hostile-http"}}
             .dump(),
         {{"Authorization", bearer}},
         MalformedBody},
        {"rename nested 513 deep", "/api/player/rename", With({{"name", "深"}}, "pad", Nested(512)), withId(),
         MalformedBody},
        {"1 MB of [", "/api/player/rename", std::string(1 << 20, '['), withId(), MalformedBody},
        {"1 MB of [ to the side jobs",
         "/side/addJob/",
         std::string(1 << 20, '['),
         {{"Authorization", bearer}},
         MalformedBody},
        {"battle history at page 2^62",
         "/api/arena/battleHistory",
         page("100", "4611686018427387904"),
         {},
         kOk},
        {"defense history at page 2^62",
         "/api/arena/battleHistory/defenseHistory",
         page("100", "4611686018427387904"),
         {},
         kOk},
        {"battle history at the largest page", "/api/arena/battleHistory", page("100", int64Max), {}, kOk},
        {"battle history at the smallest page",
         "/api/arena/battleHistory",
         page("100", int64Min),
         {},
         MalformedBody},
        {"battle history of the largest size",
         "/api/arena/battleHistory",
         page(int64Max, "1"),
         {},
         MalformedBody},
        {"battle history of the smallest size",
         "/api/arena/battleHistory",
         page(int64Min, "1"),
         {},
         MalformedBody},
        {"battle history of a size past 64 bits signed",
         "/api/arena/battleHistory",
         page("18446744073709551615", "1"),
         {},
         MalformedBody},
        {"defense history of both at the limit",
         "/api/arena/battleHistory/defenseHistory",
         page(int64Max, int64Max),
         {},
         MalformedBody},
        {"IM score of 50,000 digits", "/api/gameActivity/submitActivity_v2", im(std::string(50'000, '7')),
         withId(), MalformedBody},
        {"IM score text of 50,000 characters", "/api/gameActivity/submitActivity_v2",
         im("1." + std::string(49'990, '5') + "e12345678"), withId(), MalformedBody},
        {"IM score NaN", "/api/gameActivity/submitActivity_v2", im("NaN"), {}, MalformedBody},
        {"boss score 1.7e308", "/api/activity/submitActivity_v2", boss("1.7e308"), {}, MalformedBody},
        {"boss score 1e308", "/api/activity/submitActivity_v2", boss("1e308"), {}, MalformedBody},
        {"boss score -1e308", "/api/activity/submitActivity_v2", boss("-1e308"), {}, MalformedBody},
        {"boss score NaN", "/api/activity/submitActivity_v2", boss("NaN"), {}, MalformedBody},
        {"boss score past the double range",
         "/api/activity/submitActivity_v2",
         boss("1e400"),
         {},
         MalformedBody},
        {"boss score INT64_MAX", "/api/activity/submitActivity_v2", boss(int64Max), {}, kOk},
        {"boss score INT64_MAX again", "/api/activity/submitActivity_v2", boss(int64Max), {}, kOk},
        {"boss score at the most", "/api/activity/submitActivity_v2", boss("1e300"), {}, kOk},
        {"boss score at the most again", "/api/activity/submitActivity_v2", boss("1e300"), {}, kOk},
        {"Goblins score INT64_MAX",
         "/api/gameActivity/submitActivity_v2",
         goblins(int64Max),
         {},
         MalformedBody},
        {"Goblins score INT64_MAX again",
         "/api/gameActivity/submitActivity_v2",
         goblins(int64Max),
         {},
         MalformedBody},
        {"Goblins score at the most", "/api/gameActivity/submitActivity_v2", goblins("2147483647"), {}, kOk},
        {"Goblins score at the most again",
         "/api/gameActivity/submitActivity_v2",
         goblins("2147483647"),
         {},
         kOk},
        {"arena army one byte past its bound",
         "/api/arena/user/battleUpload",
         ordered_json{{"id", arenaUser},
                      {"detail", std::string(devserver::KeptText::kArmyBytes + 1, 'a')},
                      {"arenaPower", 1}}
             .dump(),
         {},
         MalformedBody},
        {"arena army of 4 MB",
         "/api/arena/user/battleUpload",
         ordered_json{{"id", arenaUser}, {"detail", std::string(4 << 20, 'a')}, {"arenaPower", 1}}.dump(),
         {},
         MalformedBody},
        {"name with a line separator", "/api/player/rename", rename("a\u2028b"), {}, MalformedBody},
        {"name with a zero-width space", "/api/player/rename", rename("a\u200Bb"), {}, MalformedBody},
        {"name with a byte-order mark", "/api/player/rename", rename("\uFEFFab"), {}, MalformedBody},
        {"name with a right-to-left override", "/api/player/rename", rename("ab\u202Ecd"), {}, MalformedBody},
    };
    // A number of 10,000 digits wherever one is read.
    const std::vector<std::pair<std::string, std::string>> numbers = {
        {"/api/user/updateUserInfoCountry",
         R"({"getType":"测试","modifyMap":[{"type":1,"mode":1,"num":)" + digits + "}]}"},
        {"/api/user/updateUserInfoCountry",
         R"({"getType":"测试","modifyMap":[{"num":1,"mode":1,"type":)" + digits + "}]}"},
        {"/api/activity/submitActivity_v2", boss(digits)},
        {"/api/activity/submitActivity_v2", bossStep(digits)},
        {"/api/activity/submitActivity_v2", boss("0." + digits)},
        {"/api/arena/battleHistory", page("100", digits)},
        {"/api/arena/battleHistory", page(digits, "1")},
        {"/api/gameActivity/submitActivity_v2", goblins(digits)},
        {"/api/gameActivity/submitActivity_v2", goblins("-" + digits)},
        {"/api/epochCompetition/reportScore", With({}, "score", digits)},
        {"/api/accumulat/recevieAccAward", With({}, "awardId", digits)},
        {"/api/growthfund/getreward", With({}, "gainIdx", digits)},
        {"/api/game/new/gainBattlePassPoint", With({}, "battlePassPoint", digits)},
        {"/api/activity/loadActivityRank_v2", With({{"activityId", "1"}}, "count", digits)},
        {"/api/arena/battleHistory/battleEnd",
         With({{"id", arenaUser}, {"arenaId", arenaId}, {"enemyId", "1"}, {"result", true}}, "force",
              digits)},
    };
    // Added after the named cases and sent by the same loop. The routes need not agree on a code
    // for such a number, only on not accepting it.
    for (const auto& [path, body] : numbers)
        cases.push_back({"a number of 10,000 digits to " + path, path, body, {}, -2});

    // Read once, after all the setup. Unlike the in-process test above, every case is compared
    // with this same state, so the accepted requests must leave the ledger alone too.
    const ordered_json before = Ledger();
    ASSERT_EQ(before.value("diamond", -1), 1000);
    for (const Case& c : cases) {
        httplib::Result r = Post(c.path, c.body, c.headers);
        // No reply at all means the server is gone or hangs. The test stops here, since every
        // later case would only repeat that.
        ASSERT_TRUE(r) << c.what << ": no reply";
        if (c.code == -2)
            EXPECT_NE(CodeOf(r), kOk) << c.what << ": " << r->body.substr(0, 200);
        else
            EXPECT_EQ(CodeOf(r), c.code) << c.what << ": " << r->body.substr(0, 200);
        // An ordinary request on a new connection after each case, so a server that went down just
        // after replying is caught and the message names the case that did it.
        EXPECT_EQ(CodeOf(Get("/api/game/getTimeStamp")), kOk) << "after " << c.what;
        EXPECT_EQ(Ledger(), before) << c.what;
    }
    // In a query the number arrives as text from the URL and not through the JSON parser, so it is
    // a separate path to check.
    const httplib::Result query = Get("/api/gameActivity/loadRank?activityId=" + digits);
    EXPECT_EQ(CodeOf(query), MalformedBody) << "a number of 10,000 digits in a query";

    // The totals saturated and stay numbers every route reads.
    const ordered_json info = DataOf(Api("activity/getActivityInfo_v2", {{"activityId", "1"}}));
    // Two scores of 1e300 and two of INT64_MAX were accepted, and their sum is past the most one
    // submission may carry. The total has to stop at the maximum exactly.
    EXPECT_EQ(info.value("score", -1.0), devserver::BossApi::kMaxScore);
    // All four tickets are gone, one for each accepted battle.
    EXPECT_EQ(info.value("avliableCount", -1), 0);
    // This route reads the saturated total as well and must still answer normally.
    EXPECT_EQ(CodeOf(Api("activity/checkRewards_v2", {{"activityId", "1"}})), kOk);
    const ordered_json rank = DataOf(Get("/api/gameActivity/loadRank?activityId=4"));
    // `detail` is the score as text, so the limit is written as text to compare with it.
    EXPECT_EQ(rank["player"].value("detail", ""), std::to_string(devserver::EventServerApi::kMaxScore));
    // The reply nests one `data` in another: the envelope's, and the page's list inside it. A page
    // far past the end gives an empty array, not null or a missing field. 2^62 fits in 64 bits, so
    // it survives being parsed and written again by `Api`.
    EXPECT_EQ(
        DataOf(Api("arena/battleHistory", nlohmann::ordered_json::parse(page("100", "4611686018427387904"))))
            .value("data", ordered_json()),
        ordered_json::array());
}

}  // namespace hostile_client_test

// The ledger paths in-process: balances kept per account, a list applied whole or not at all,
// the daily values, and debug grants only for the accounts the server was started to allow.
#include "devserver/LedgerApi.h"

#include "devserver/GrantCaps.h"

#include <gtest/gtest.h>

#include "support/RouterFixture.h"

namespace ledger_api_test {

using devserver::ApiReply;
using devserver::ApiRequest;
namespace Code = devserver::Code;
using nlohmann::ordered_json;

class LedgerApi : public testsupport::RouterFixture {
protected:
    void SetUp() override {
        RouterFixture::SetUp();
        settings.cheatAllow = {"open-debug"};
    }

    ApiReply Call(const char* method, const char* path, ordered_json data, const std::string& token) {
        return router->Dispatch(
            ApiRequest{method, path, std::move(data), token.empty() ? "" : "Game-" + token});
    }
    // Registers the open id and logs in: its token; its player id goes to lastPlayerId.
    std::string Account(const std::string& openId) {
        testsupport::DevServerPlayer p = Login(openId);
        lastPlayerId = p.id;
        return p.token;
    }
    // A change of (type, num, mode) entries; without a label it is a debug grant.
    ApiReply Change(const std::string& token, const std::vector<std::array<int, 3>>& entries,
                    const char* label = "测试") {
        ordered_json map = ordered_json::array();
        for (auto [type, num, mode] : entries) map.push_back({{"type", type}, {"num", num}, {"mode", mode}});
        ordered_json body = {{"modifyMap", map}};
        if (label) body["getType"] = label;
        return Call("POST", "user/updateUserInfoCountry", body, token);
    }
    ordered_json Info(const std::string& token) {
        ApiReply r = Call("GET", "user/getUserInfoCountry", ordered_json::object(), token);
        EXPECT_EQ(r.code, Code::Success) << r.message;
        return r.data;
    }

    std::string lastPlayerId;  // the clock starts at 2023-11-15 06:13:20 UTC+8, a Wednesday
};

TEST_F(LedgerApi, KeepsBalancesPerAccountUnderTheClientsKeyNames) {
    std::string a = Account("openA"), b = Account("openB");
    ordered_json fresh = Info(a);
    EXPECT_EQ(fresh.size(), 22u);
    EXPECT_EQ(fresh["lronBlockCount"], devserver::LedgerApi::IronBlocksPerDay);
    EXPECT_EQ(fresh["gaints"], ordered_json::array());

    ApiReply r = Change(a, {{1, 50, 1}, {4, 7, 1}, {12, 1, 1}, {1, 20, 2}}, "签到");
    ASSERT_EQ(r.code, Code::Success) << r.message;
    EXPECT_EQ(r.data, true);
    ASSERT_EQ(Change(a, {{25, 3, 1}}, "考古任务奖励").code, Code::Success);
    ordered_json info = Info(a);
    EXPECT_EQ(info["diamond"], 30);
    EXPECT_EQ(info["greatPoint"], 7);
    EXPECT_EQ(info["dailySignInCount"], 1);
    EXPECT_EQ(info["totalSignInCount"], 1);
    EXPECT_EQ(info["alogyRelic"], 3);
    EXPECT_EQ(Info(b)["diamond"], 0) << "the other account keeps its own";

    ASSERT_EQ(Call("POST", "SuperCard/ConvertGiantPoint", {{"count", 5}}, b).code, Code::Success);
    EXPECT_EQ(Info(b)["greatPoint"], 5);
    EXPECT_EQ(Info(a)["greatPoint"], 7);
}

TEST_F(LedgerApi, ASpendBelowZeroRefusesTheWholeListAndChangesNothing) {
    std::string a = Account("openA");
    ASSERT_EQ(Change(a, {{1, 10, 1}, {18, 0, 1}}).code, Code::Success);
    ordered_json before = Info(a);

    ApiReply r = Change(a, {{4, 5, 1}, {1, 11, 2}});
    EXPECT_EQ(r.code, devserver::LedgerApi::NotEnough);
    EXPECT_EQ(Info(a), before) << "the gain before the refused spend is not kept either";
    // Spending the daily allowance down to zero is fine, one more is not.
    for (int i = 0; i < devserver::LedgerApi::IronBlocksPerDay; ++i)
        ASSERT_EQ(Change(a, {{18, 1, 2}}).code, Code::Success) << i;
    EXPECT_EQ(Change(a, {{18, 1, 2}}).code, devserver::LedgerApi::NotEnough);
    EXPECT_EQ(Info(a)["lronBlockCount"], 0);
}

TEST_F(LedgerApi, RefusesMalformedChanges) {
    std::string a = Account("openA");
    struct Case {
        const char* what;
        ordered_json body;
        int code;
    };
    const Case cases[] = {
        {"no list", {{"getType", "x"}}, Code::MalformedBody},
        {"list of the wrong type", {{"modifyMap", "x"}, {"getType", "x"}}, Code::MalformedBody},
        {"type 16 does not exist",
         {{"modifyMap", {{{"type", 16}, {"num", 1}, {"mode", 1}}}}, {"getType", "x"}},
         Code::MalformedBody},
        {"mode 3",
         {{"modifyMap", {{{"type", 1}, {"num", 1}, {"mode", 3}}}}, {"getType", "x"}},
         Code::MalformedBody},
        {"negative amount (a hidden spend)",
         {{"modifyMap", {{{"type", 1}, {"num", -5}, {"mode", 1}}}}, {"getType", "x"}},
         Code::MalformedBody},
        {"amount as text",
         {{"modifyMap", {{{"type", 1}, {"num", "5"}, {"mode", 1}}}}, {"getType", "x"}},
         Code::MalformedBody},
        {"label of the wrong type",
         {{"modifyMap", ordered_json::array()}, {"getType", 3}},
         Code::MalformedBody},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Call("POST", "user/updateUserInfoCountry", c.body, a).code, c.code) << c.what;
    }
    EXPECT_EQ(Info(a)["diamond"], 0);
    EXPECT_EQ(Call("POST", "SuperCard/ConvertGiantPoint", {{"count", -1}}, a).code, Code::MalformedBody);
    EXPECT_EQ(Call("POST", "user/updateUserInfoCountry", {{"modifyMap", ordered_json::array()}}, "").code,
              Code::TokenExpired);
}

TEST_F(LedgerApi, DebugGrantsOnlyForAllowedAccounts) {
    std::string allowed = Account("open-debug"), other = Account("openB");
    std::string otherId = lastPlayerId;
    EXPECT_EQ(Change(other, {{1, 10000, 1}}, nullptr).code, Code::Refused);
    EXPECT_EQ(Info(other)["diamond"], 0);
    ASSERT_EQ(Change(allowed, {{1, 10000, 1}, {3, 10000, 1}}, nullptr).code, Code::Success);
    EXPECT_EQ(Info(allowed)["diamond"], 10000);
    EXPECT_EQ(Info(allowed)["arenaPoint"], 10000);

    EXPECT_EQ(Change(allowed, {{1, 2147483647, 1}}, nullptr).code, Code::Refused) << "past the 32-bit range";
    EXPECT_EQ(Info(allowed)["diamond"], 10000);

    // The allow-list may name the player id too.
    settings.cheatAllow = {otherId};
    EXPECT_EQ(Change(other, {{1, 1, 1}}, nullptr).code, Code::Success);
    EXPECT_EQ(Change(allowed, {{1, 1, 1}}, nullptr).code, Code::Refused);
}

// What a labelled grant may add in a day (GrantCaps), per account.
TEST_F(LedgerApi, GrantsAreCappedPerLabelAndDayAndInventedLabelsShareTheDefaultCap) {
    settings.accessTtl = 2 * 86400;  // the token outlives the day
    std::string a = Account("openA"), b = Account("openB");
    const std::int64_t defaultDiamonds = devserver::GrantCaps::Cap(devserver::GrantCaps::kDefaultLabel, 1);
    ASSERT_GT(defaultDiamonds, 10);

    // Labels without rows of their own are counted together: a new label gains nothing more.
    ASSERT_EQ(Change(a, {{1, static_cast<int>(defaultDiamonds) - 10, 1}}, "任务").code, Code::Success);
    ASSERT_EQ(Change(a, {{1, 10, 1}}, "另一个").code, Code::Success);
    EXPECT_EQ(Change(a, {{1, 1, 1}}, "再一个").code, Code::Refused);
    EXPECT_EQ(Info(a)["diamond"], defaultDiamonds);
    // A refused list applies nothing of it, and counts nothing against the cap.
    EXPECT_EQ(Change(a, {{3, 5, 1}, {1, 1, 1}}, "任务").code, Code::Refused);
    EXPECT_EQ(Info(a)["arenaPoint"], 0);
    // Spends are not grants; a label with its own rows has its own cap; so has each account.
    ASSERT_EQ(Change(a, {{1, 100, 2}}, "任务").code, Code::Success);
    EXPECT_EQ(Change(a, {{1, 100, 1}}, "钻石获取_钻石袋获取").code, Code::Success);
    EXPECT_EQ(Change(b, {{1, 100, 1}}, "任务").code, Code::Success);

    // One sign-in a day.
    ASSERT_EQ(Change(a, {{12, 1, 1}}, "签到").code, Code::Success);
    EXPECT_EQ(Change(a, {{12, 1, 1}}, "签到").code, Code::Refused);
    EXPECT_EQ(Info(a)["totalSignInCount"], 1);
    // Surplus super cards turn into giant points under a cap of their own, once per account: a
    // refused request leaves the payment open, a repeated one answers success and pays nothing.
    const auto convertCap = devserver::GrantCaps::Cap("SuperCard/ConvertGiantPoint", 4);
    const auto pointsBefore = Info(a)["greatPoint"].get<std::int64_t>();
    EXPECT_EQ(Call("POST", "SuperCard/ConvertGiantPoint", {{"count", convertCap + 1}}, a).code,
              Code::Refused);
    ASSERT_EQ(Call("POST", "SuperCard/ConvertGiantPoint", {{"count", convertCap}}, a).code, Code::Success);
    EXPECT_EQ(Call("POST", "SuperCard/ConvertGiantPoint", {{"count", 1}}, a).code, Code::Success);
    EXPECT_EQ(Info(a)["greatPoint"], pointsBefore + convertCap) << "paid once";

    // The next day (midnight UTC+8) the caps start afresh.
    now += 86400;
    EXPECT_EQ(Change(a, {{1, 1, 1}}, "再一个").code, Code::Success);
    EXPECT_EQ(Change(a, {{12, 1, 1}}, "签到").code, Code::Success);
    EXPECT_EQ(Info(a)["totalSignInCount"], 2);
}

// The IM event's client-named grants: the turntable's diamonds up to their day's cap, not one more.
TEST_F(LedgerApi, TheIMTurntablesDiamondsStopAtTheirDailyCap) {
    std::string a = Account("openA");
    const std::int64_t cap = devserver::GrantCaps::Cap("IMTurntalbe", 1);
    ASSERT_EQ(cap, 40 * 5 * 2 * 10);
    ASSERT_EQ(Change(a, {{1, static_cast<int>(cap) - 400, 1}}, "IMTurntalbe").code, Code::Success);
    ASSERT_EQ(Change(a, {{1, 400, 1}}, "IMTurntalbe").code, Code::Success);
    EXPECT_EQ(Change(a, {{1, 1, 1}}, "IMTurntalbe").code, Code::Refused);
    EXPECT_EQ(Info(a)["diamond"], cap);
    EXPECT_EQ(Change(a, {{1, 800, 1}}, "IM征战令获取").code, Code::Success) << "the pass has its own rows";
}

// A label grants the types it has rows for and nothing else; an "any type" row bounds the sum.
TEST_F(LedgerApi, ALabelGrantsOnlyItsOwnTypesAndAnyTypeIsOneSumOverTheBucket) {
    std::string a = Account("openA");
    struct Case {
        const char* label;
        std::vector<std::array<int, 3>> entries;
        int code;
    };
    const Case cases[] = {
        {"GameClub_Join", {{4, 1, 1}}, Code::Refused},          // a diamond award, no giant points
        {"签到", {{3, 1, 1}}, Code::Refused},                   // no arena points by sign-in
        {"研究", {{1, 1, 1}}, Code::Refused},                   // research counts, pays nothing
        {"看广告获取不足的铁块", {{18, 1, 1}}, Code::Refused},  // a spend-only label
        {"看广告获取不足的铁块", {{18, 1, 2}}, Code::Success},
        {"任务", {{11, 1, 1}}, Code::Refused},  // the day's counters are not the default's
        {"任务", {{12, 1, 1}}, Code::Refused},
        {"GameClub_Join", {{1, 80, 1}}, Code::Success},
    };
    for (const Case& c : cases) EXPECT_EQ(Change(a, c.entries, c.label).code, c.code) << c.label;
    EXPECT_EQ(Info(a)["greatPoint"], 0);
    EXPECT_EQ(Info(a)["diamond"], 80);

    // The default bucket's sum (6000) across types and invented labels: 5000 diamonds and 1000
    // arena points fill it, so one giant point more is refused though its own row is unused.
    ASSERT_EQ(Change(a, {{1, 5000, 1}}, "任务").code, Code::Success);
    ASSERT_EQ(Change(a, {{3, 600, 1}}, "另一个").code, Code::Success);
    ASSERT_EQ(Change(a, {{3, 400, 1}}, "第三个").code, Code::Success);
    EXPECT_EQ(Change(a, {{4, 1, 1}}, "第四个").code, Code::Refused);
    EXPECT_EQ(Info(a)["greatPoint"], 0);
}

// The ledger's day turns at 05:00 UTC+8 with the game's daily reset, not at midnight.
TEST_F(LedgerApi, TheDayTurnsAtFiveInTheGamesZone) {
    settings.accessTtl = 2 * 86400;  // the token outlives the day
    std::string a = Account("openA");
    now += 81940;  // 04:59:00 the next day, UTC+8
    ASSERT_EQ(Change(a, {{11, 1, 1}}, "单抽卡").code, Code::Success);
    ASSERT_EQ(Change(a, {{18, 2, 2}, {1, 5, 1}, {12, 1, 1}}, "签到").code, Code::Success);
    now += 50;  // 04:59:50: midnight has passed, the ledger's day has not
    EXPECT_EQ(Info(a)["dailySingleDrawCount"], 1);
    EXPECT_EQ(Change(a, {{12, 1, 1}}, "签到").code, Code::Refused) << "a second sign-in before 05:00";

    now += 70;  // 05:01:00
    ordered_json next = Info(a);
    EXPECT_EQ(next["dailySingleDrawCount"], 0);
    EXPECT_EQ(next["dailySignInCount"], 0);
    EXPECT_EQ(next["totalSignInCount"], 1);
    EXPECT_EQ(next["lronBlockCount"], devserver::LedgerApi::IronBlocksPerDay);
    EXPECT_EQ(next["diamond"], 5);
    EXPECT_EQ(Change(a, {{12, 1, 1}}, "签到").code, Code::Success) << "the sign-in at 05:01";
    now += 3 * 3600;  // 08:01
    EXPECT_EQ(Change(a, {{12, 1, 1}}, "签到").code, Code::Refused) << "the second one after 05:00";
    EXPECT_EQ(Info(a)["totalSignInCount"], 2);
}

}  // namespace ledger_api_test

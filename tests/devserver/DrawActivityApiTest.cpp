// The draw-activity paths in-process: one record per account and per prefix, and an update
// that pays the draw against the ledger and moves its counter in one step, or does nothing.
#include "devserver/DrawActivityApi.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "devserver/LedgerApi.h"
#include "support/RouterFixture.h"

namespace draw_activity_api_test {

using devserver::ApiReply;
using devserver::DrawActivityApi;
namespace Code = devserver::Code;
namespace EntryType = devserver::EntryType;
using nlohmann::ordered_json;

// The helpers take the token of the acting account, so one test can play two accounts against the
// same router and compare what each of them sees.
class DrawActivityApiTest : public testsupport::RouterFixture {
protected:
    void SetUp() override {
        RouterFixture::SetUp();
        // Filled before any test body logs in; openA is the account that Give credits through the
        // user path.
        settings.cheatAllow = {"openA", "openB"};
    }
    ApiReply Call(const std::string& method, const std::string& path, ordered_json data,
                  const std::string& token) {
        return CallAs(token, method, path, std::move(data));
    }
    std::string Account(const std::string& openId) { return Login(openId).token; }
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test runs
    // on with the balance it had before.
    void Give(const std::string& token, int type, int num) {
        ordered_json map = ordered_json::array({{{"type", type}, {"num", num}, {"mode", 1}}});
        ASSERT_EQ(Call("POST", "user/updateUserInfoCountry", {{"modifyMap", map}}, token).code,
                  Code::Success);
    }
    ordered_json Record(const std::string& token, const std::string& prefix = "draw/") {
        ApiReply r = Call("GET", prefix + "getDrawActivityInfo", ordered_json::object(), token);
        EXPECT_EQ(r.code, Code::Success) << r.message;
        return r.data;
    }
    // The -1 stands for a key that is missing from the reply, so it cannot be mistaken for an
    // empty balance of 0.
    int Balance(const std::string& token, const char* key) {
        return Call("GET", "user/getUserInfoCountry", ordered_json::object(), token).data.value(key, -1);
    }
    ApiReply Draw(const std::string& token, int type, bool refresh = false,
                  const std::string& prefix = "draw/") {
        return Call("POST", prefix + "updateDrawActivity",
                    {{"type", type}, {"refreshActivityState", refresh}}, token);
    }
    // Uses up the newcomer discount, so the full prices apply.
    void SpendDiscount(const std::string& token) {
        // The draws are of type 2, so they lower worshipRemain as well as discountCount, while
        // tenworshipRemain keeps its start value. A test that calls this must read worshipRemain
        // afterwards instead of expecting WorshipStart.
        Give(token, EntryType::Diamond, 10000);
        for (int i = 0; i < DrawActivityApi::DiscountStart; ++i)
            ASSERT_EQ(Draw(token, 2).code, Code::Success);
    }
};

TEST_F(DrawActivityApiTest, AFreshRecordHasTheStartCountersHalvedPricesAndFeaturedCardsOfOurTables) {
    std::string a = Account("openA");
    ordered_json r = Record(a);
    EXPECT_EQ(r["sacrificeRemain"], DrawActivityApi::SacrificeStart);
    EXPECT_EQ(r["worshipRemain"], DrawActivityApi::WorshipStart);
    EXPECT_EQ(r["tenworshipRemain"], DrawActivityApi::TenWorshipStart);
    EXPECT_EQ(r["discountCount"], DrawActivityApi::DiscountStart);
    // Half of 300 and half of 2800, the full prices that the same record shows once discountCount
    // has reached 0.
    EXPECT_EQ(r["worshipPrice"], 150.0);
    EXPECT_EQ(r["tenworshipPrice"], 1400.0);
    // Wednesday 06:13:20 to Monday 00:00 at UTC+8.
    EXPECT_EQ(r["giant"]["cutdown"], 4 * 86400 + 17 * 3600 + 46 * 60 + 40);
    EXPECT_EQ(r["superGiant"]["cutdown"], r["giant"]["cutdown"]);
    EXPECT_EQ(r["giant"]["list"][0]["id"], "4");
    EXPECT_EQ(r["superGiant"]["list"][0]["id"], "6");

    SpendDiscount(a);
    ordered_json full = Record(a);
    EXPECT_EQ(full["discountCount"], 0);
    EXPECT_EQ(full["worshipPrice"], 300.0);
    EXPECT_EQ(full["tenworshipPrice"], 2800.0);
}

TEST_F(DrawActivityApiTest, AMultiDrawPaysItsPriceAndLowersItsCounterForThatAccountOnly) {
    std::string a = Account("openA"), b = Account("openB");
    SpendDiscount(a);
    // Taken after SpendDiscount, which both credits 10000 diamonds and pays for the halved draws,
    // so only the two full-price draws below count: 300 and 2800, together 3100.
    const int before = Balance(a, "diamond");
    // The whole record is compared later, cutdown included, which works because this test does not
    // move the clock.
    const ordered_json recordB = Record(b);
    ordered_json r = Record(a);
    ASSERT_EQ(Draw(a, 2).code, Code::Success);
    EXPECT_EQ(Balance(a, "diamond"), before - 300);
    EXPECT_EQ(Record(a)["worshipRemain"], r["worshipRemain"].get<int>() - 1);
    ASSERT_EQ(Draw(a, 3).code, Code::Success);
    EXPECT_EQ(Balance(a, "diamond"), before - 300 - 2800);
    EXPECT_EQ(Record(a)["tenworshipRemain"], DrawActivityApi::TenWorshipStart - 1);
    EXPECT_EQ(Record(b), recordB) << "B's record does not move when A draws";
}

TEST_F(DrawActivityApiTest, AShortBalanceIsRefusedAndChangesNothing) {
    std::string a = Account("openA");
    Give(a, EntryType::Diamond, 100);  // the halved price is 150
    // One ticket short of the ten that a type 6 draw costs, yet enough for the type 5 draw at the
    // end of the test.
    Give(a, EntryType::SkyDrawTicket, 9);
    const ordered_json record = Record(a);
    struct Case {
        int type;
        const char* why;
    };
    // Record, diamonds and tickets are read again after each refusal, so a payment taken before
    // the refusal, or a counter moved without payment, shows up at the type that caused it.
    for (Case c : {Case{2, "100 diamonds for 150"}, Case{3, "100 diamonds for 1400"},
                   Case{4, "no ground ticket"}, Case{6, "nine sky tickets for ten"}}) {
        EXPECT_EQ(Draw(a, c.type).code, devserver::LedgerApi::NotEnough) << c.why;
        EXPECT_EQ(Record(a), record) << c.why;
        EXPECT_EQ(Balance(a, "diamond"), 100) << c.why;
        EXPECT_EQ(Balance(a, "skyDrawTicket"), 9) << c.why;
    }
    // The same account can still draw once the payment fits, so the refusals above left it usable;
    // 9 tickets become 8.
    ASSERT_EQ(Draw(a, 5).code, Code::Success) << "one sky ticket pays a multi draw";
    EXPECT_EQ(Balance(a, "skyDrawTicket"), 8);
    EXPECT_EQ(Record(a)["discountCount"], DrawActivityApi::DiscountStart)
        << "a ticket draw keeps the discount";
}

TEST_F(DrawActivityApiTest, CountersStopAtOneAndARefreshRestartsTheCounterOfItsType) {
    std::string a = Account("openA");
    Give(a, EntryType::GroundDrawTicket, 1);
    // The account holds one ground ticket here. If this draw took it, the type 4 draw on the next
    // line would be refused.
    ASSERT_EQ(Draw(a, 1).code, Code::Success) << "a single draw after a video is free";
    ASSERT_EQ(Draw(a, 4).code, Code::Success);
    EXPECT_EQ(Balance(a, "groundDrawTicket"), 0);
    // Types 1 and 4 share sacrificeRemain, so the free draw and the ticket draw lower it by one
    // each.
    EXPECT_EQ(Record(a)["sacrificeRemain"], DrawActivityApi::SacrificeStart - 2);
    // With the refresh flag the counter ends at its start value, not one below it: the draw that
    // restarts it is not counted.
    ASSERT_EQ(Draw(a, 1, true).code, Code::Success);
    EXPECT_EQ(Record(a)["sacrificeRemain"], DrawActivityApi::SacrificeStart);

    Give(a, EntryType::SkyDrawTicket, 20);
    // Two draws more than the counter has steps, so without the floor it would end at -2. The loop
    // and the refresh draw after it take WorshipStart + 3 tickets, so the 20 given above suffice
    // up to a WorshipStart of 17.
    for (int i = 0; i < DrawActivityApi::WorshipStart + 2; ++i) ASSERT_EQ(Draw(a, 5).code, Code::Success);
    EXPECT_EQ(Record(a)["worshipRemain"], 1);
    ASSERT_EQ(Draw(a, 5, true).code, Code::Success);
    EXPECT_EQ(Record(a)["worshipRemain"], DrawActivityApi::WorshipStart);
    EXPECT_EQ(Record(a)["sacrificeRemain"], DrawActivityApi::SacrificeStart) << "other counters stay";
}

TEST_F(DrawActivityApiTest, TheEventPrefixesKeepTheirOwnCountersAndPriceAndTakeTypeTwoOnly) {
    std::string a = Account("openA");
    Give(a, EntryType::Diamond, 10000);
    ordered_json halloween = Record(a, "halloween/draw/");
    EXPECT_EQ(halloween["worshipPrice"], 125.0);
    ASSERT_EQ(Draw(a, 2, false, "halloween/draw/").code, Code::Success);
    // The charge is the 125 quoted by this prefix's own record, not the 150 of draw/.
    EXPECT_EQ(Balance(a, "diamond"), 10000 - 125);
    EXPECT_EQ(Record(a, "halloween/draw/")["worshipRemain"], DrawActivityApi::WorshipStart - 1);
    EXPECT_EQ(Record(a)["worshipRemain"], DrawActivityApi::WorshipStart) << "draw/ stays apart";
    EXPECT_EQ(Record(a, "linkage/draw/")["worshipRemain"], DrawActivityApi::WorshipStart);
    // The account still holds 9875 diamonds, so the refusal comes from the type and not from the
    // balance.
    EXPECT_EQ(Draw(a, 3, false, "halloween/draw/").code, Code::MalformedBody);
    EXPECT_EQ(Draw(a, 1, false, "linkage/draw/").code, Code::MalformedBody);
}

TEST_F(DrawActivityApiTest, AMalformedUpdateIsRefused) {
    std::string a = Account("openA");
    // In order: nothing at all, no flag, a type sent as text, a flag sent as a number, and a type
    // on either side of the range 1 to 6. The account has no diamonds, so a type 2 body that got
    // as far as payment would answer NotEnough instead.
    const ordered_json bodies[] = {
        ordered_json::object(),
        {{"type", 2}},
        {{"type", "2"}, {"refreshActivityState", false}},
        {{"type", 2}, {"refreshActivityState", 0}},
        {{"type", 7}, {"refreshActivityState", false}},
        {{"type", 0}, {"refreshActivityState", false}},
    };
    for (const ordered_json& body : bodies)
        EXPECT_EQ(Call("POST", "draw/updateDrawActivity", body, a).code, Code::MalformedBody) << body.dump();
    // The body is well formed here, so only the token can be at fault.
    EXPECT_EQ(
        Call("POST", "draw/updateDrawActivity", {{"type", 1}, {"refreshActivityState", false}}, "bad").code,
        Code::TokenExpired);
}

// The free draw is bounded by the day's single-draw allowance; the day turns at 05:00 UTC+8.
TEST_F(DrawActivityApiTest, FreeDrawsStopAtTheDaysSingleDrawAllowance) {
    settings.accessTtl = 2 * 86400;  // the token outlives the day
    const std::string a = Account("openA"), b = Account("openB");
    // Pins the allowance that the literal 200 in the loop relies on; a changed table fails here
    // first.
    ASSERT_EQ(DrawActivityApi::FreeDrawsPerDay(), 200);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(Draw(a, 1).code, Code::Success) << i;
    const ordered_json before = Record(a);
    EXPECT_EQ(Draw(a, 1).code, Code::Refused);
    EXPECT_EQ(Record(a), before) << "a refused draw moves no counter";
    EXPECT_EQ(Draw(b, 1).code, Code::Success) << "each account has its own";

    // 06:13:20 plus 22 h 45 min 40 s is 04:59:00. Midnight has passed, so an allowance that turned
    // with the calendar date would wrongly let the next draw through.
    now += 81940;  // 04:59:00 the next day: the same server day
    EXPECT_EQ(Draw(a, 1).code, Code::Refused);
    now += 120;  // 05:01:00
    EXPECT_EQ(Draw(a, 1).code, Code::Success);
}

}  // namespace draw_activity_api_test

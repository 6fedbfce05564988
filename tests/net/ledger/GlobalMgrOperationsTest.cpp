// Every ledger change of the journal: the request body it sends (entries, their order, the reason
// label) and the analytics reports it makes once the server has accepted it, for a grant of each
// server-kept kind and a spend of each.
#include <gtest/gtest.h>

#include "LedgerFixture.h"
#include "economy/RewardH.h"
#include "engine/base/Debug.h"
#include "net/ChangeJournal.h"
#include "platform/AnalyticsCtrl.h"
#include "support/AnalyticsLines.h"

namespace ledgertest {
namespace {

using nlohmann::ordered_json;
using T = UserInfoType;
using M = UpdateMode;
using R = GameRewardType;

// Runs during static initialization, so the name is registered before a test body calls Spend. The
// name must stay equal to the one Spend passes to ChangeClaim. The handler ignores its arguments
// and returns true.
[[maybe_unused]] const bool kSpendRegistered =
    ::RewardH::RegisterClaim("ledgerOperationsTest", [](const ordered_json&, bool) { return true; });

// One row of the table below: call makes the change, body is the exact request text expected, and
// reports is the full list of analytics lines in order. An empty reports means that no line may
// appear.
struct Case {
    const char* name;
    std::function<void()> call;
    const char* body;
    std::vector<std::string> reports;
};

// Builds the expected line as text. ordered_json keeps the keys in the order written here, which
// matters because the comparison is on strings. Flow("moneyflow", 1, 5, true, "m") gives moneyflow
// {"moneytype":1,"addorreduce":1,"mchange":5,"reason":"m"}. The event name is passed in because
// the rows use two spellings, moneyflow and moneyFlow, and the match is case-sensitive.
std::string Flow(const char* event, int type, int change, bool add, const char* reason) {
    return std::string(event) + " " +
           ordered_json{
               {"moneytype", type}, {"addorreduce", add ? 1 : 0}, {"mchange", change}, {"reason", reason}}
               .dump();
}
// Expedition points report in another shape: the kind sits under type, fixed at 5, and the
// direction is a JSON true or false instead of 1 or 0.
std::string Expedition(int change, bool add, const char* reason) {
    return "moneyFlow " +
           ordered_json{{"type", 5}, {"mchange", change}, {"add", add}, {"reason", reason}}.dump();
}

// Returns a closure, so building the table sends nothing; the grant is made when the loop runs the
// call. The "m" comes back as getType in the body and as reason in the report.
std::function<void()> Gain(R kind, int amount) {
    return [kind, amount] { ::RewardH::GainMulti({::RewardConfig(kind, amount)}, "m"); };
}
std::function<void()> Spend(::GlobalMgr::ModifyMap change) {
    // Shared by all closures and raised when one is run, not when it is built, so each spend
    // carries its own n: 1, 2, 3 and so on.
    static int made = 0;
    return [change] { ::RewardH::ChangeClaim(change, "m", "ledgerOperationsTest", {{"n", ++made}}); };
}

TEST_F(GlobalMgr, EveryKindsChangeSendsItsEntriesAndLabelAndReportsOnSuccess) {
    GrantAll();  // every spend is accepted
    // The type in a body and the moneytype in a report are separate numberings: prop tickets are
    // 20 in the request but 14 in the report. In the row with three entries only the diamond spend
    // is reported.
    const std::vector<Case> cases = {
        {"diamonds",
         Gain(R::Diamond, 5),
         R"({"modifyMap":[{"type":1,"num":5,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 1, 5, true, "m")}},
        {"diamonds spent with two gains, in the order given",
         Spend({{T::Diamond, 5, M::Consume}, {T::GiantPoint, 1, M::Gain}, {T::AdTicket, 2, M::Gain}}),
         R"({"modifyMap":[{"type":1,"num":5,"mode":2},{"type":4,"num":1,"mode":1},{"type":10,"num":2,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 1, 5, false, "m")}},
        {"prop tickets",
         Gain(R::PropTicket, 2),
         R"({"modifyMap":[{"type":20,"num":2,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 14, 2, true, "m")}},
        {"prop tickets spent",
         Spend({{T::PropTicketCount, 2, M::Consume}}),
         R"({"modifyMap":[{"type":20,"num":2,"mode":2}],"getType":"m"})",
         {Flow("moneyflow", 14, 2, false, "m")}},
        {"low choice tickets spent",
         Spend({{T::LowPropTicketCount, 3, M::Consume}}),
         R"({"modifyMap":[{"type":21,"num":3,"mode":2}],"getType":"m"})",
         {Flow("moneyflow", 12, 3, false, "m")}},
        {"high choice tickets",
         Gain(R::HighPropChoiceTicket, 3),
         R"({"modifyMap":[{"type":22,"num":3,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 13, 3, true, "m")}},
        {"sky draw tickets spent",
         Spend({{T::SkyDrawTicketCount, 1, M::Consume}}),
         R"({"modifyMap":[{"type":23,"num":1,"mode":2}],"getType":"m"})",
         {Flow("moneyflow", 15, 1, false, "m")}},
        {"ground draw tickets",
         Gain(R::GroundDrawTicket, 1),
         R"({"modifyMap":[{"type":24,"num":1,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 16, 1, true, "m")}},
        {"giant points",
         Gain(R::GiantPoint, 4),
         R"({"modifyMap":[{"type":4,"num":4,"mode":1}],"getType":"m"})",
         {Flow("moneyFlow", 3, 4, true, "m")}},
        {"giant points spent",
         Spend({{T::GiantPoint, 4, M::Consume}}),
         R"({"modifyMap":[{"type":4,"num":4,"mode":2}],"getType":"m"})",
         {Flow("moneyFlow", 3, 4, false, "m")}},
        {"arena points spent",
         Spend({{T::ArenaPoint, 6, M::Consume}}),
         R"({"modifyMap":[{"type":3,"num":6,"mode":2}],"getType":"m"})",
         {Flow("moneyFlow", 2, 6, false, "m")}},
        {"expedition points",
         Gain(R::ExpeditionPoint, 7),
         R"({"modifyMap":[{"type":2,"num":7,"mode":1}],"getType":"m"})",
         {Expedition(7, true, "m")}},
        {"expedition points spent",
         Spend({{T::ExpeditionPoint, 7, M::Consume}}),
         R"({"modifyMap":[{"type":2,"num":7,"mode":2}],"getType":"m"})",
         {Expedition(7, false, "m")}},
        {"ad tickets of 3 report 1",
         Gain(R::AdTicket, 3),
         R"({"modifyMap":[{"type":10,"num":3,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 11, 1, true, "m")}},
        {"an ad ticket spent",
         Spend({{T::AdTicket, 1, M::Consume}}),
         R"({"modifyMap":[{"type":10,"num":1,"mode":2}],"getType":"m"})",
         {Flow("moneyflow", 11, 1, false, "m")}},
        {"a golden bucket reports nothing",
         Gain(R::GoldBucket, 1),
         R"({"modifyMap":[{"type":14,"num":1,"mode":1}],"getType":"m"})",
         {}},
        {"a common bucket spent reports nothing",
         Spend({{T::CommonBucket, 1, M::Consume}}),
         R"({"modifyMap":[{"type":13,"num":1,"mode":2}],"getType":"m"})",
         {}},
        {"relics spent",
         Spend({{T::AlogyRelic, 8, M::Consume}}),
         R"({"modifyMap":[{"type":25,"num":8,"mode":2}],"getType":"m"})",
         {Flow("moneyflow", 17, 8, false, "m")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, since the checks below compare whole lists and not just the
        // newest entry.
        engine::Debug::ClearCapture();
        testsupport::AnalyticsLines();  // launched, so the case's events are written
        // Must come after the launch above, so that lines written by launching are not counted as
        // the case's own.
        engine::AnalyticsSdk::ClearLinesForTests();
        c.call();
        // An empty journal means the change has been dealt with; Settle then lets the remaining
        // work finish before the lists are read.
        ASSERT_TRUE(Pump([] { return ::ChangeJournal::All().empty(); }));
        ASSERT_TRUE(testsupport::Settle());
        // Exactly one body is expected, so a change sent twice or split into two requests fails
        // here.
        EXPECT_EQ(SentBodies("user/updateUserInfoCountry"), std::vector<std::string>{c.body});
        EXPECT_EQ(Reports(), c.reports);
    }
}

TEST_F(GlobalMgr, ARefusedChangeReportsNothing) {
    GrantAll();
    // More than the 10000 granted: the whole list is refused, its gains included.
    Spend({{T::GiantPoint, 20000, M::Consume}})();
    // Here the gains would show up as reports of 9 giant points or 5 diamonds if the server or
    // client handled a list entry by entry.
    Spend({{T::ArenaPoint, 20000, M::Consume}, {T::GiantPoint, 9, M::Gain}})();
    Spend({{T::DiamondBag, 20000, M::Consume}, {T::Diamond, 5, M::Gain}})();
    ASSERT_TRUE(Pump([] { return ::ChangeJournal::All().empty(); }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Reports(), std::vector<std::string>{});
    // A refusal moves nothing on the server, so no read-back may follow.
    EXPECT_EQ(Hits("user/getUserInfoCountry"), 0);
}

}  // namespace
}  // namespace ledgertest

// Every ledger operation: the request body it sends (entries, their order, the reason label) and
// the analytics reports it makes once the server has accepted it.
#include <gtest/gtest.h>

#include "LedgerFixture.h"
#include "engine/base/Debug.h"
#include "platform/AnalyticsCtrl.h"
#include "support/AnalyticsLines.h"

namespace ledgertest {
namespace {

using nlohmann::ordered_json;
using T = UserInfoType;
using M = UpdateMode;

struct Case {
    const char* name;
    std::function<void(::GlobalMgr&, ::GlobalMgr::Result)> call;
    const char* body;
    std::vector<std::string> reports;
};

std::string Flow(const char* event, int type, int change, bool add, const char* reason) {
    return std::string(event) + " " +
           ordered_json{
               {"moneytype", type}, {"addorreduce", add ? 1 : 0}, {"mchange", change}, {"reason", reason}}
               .dump();
}
std::string Expedition(int change, bool add, const char* reason) {
    return "moneyFlow " +
           ordered_json{{"type", 5}, {"mchange", change}, {"add", add}, {"reason", reason}}.dump();
}

TEST_F(GlobalMgr, EveryOperationSendsItsEntriesAndLabelAndReportsOnSuccess) {
    GrantAll();  // every spend is accepted
    const std::vector<Case> cases = {
        {"GainDiamond",
         [](auto& g, auto r) { g.GainDiamond(5, "m", r); },
         R"({"modifyMap":[{"type":1,"num":5,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 1, 5, true, "m")}},
        {"ConsumeDiamond with two extras, own entry first",
         [](auto& g, auto r) {
             g.ConsumeDiamond(5, "m", r, {{T::GiantPoint, 1, M::Gain}, {T::AdTicket, 2, M::Gain}});
         },
         R"({"modifyMap":[{"type":1,"num":5,"mode":2},{"type":4,"num":1,"mode":1},{"type":10,"num":2,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 1, 5, false, "m")}},
        {"GainPropTicket",
         [](auto& g, auto r) { g.GainPropTicket(2, "m", r); },
         R"({"modifyMap":[{"type":20,"num":2,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 14, 2, true, "m")}},
        {"ConsumePropTicket",
         [](auto& g, auto r) {
             g.ConsumePropTicket(2, "m", r, {{T::Diamond, 1, M::Gain}});
         },
         R"({"modifyMap":[{"type":20,"num":2,"mode":2},{"type":1,"num":1,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 14, 2, false, "m")}},
        {"GainLowPropChoiceTicket",
         [](auto& g, auto r) { g.GainLowPropChoiceTicket(3, "m", r); },
         R"({"modifyMap":[{"type":21,"num":3,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 12, 3, true, "m")}},
        {"ConsumeLowPropChoiceTicket",
         [](auto& g, auto r) { g.ConsumeLowPropChoiceTicket(3, "m", r); },
         R"({"modifyMap":[{"type":21,"num":3,"mode":2}],"getType":"m"})",
         {Flow("moneyflow", 12, 3, false, "m")}},
        {"GainHighPropChoiceTicket",
         [](auto& g, auto r) { g.GainHighPropChoiceTicket(3, "m", r); },
         R"({"modifyMap":[{"type":22,"num":3,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 13, 3, true, "m")}},
        {"ConsumeHighPropChoiceTicket",
         [](auto& g, auto r) { g.ConsumeHighPropChoiceTicket(3, "m", r); },
         R"({"modifyMap":[{"type":22,"num":3,"mode":2}],"getType":"m"})",
         {Flow("moneyflow", 13, 3, false, "m")}},
        {"GainSkyDrawTicket",
         [](auto& g, auto r) { g.GainSkyDrawTicket(1, "m", r); },
         R"({"modifyMap":[{"type":23,"num":1,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 15, 1, true, "m")}},
        {"ConsumeSkyDrawTicket",
         [](auto& g, auto r) { g.ConsumeSkyDrawTicket(1, "m", r); },
         R"({"modifyMap":[{"type":23,"num":1,"mode":2}],"getType":"m"})",
         {Flow("moneyflow", 15, 1, false, "m")}},
        {"GainGroundDrawTicket",
         [](auto& g, auto r) { g.GainGroundDrawTicket(1, "m", r); },
         R"({"modifyMap":[{"type":24,"num":1,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 16, 1, true, "m")}},
        {"ConsumeGroundDrawTicket",
         [](auto& g, auto r) { g.ConsumeGroundDrawTicket(1, "m", r); },
         R"({"modifyMap":[{"type":24,"num":1,"mode":2}],"getType":"m"})",
         {Flow("moneyflow", 16, 1, false, "m")}},
        {"GainGiantPoint",
         [](auto& g, auto r) { g.GainGiantPoint(4, "m", r); },
         R"({"modifyMap":[{"type":4,"num":4,"mode":1}],"getType":"m"})",
         {Flow("moneyFlow", 3, 4, true, "m")}},
        {"ConsumeGiantPoint",
         [](auto& g, auto r) { g.ConsumeGiantPoint(4, "m", r); },
         R"({"modifyMap":[{"type":4,"num":4,"mode":2}],"getType":"m"})",
         {Flow("moneyFlow", 3, 4, false, "m")}},
        {"GainArenaPoint",
         [](auto& g, auto r) { g.GainArenaPoint(6, "m", r); },
         R"({"modifyMap":[{"type":3,"num":6,"mode":1}],"getType":"m"})",
         {Flow("moneyFlow", 2, 6, true, "m")}},
        {"ConsumeArenaPoint without giant points still sends (4, 0, 1)",
         [](auto& g, auto r) { g.ConsumeArenaPoint(6, "m", r, 0); },
         R"({"modifyMap":[{"type":3,"num":6,"mode":2},{"type":4,"num":0,"mode":1}],"getType":"m"})",
         {Flow("moneyFlow", 2, 6, false, "m")}},
        {"ConsumeArenaPoint with giant points",
         [](auto& g, auto r) { g.ConsumeArenaPoint(6, "m", r, 9); },
         R"({"modifyMap":[{"type":3,"num":6,"mode":2},{"type":4,"num":9,"mode":1}],"getType":"m"})",
         {Flow("moneyFlow", 2, 6, false, "m"), Flow("moneyFlow", 3, 9, true, "获取伟人点_竞技场商店")}},
        {"GainExpeditionPoint",
         [](auto& g, auto r) { g.GainExpeditionPoint(7, "m", r); },
         R"({"modifyMap":[{"type":2,"num":7,"mode":1}],"getType":"m"})",
         {Expedition(7, true, "m")}},
        {"GainExpeditionPointAndDiamond without diamonds",
         [](auto& g, auto r) { g.GainExpeditionPointAndDiamond(7, 0, "m", r); },
         R"({"modifyMap":[{"type":2,"num":7,"mode":1},{"type":1,"num":0,"mode":1}],"getType":"m"})",
         {Expedition(7, true, "m")}},
        {"GainExpeditionPointAndDiamond",
         [](auto& g, auto r) { g.GainExpeditionPointAndDiamond(7, 3, "m", r); },
         R"({"modifyMap":[{"type":2,"num":7,"mode":1},{"type":1,"num":3,"mode":1}],"getType":"m"})",
         {Expedition(7, true, "m"), Flow("moneyflow", 1, 3, true, "m")}},
        {"ConsumeExpeditionPoint",
         [](auto& g, auto r) { g.ConsumeExpeditionPoint(7, "m", r, 2); },
         R"({"modifyMap":[{"type":2,"num":7,"mode":2},{"type":4,"num":2,"mode":1}],"getType":"m"})",
         {Expedition(7, false, "m"), Flow("moneyFlow", 3, 2, true, "获取伟人点_远征商店")}},
        {"ExpeditionWin",
         [](auto& g, auto r) { g.ExpeditionWin(r, 4); },
         R"({"modifyMap":[{"type":9,"num":1,"mode":1},{"type":2,"num":4,"mode":1}],"getType":"获取远征点_远征胜利"})",
         {Expedition(4, true, "获取远征点_远征胜利")}},
        {"ExpeditionWin without points",
         [](auto& g, auto r) { g.ExpeditionWin(r, 0); },
         R"({"modifyMap":[{"type":9,"num":1,"mode":1},{"type":2,"num":0,"mode":1}],"getType":"获取远征点_远征胜利"})",
         {}},
        {"GainAdTicket of 3 reports 1",
         [](auto& g, auto r) { g.GainAdTicket("m", 3, r); },
         R"({"modifyMap":[{"type":10,"num":3,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 11, 1, true, "m")}},
        {"ConsumeAdTicket",
         [](auto& g, auto r) {
             g.ConsumeAdTicket("m", {{T::Diamond, 2, M::Gain}}, 2, r);
         },
         R"({"modifyMap":[{"type":10,"num":2,"mode":2},{"type":1,"num":2,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 11, 1, false, "m")}},
        {"GainDiamondBag",
         [](auto& g, auto r) { g.GainDiamondBag(2, r); },
         R"({"modifyMap":[{"type":5,"num":2,"mode":1}],"getType":"获得钻石袋"})",
         {}},
        {"ConsumeDiamondBag",
         [](auto& g, auto r) { g.ConsumeDiamondBag(1, r, 20); },
         R"({"modifyMap":[{"type":5,"num":1,"mode":2},{"type":1,"num":20,"mode":1}],"getType":"钻石获取_钻石袋获取"})",
         {Flow("moneyflow", 1, 20, true, "钻石获取_钻石袋获取")}},
        {"ClaimDMReward",
         [](auto& g, auto r) { g.ClaimDMReward(r, 15); },
         R"({"modifyMap":[{"type":8,"num":1,"mode":1},{"type":1,"num":15,"mode":1}],"getType":"钻石获取_每日任务获取"})",
         {Flow("moneyflow", 1, 15, true, "钻石获取_每日任务获取")}},
        {"SingleDraw recorded",
         [](auto& g, auto r) { g.SingleDraw(r, 3, true); },
         R"({"modifyMap":[{"type":11,"num":1,"mode":1},{"type":4,"num":3,"mode":1}],"getType":"单抽卡"})",
         {Flow("moneyFlow", 3, 3, true, "获取伟人点_抽卡转换")}},
        {"SingleDraw unrecorded sends only the giant points, even 0",
         [](auto& g, auto r) { g.SingleDraw(r, 0, false); },
         R"({"modifyMap":[{"type":4,"num":0,"mode":1}],"getType":"单抽卡"})",
         {}},
        {"GainBucket super",
         [](auto& g, auto r) { g.GainBucket(true, "m", r); },
         R"({"modifyMap":[{"type":14,"num":1,"mode":1}],"getType":"m"})",
         {}},
        {"GainBucket common with a count",
         [](auto& g, auto r) { g.GainBucket(false, 4, "m", r); },
         R"({"modifyMap":[{"type":13,"num":4,"mode":1}],"getType":"m"})",
         {}},
        {"ConsumeBucket super",
         [](auto& g, auto r) { g.ConsumeBucket(true, "m", r); },
         R"({"modifyMap":[{"type":14,"num":1,"mode":2}],"getType":"m"})",
         {}},
        {"ConsumeBucket common",
         [](auto& g, auto r) { g.ConsumeBucket(false, "m", r); },
         R"({"modifyMap":[{"type":13,"num":1,"mode":2}],"getType":"m"})",
         {}},
        {"GainAlogyRelic",
         [](auto& g, auto r) { g.GainAlogyRelic(8, "m", r); },
         R"({"modifyMap":[{"type":25,"num":8,"mode":1}],"getType":"m"})",
         {Flow("moneyflow", 17, 8, true, "m")}},
        {"ConsumeAlogyRelic",
         [](auto& g, auto r) { g.ConsumeAlogyRelic(8, "m", r); },
         R"({"modifyMap":[{"type":25,"num":8,"mode":2}],"getType":"m"})",
         {Flow("moneyflow", 17, 8, false, "m")}},
        {"ConsumeIronBlock",
         [](auto& g, auto r) { g.ConsumeIronBlock(r); },
         R"({"modifyMap":[{"type":18,"num":1,"mode":2}],"getType":"看广告获取不足的铁块"})",
         {}},
        {"Research",
         [](auto& g, auto r) { g.Research(2, r); },
         R"({"modifyMap":[{"type":6,"num":2,"mode":1}],"getType":"研究"})",
         {}},
        {"Revolution ordinary",
         [](auto& g, auto r) { g.Revolution(false, r, 0, 1); },
         R"({"modifyMap":[{"type":7,"num":1,"mode":1}],"getType":"普通变革"})",
         {}},
        {"Revolution super reports the per-revolution points",
         [](auto& g, auto r) { g.Revolution(true, r, 30, 2); },
         R"({"modifyMap":[{"type":7,"num":2,"mode":1},{"type":4,"num":60,"mode":1}],"getType":"超级变革"})",
         {Flow("moneyFlow", 3, 30, true, "获取伟人点_超级变革")}},
        {"GainReward",
         [](auto& g, auto r) {
             g.GainReward({{T::Diamond, 1, M::Gain}}, r, "InviteFriend");
         },
         R"({"modifyMap":[{"type":1,"num":1,"mode":1}],"getType":"InviteFriend"})",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Debug::ClearCapture();
        testsupport::AnalyticsLines();  // launched, so the case's events are written
        engine::AnalyticsSdk::ClearLinesForTests();
        Heard heard;
        c.call(Ledger(), Record(heard));
        ASSERT_TRUE(Pump([&] { return !heard.results.empty(); }));
        ASSERT_TRUE(testsupport::Settle());
        EXPECT_EQ(heard.results, std::vector<bool>{true});
        EXPECT_EQ(SentBodies("user/updateUserInfoCountry"), std::vector<std::string>{c.body});
        EXPECT_EQ(Reports(), c.reports);
    }
}

TEST_F(GlobalMgr, ARefusedOperationReportsNothing) {
    GrantAll();
    // More than the 10000 granted: the whole list is refused, its gains included.
    const std::vector<std::function<void(::GlobalMgr&, ::GlobalMgr::Result)>> refused = {
        [](auto& g, auto r) { g.ConsumeGiantPoint(20000, "m", r); },
        [](auto& g, auto r) { g.ConsumeArenaPoint(20000, "m", r, 9); },
        [](auto& g, auto r) { g.ConsumeDiamondBag(20000, r, 5); },
    };
    for (const auto& call : refused) {
        Heard heard;
        call(Ledger(), Record(heard));
        ASSERT_TRUE(Pump([&] { return !heard.results.empty(); }));
        EXPECT_EQ(heard.results, std::vector<bool>{false});
    }
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(Reports(), std::vector<std::string>{});
    EXPECT_EQ(Hits("user/getUserInfoCountry"), 0);
}

}  // namespace
}  // namespace ledgertest

// The ledger end to end: a change goes to the server first, the caller hears of it before the
// read-back, and the read-back overwrites every mirror with the server's values.
#include <gtest/gtest.h>

#include "LedgerFixture.h"
#include "cards/CardData.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/MainMissionData.h"
#include "economy/MissionData.h"
#include "hub/SigninData.h"
#include "military/CrusadeManager.h"
#include "net/DrawActivity.h"
#include "net/MonoExtension.h"
#include "social/ArenaData.h"
#include "support/LedgerChange.h"
#include "ui/TipManager.h"
#include "warmap/WarData.h"

namespace ledgertest {
namespace {

using nlohmann::ordered_json;

// Follows one grant through its three stages: sent, answered, read back. The mirror is checked at
// each stage, because callers rely on the answer arriving while the old value is still in place.
TEST_F(GlobalMgr, AGrantAnswersBeforeTheSyncAndTheSyncThenOverwritesTheMirror) {
    // Deliberately differs from the server's 0. With both at 0, adding 50 locally and copying the
    // server's 50 would look the same; from 7 they give 57 and 50.
    player().diamond = 7;
    Heard heard;
    testsupport::LedgerChange({{UserInfoType::Diamond, 50, UpdateMode::Gain}}, "钻石获取_测试",
                              Record(heard));
    // Checked before any frame is pumped, so this also shows that the callback does not run inside
    // the call itself.
    EXPECT_TRUE(heard.results.empty()) << "nothing is decided before the server answers";
    EXPECT_EQ(player().diamond, 7);

    ASSERT_TRUE(Pump([&] { return !heard.results.empty(); }));
    EXPECT_EQ(heard.results, std::vector<bool>{true});
    // Record notes the mirror's diamonds at the moment the callback runs, which tells the order of
    // answer and read-back even if both were to land within one Pump.
    EXPECT_EQ(heard.diamondAtResult, 7) << "the caller hears true before the sync's reply";
    EXPECT_EQ(player().diamond, 7);

    // The answer alone does not mean the read-back is over; the mirror may be compared with the
    // server only after this.
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(player().diamond, 50) << "the server's value, not 7 + 50";
    EXPECT_EQ(Hits("user/getUserInfoCountry"), 1);
    EXPECT_EQ(ServerInfo()["diamond"], 50);
}

// The spend asks for 11 diamonds against a balance of 10, one too many, and is paired with a gain
// that would be valid alone.
TEST_F(GlobalMgr, ASpendTheServerRefusesChangesNothingAndReportsNothing) {
    Grant({{1, 10}});
    player().diamond = 10;
    // The server holds 0 of these, so a sync that ran by mistake would turn the 3 into 0, and a
    // gain applied locally would make it 8.
    record<CardData>()->giantPoint = 3;
    Heard heard;
    testsupport::LedgerChange(
        {{UserInfoType::Diamond, 11, UpdateMode::Consume}, {UserInfoType::GiantPoint, 5, UpdateMode::Gain}},
        "钻石消耗_浇灌", Record(heard));
    ASSERT_TRUE(Pump([&] { return !heard.results.empty(); }));
    ASSERT_TRUE(testsupport::Settle());

    EXPECT_EQ(heard.results, std::vector<bool>{false});
    EXPECT_EQ(player().diamond, 10);
    EXPECT_EQ(record<CardData>()->giantPoint, 3);
    EXPECT_EQ(Hits("user/getUserInfoCountry"), 0) << "no sync after a refusal";
    EXPECT_TRUE(Tracked().empty());
    EXPECT_EQ(TipManager::Shown().size(), 1u) << "the server's message as a toast";
    ordered_json server = ServerInfo();
    EXPECT_EQ(server["diamond"], 10);
    EXPECT_EQ(server["greatPoint"], 0) << "the whole list is refused, its gain included";
}

// Each mirror starts at 999, above what the server holds, so keeping the larger of two values
// would fail as surely as skipping a field.
TEST_F(GlobalMgr, TheSyncOverwritesEveryMirrorLowerValuesIncluded) {
    // Each type is granted its own number as amount, so two mirrors filled from each other's field
    // show up as swapped numbers.
    Grant({{1, 1},
           {2, 2},
           {3, 3},
           {4, 4},
           {5, 5},
           {6, 6},
           {7, 7},
           {10, 10},
           {11, 11},
           {12, 12},
           {13, 13},
           {14, 14},
           {20, 20},
           {21, 21},
           {22, 22},
           {23, 23},
           {24, 24},
           {25, 25}});
    PlayerData& p = player();
    p.diamond = p.propTicket = p.lowPropChoiceTicket = p.highPropChoiceTicket = p.skyDrawTicket = 999;
    p.groundDrawTicket = p.alogyRelic = p.numberOfDiamonds = p.adTicketCount = 999;
    auto card = record<CardData>();
    auto arena = record<ArenaData>();
    auto mission = record<MissionData>();
    auto signin = record<SigninData>();
    auto war = record<WarData>();
    card->giantPoint = card->singleDrawCount = arena->CompetitivePoints = 999;
    mission->researchCounter = mission->revolutionCounter = 999;
    signin->todaySigninCount = signin->totalSigninCount = war->commonBucketAmount = war->superBucketAmount =
        999;
    // This mirror is reached through the CrusadeManager singleton's save, not through record like
    // the others.
    CrusadeManager::Instance()->crusadeSave->expeditionCoin = 999;
    Ledger().IronBlockCount = 999;

    Heard heard;
    Ledger().SyncUserInfo(Record(heard));
    ASSERT_TRUE(Pump([&] { return !heard.results.empty(); }));
    EXPECT_EQ(heard.results, std::vector<bool>{true});

    struct Case {
        const char* mirror;
        int actual, expected;
    };
    // The values are copied into the table here, after the sync has answered. Type 12 fills two
    // mirrors, today's and the total sign-in count. IronBlockCount's 5 does not come from the type
    // 5 grant, which lands in numberOfDiamonds.
    for (const Case& c : std::vector<Case>{
             {"diamond", p.diamond, 1},
             {"expeditionCoin", CrusadeManager::Instance()->crusadeSave->expeditionCoin, 2},
             {"CompetitivePoints", arena->CompetitivePoints, 3},
             {"giantPoint", card->giantPoint, 4},
             {"numberOfDiamonds", p.numberOfDiamonds, 5},
             {"researchCounter", mission->researchCounter, 6},
             {"revolutionCounter", mission->revolutionCounter, 7},
             {"adTicketCount", p.adTicketCount, 10},
             {"singleDrawCount", card->singleDrawCount, 11},
             {"todaySigninCount", signin->todaySigninCount, 12},
             {"totalSigninCount", signin->totalSigninCount, 12},
             {"commonBucketAmount", war->commonBucketAmount, 13},
             {"superBucketAmount", war->superBucketAmount, 14},
             {"IronBlockCount", Ledger().IronBlockCount, 5},  // the server's daily allowance
             {"propTicket", p.propTicket, 20},
             {"lowPropChoiceTicket", p.lowPropChoiceTicket, 21},
             {"highPropChoiceTicket", p.highPropChoiceTicket, 22},
             {"skyDrawTicket", p.skyDrawTicket, 23},
             {"groundDrawTicket", p.groundDrawTicket, 24},
             {"alogyRelic", p.alogyRelic, 25},
         })
        EXPECT_EQ(c.actual, c.expected) << c.mirror;

    // The records are marked dirty and written at a fixed step of a later frame.
    ASSERT_TRUE(testsupport::Settle());
    // The extra frames give that later step time to run; reading the stored copies sooner could
    // still find the old values.
    Frames(3);
    // One field from each record is enough here, as this part asks whether the record was written,
    // not whether each field was mapped.
    EXPECT_EQ(Stored<CrusadeSaveData>()->expeditionCoin, 2);
    EXPECT_EQ(Stored<::PlayerData>()->diamond, 1);
    EXPECT_EQ(Stored<CardData>()->giantPoint, 4);
    EXPECT_EQ(Stored<ArenaData>()->CompetitivePoints, 3);
    EXPECT_EQ(Stored<MissionData>()->revolutionCounter, 7);
    EXPECT_EQ(Stored<SigninData>()->totalSigninCount, 12);
    EXPECT_EQ(Stored<WarData>()->superBucketAmount, 14);
}

// The three scripted replies are used up in order, one per read, so each read must be answered
// before the next is started.
TEST_F(GlobalMgr, ASyncWithoutDataOrThatFailsChangesNoMirror) {
    // Differs from the server's 0, so a mirror that was reset or synced from real data would be
    // noticed.
    player().diamond = 9;
    Script("user/getUserInfoCountry",
           ordered_json::array({{{"code", 1}},
                                {{"code", 500}, {"message", "busy"}},
                                {{"code", 1}, {"data", {{"diamond", "lots"}, {"greatPoint", 5}}}}}));
    Heard empty, failed, wrongType;
    Ledger().SyncUserInfo(Record(empty));
    ASSERT_TRUE(Pump([&] { return !empty.results.empty(); }));
    EXPECT_EQ(empty.results, std::vector<bool>{true}) << "an empty data part still reports true";
    Ledger().SyncUserInfo(Record(failed));
    ASSERT_TRUE(Pump([&] { return !failed.results.empty(); }));
    EXPECT_EQ(failed.results, std::vector<bool>{false});
    // Counts the empty read and the failed one; a retry would make it 3 and would also use up the
    // reply meant for the last read.
    EXPECT_EQ(Hits("user/getUserInfoCountry"), 2) << "a failed sync is not retried";
    // One field of the wrong type makes the whole body unreadable: no mirror moves, none is zeroed.
    Ledger().SyncUserInfo(Record(wrongType));
    ASSERT_TRUE(Pump([&] { return !wrongType.results.empty(); }));
    // In that reply greatPoint is a valid 5, yet giantPoint must stay 0: the body is taken as a
    // whole or not at all.
    EXPECT_EQ(player().diamond, 9);
    EXPECT_EQ(record<CardData>()->giantPoint, 0);
}

// Shops lower a mirror themselves once their change is accepted, so a read whose reply may hold
// that change must not reach the mirrors before the change's answer, nor undo it after.
TEST_F(GlobalMgr, AReadAnsweredWhileAChangeIsUnansweredWaitsForTheChangesAnswer) {
    struct Case {
        const char* name;
        bool accepted;
        int diamondAfter;
    };
    // Both rounds start from 500 and spend 200. They run against the same server, so the second
    // begins with what the first left behind.
    for (const Case& c : {Case{"accepted", true, 300}, Case{"refused", false, 500}}) {
        SCOPED_TRACE(c.name);
        // Tops the balance up to exactly 500. After the accepted round the server holds 300, so
        // the refused round grants the missing 200.
        Grant({{1, 500 - ServerInfo()["diamond"].get<int>()}});
        player().diamond = 500;
        // The server takes the change at once and answers it late.
        Script("user/updateUserInfoCountry", c.accepted
                                                 ? ordered_json::array({{{"stallMs", 800}}})
                                                 : ordered_json::array({{{"stallMs", 800}, {"code", 500}}}));
        // A value the mirror never takes, so a callback that is not called cannot pass for one
        // that saw 500.
        int diamondAtAnswer = -1;
        testsupport::LedgerChange({{UserInfoType::Diamond, 200, UpdateMode::Consume}}, "钻石消耗_浇灌",
                                  [&](bool ok) {
                                      // Taken before the subtraction below. Had the read already
                                      // reached the mirror it would be 300 here, and the shop's
                                      // own subtraction would then leave 100.
                                      diamondAtAnswer = player().diamond;
                                      if (ok) player().diamond -= 200;  // as a shop does
                                  });
        // The read must go out while the change is applied but unanswered. When accepted, the
        // server's 300 proves that it was applied; a refused change leaves the balance alone, so
        // the request's arrival is all there is to wait for.
        if (c.accepted)
            ASSERT_TRUE(Pump([&] { return ServerInfo()["diamond"] == 300; }));
        else
            ASSERT_TRUE(Pump([&] { return Hits("user/updateUserInfoCountry") > 0; }));
        // The hit counter runs on across rounds, so only the difference is compared.
        const int readsBefore = Hits("user/getUserInfoCountry");
        Heard read;
        Ledger().SyncUserInfo(Record(read));
        ASSERT_TRUE(Pump([&] { return !read.results.empty(); }));
        ASSERT_TRUE(testsupport::Settle());

        EXPECT_EQ(diamondAtAnswer, 500) << "the change's caller sees the mirror from before it";
        EXPECT_EQ(read.results, std::vector<bool>{true});
        // The read's caller must find the final value in place already: 300 after the accepted
        // spend, 500 after the refused one.
        EXPECT_EQ(read.diamondAtResult, c.diamondAfter);
        EXPECT_EQ(player().diamond, c.diamondAfter);
        // Two in both rounds, so the accepted change's own read-back adds no third request.
        EXPECT_EQ(Hits("user/getUserInfoCountry") - readsBefore, 2) << "the read was asked again";
    }
}

// The reverse overlap of the test above: here the read leaves first and the change is made and
// answered while that read is still out.
TEST_F(GlobalMgr, AReadSentBeforeAChangeAndAnsweredAfterItDoesNotUndoIt) {
    Grant({{1, 500}});
    player().diamond = 500;
    // The read is worked out at once and answered late, after the change and its own read.
    Script("user/getUserInfoCountry", ordered_json::array({{{"stallMs", 800}}}));
    Heard read;
    Ledger().SyncUserInfo(Record(read));
    // Waits until the server has the read, so that its reply is worked out from 500. Sending the
    // change earlier could let the read see 300 and prove nothing.
    ASSERT_TRUE(Pump([&] { return Hits("user/getUserInfoCountry") == 1; }));
    Heard change;
    testsupport::LedgerChange({{UserInfoType::Diamond, 200, UpdateMode::Consume}}, "钻石消耗_浇灌",
                              Record(change));
    ASSERT_TRUE(Pump([&] { return !change.results.empty(); }));
    ASSERT_TRUE(Pump([&] { return !read.results.empty(); }));
    ASSERT_TRUE(testsupport::Settle());

    EXPECT_EQ(change.results, std::vector<bool>{true});
    EXPECT_EQ(read.results, std::vector<bool>{true});
    // The stale reply is dropped and the read asked again, so its caller is told only once the
    // mirror holds 300.
    EXPECT_EQ(read.diamondAtResult, 300) << "the late reply held 500";
    EXPECT_EQ(player().diamond, 300);
    EXPECT_EQ(Hits("user/getUserInfoCountry"), 3) << "the late read, the change's own, one asked again";
}

// An empty list is no shortcut: the request goes out with modifyMap as an empty array, the caller
// hears true, and one read-back follows.
TEST_F(GlobalMgr, AnEmptyChangeIsStillSentAndStillSyncs) {
    Heard heard;
    testsupport::LedgerChange({}, "空", Record(heard));
    ASSERT_TRUE(Pump([&] { return !heard.results.empty(); }));
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(heard.results, std::vector<bool>{true});
    EXPECT_EQ(SentBodies("user/updateUserInfoCountry"),
              std::vector<std::string>{R"({"modifyMap":[],"getType":"空"})"});
    EXPECT_EQ(Hits("user/getUserInfoCountry"), 1);
}

// Takes the same route as a labelled change, with both gains in one request, but getType is left
// out of the body entirely instead of being sent empty.
TEST_F(GlobalMgr, TheCheatGrantOmitsTheLabelAndReachesTheMirrors) {
    Heard heard;
    Ledger().GainRewardFromCheat({{UserInfoType::Diamond, 10000, UpdateMode::Gain},
                                  {UserInfoType::ArenaPoint, 10000, UpdateMode::Gain}},
                                 Record(heard));
    ASSERT_TRUE(Pump([&] { return !heard.results.empty(); }));
    // The callback's true comes with the answer; the mirrors checked below are filled by the
    // read-back after it.
    ASSERT_TRUE(testsupport::Settle());
    EXPECT_EQ(heard.results, std::vector<bool>{true});
    EXPECT_EQ(SentBodies("user/updateUserInfoCountry"),
              std::vector<std::string>{
                  R"({"modifyMap":[{"type":1,"num":10000,"mode":1},{"type":3,"num":10000,"mode":1}]})"});
    EXPECT_EQ(player().diamond, 10000);
    EXPECT_EQ(record<ArenaData>()->CompetitivePoints, 10000);
}

// The three paths must answer with the same shape, since one type reads them all.
TEST_F(GlobalMgr, TheDrawActivityPathsAnswerADrawActivity) {
    for (const char* path : {"draw/getDrawActivityInfo", "linkage/draw/getDrawActivityInfo",
                             "halloween/draw/getDrawActivityInfo"}) {
        // Fresh for each path, so an answer to an earlier path cannot satisfy the wait below.
        bool done = false;
        ResponseBody<DrawActivity> got;
        MonoExtension::Get<DrawActivity>(&Ledger(), path, nullptr, [&](const ResponseBody<DrawActivity>& r) {
            got = r;
            done = true;
        });
        ASSERT_TRUE(Pump([&] { return done; })) << path;
        EXPECT_TRUE(got.IsSuccess()) << path;
        EXPECT_GT(got.data.giant.cutdown, 0) << path;
        // The remaining time is in seconds, above 0 and at most one week, 604800.
        EXPECT_LE(got.data.giant.cutdown, 7 * 24 * 3600) << path;
        // An ASSERT and not an EXPECT, because the next line reads element 0, which an empty list
        // does not have.
        ASSERT_FALSE(got.data.giant.list.empty()) << path;
        EXPECT_FALSE(got.data.giant.list[0].id.empty()) << path;
        ASSERT_FALSE(got.data.superGiant.list.empty()) << path;
        EXPECT_GT(got.data.tenworshipPrice, got.data.worshipPrice) << path;
    }
}

}  // namespace
}  // namespace ledgertest

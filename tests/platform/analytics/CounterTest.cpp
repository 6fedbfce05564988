/*
 * Checks which analytics events the game's reporting calls write, with their exact names,
 * properties and order. A table runs the calls with the official server off and then on, to
 * separate gated events from those sent on any server. Further tests cover the game-start
 * component, the campaign stage count and the funnel's serial numbers and times. They share the
 * player record, which some calls read and others change, and the buffer of written lines, which
 * the reading helper empties each time.
 */
#include "platform/Counter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/player/GameTest.h"
#include "platform/ADHelper.h"
#include "platform/CounterHelper.h"
#include "support/AnalyticsLines.h"
#include "tutorial/GuideData.h"
#include "tutorial/GuideType.h"
#include "warmap/WarData.h"

namespace analyticstest {
namespace {

// "event {properties}" of every event tracked since the last call.
std::vector<std::string> CounterTestEvents() {
    // Play-time reports are left out, so that a comparison holds the events of the calls under
    // test alone.
    std::vector<std::string> out;
    for (const auto& e : testsupport::AnalyticsLines())
        if (!testsupport::IsPlayTimeReport(e)) out.push_back(e.eventId + " " + e.data);
    engine::AnalyticsSdk::ClearLinesForTests();
    return out;
}

class Counter : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MakeRoot();
        // These values come back in the table's expected lines. A spend of 5 still reports
        // moneyleft 7, because the diamond event prints the record's balance as it stands and does
        // not subtract. The three noAD values appear as type1 to type3 of noAds.
        record().diamond = 7;
        record().noAD_Type1 = 1;
        record().noAD_Type2 = 2;
        record().noAD_Type3 = 3;
        SaveDataMgr::Instance()->LoadPlayerData<WarData>()->curWarLevel = 4;
        // Throws away whatever the set-up itself wrote, so the first comparison in a test starts
        // from an empty buffer.
        CounterTestEvents();
    }
};

TEST_F(Counter, TheVocabularyGoesThroughTheOfficialServerGateExceptWhereItIsSentDirectly) {
    struct Case {
        const char* operation;
        std::function<void()> call;
        std::vector<std::string> gated;   ///< sent only with useOfficialServer on
        std::vector<std::string> direct;  ///< sent on any server, after the gated ones
    };
    // A row with both lists empty pins silence on either server. Names are matched exactly,
    // including case: diamonds are sent as moneyflow and expedition coins as moneyFlow, so making
    // them uniform would change what is reported. An empty unlock name is replaced by the unlock
    // type.
    const Case cases[] = {
        {"AdButtonClick",
         [] { ::Counter::AdButtonClick("double_income", 2); },
         {R"(quillo_game_button_click {"ad_type":"奖励视频","ad_position":"double_income","ad_position_type":2,"rit_id":"DefaultRewardedVideo"})",
          R"(button_click {"ad_Position":"double_income"})"},
         {}},
        {"OnLevelUp",
         [] { ::Counter::OnLevelUp(LevelUp::soldier, 7, 3, 2, 1); },
         {R"(quillo_game_levelup {"aflevel":3,"beLevel":2,"changeLevel":1,"id":7,"type1":"soldier"})"},
         {}},
        {"StartBattle",
         [] { ::Counter::StartBattle(1, 5, 30); },
         {R"(gt_start_play {"play_type":1,"play_lev":5,"is_continue":1})"},
         {}},
        {"EndBattle",
         [] { ::Counter::EndBattle(1, 5, 30, true); },
         {R"(gt_end_play {"play_type":1,"play_lev":5,"is_continue":1,"result":true,"passed":"no"})"},
         {}},
        {"OnSystemUnlock without a name",
         [] { ::Counter::OnSystemUnlock("arena", ""); },
         {R"(quillo_game_unlock {"unlocktype":"arena","unlockname":"arena"})"},
         {}},
        {"OnSystemUnlock",
         [] { ::Counter::OnSystemUnlock("arena", "竞技场"); },
         {R"(quillo_game_unlock {"unlocktype":"arena","unlockname":"竞技场"})"},
         {}},
        {"OnBucketChange",
         [] { ::Counter::OnBucketChange(1, false, 0, "浇水", true); },
         {R"(props {"props_type":"黄金水桶","actType":"使用","reason":"浇水"})"},
         {}},
        {"a spend of 5 diamonds",
         [] { ::Counter::OnDiamondChange(5, false, "购买"); },
         {R"(moneyflow {"moneytype":1,"addorreduce":0,"mchange":5,"moneyleft":7,"reason":"购买"})"},
         {}},
        {"OnExpeditionCoinChange",
         [] { ::Counter::OnExpeditionCoinChange(9, true, "远征"); },
         {R"(moneyFlow {"type":5,"mchange":9,"add":true,"reason":"远征"})"},
         {}},
        {"button_click",
         [] { CounterHelper::button_click("设置"); },
         {R"(button_click {"button_name":"设置"})"},
         {}},
        {"noAds", [] { CounterHelper::noAds(); }, {R"(noAds {"type1":1,"type2":2,"type3":3})"}, {}},
        {"SendMiracleCounter",
         [] {
             CounterHelper::SendMiracleCounter(3, "奇迹洗炼", {4, 5}, 2, 0);
         },
         {R"(miracle {"miracleId":3,"behaviorType":"奇迹洗炼","behaviorIns":[4,5],"miracleLevel":2,"lockNum":0})"},
         {}},
        {"Login", [] { CounterHelper::Login("p9"); }, {R"(login {"playerId":"p9"})"}, {}},
        {"Guide shown",
         [] { CounterHelper::Guide(GuideType::Guide3, 1, "出现引导"); },
         {R"(guideDetails {"id":3,"des":"战役引导","steps":1,"stepsDes":"出现引导"})"},
         {R"(guide {"version":1,"guide_step":3})"}},
        {"Guide completed",
         [] { CounterHelper::Guide(GuideType::Guide3, 4, "点击出击"); },
         {R"(guideDetails {"id":3,"des":"战役引导","steps":4,"stepsDes":"点击出击"})"},
         {R"(gameguide_complete {"gameguide_step":3})"}},
        {"onEvent",
         [] {
             ::Counter::onEvent("enter_new_age", {{"age_id", 2}});
         },
         {},
         {R"(enter_new_age {"age_id":2})"}},
        {"onEventV3",
         [] {
             ::Counter::onEventV3("quillo_game_show", {{"x", 1}});
         },
         {},
         {}},
        {"sendPageShow of a page not listed", [] { ::Counter::sendPageShow("UI_Main"); }, {}, {}},
        {"silent operations",
         [] {
             ::Counter::AdButtonShow("p", 1);
             ::Counter::ShowGuide(1, "s");
             ::Counter::OnButtonEvent("b", "r", 0.5f);
             ::Counter::OnRankChange(1, 2, 3);
             // The row's six calls share one comparison, so a line from any of them fails it on
             // either server.
             CounterHelper::Register("p");
             CounterHelper::SendTjCounter(4);
         },
         {},
         {}},
    };
    // Both passes use the same record, so the expected text holds only while no call changes a
    // value that a later row or the second pass prints.
    for (bool official : {false, true}) {
        settings().useOfficialServer = official;
        for (const Case& c : cases) {
            c.call();
            // Gated lines are expected first and direct ones after them. For the guide's step 1
            // that means one line (guide) with the server off, and two (guideDetails, then guide)
            // with it on.
            std::vector<std::string> expected = official ? c.gated : std::vector<std::string>{};
            expected.insert(expected.end(), c.direct.begin(), c.direct.end());
            EXPECT_EQ(CounterTestEvents(), expected) << c.operation << (official ? " (official)" : "");
        }
    }
}

TEST_F(Counter, TheComponentReportsGameStartOnceOnAnyServer) {
    // The gate is closed here, so a game_start that arrives must have gone out directly.
    settings().useOfficialServer = false;
    engine::GameObject* go = engine::GameObject::Create("Counter");
    auto* counter = go->AddComponent<::Counter>();
    EXPECT_EQ(::Counter::Instance.get(), counter);
    EXPECT_EQ(counter->startTime, NetTime::Now().ToUnixSeconds());
    // Switching the object off and on again must not report a second start; the comparison below
    // allows exactly one line.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(CounterTestEvents(), std::vector<std::string>{"game_start {}"});
    EXPECT_TRUE(engine::Debug::CaptureContains("上报:  game_start"));
    ::Counter::ResetForTests();
}

TEST_F(Counter, CampaignResultsCountTheStagesInThePlayerRecord) {
    settings().useOfficialServer = true;
    record().acuMapStage = 4;
    // The record is marked clean first, so that the dirty check below can only be met by the
    // change onMapResult makes.
    record().ResetDirty();
    ::Counter::onMapResult(true, 12.5f, "goblin", 3);
    EXPECT_EQ(record().acuMapStage, 5);
    EXPECT_TRUE(record().IsDitty());
    // The stage is counted before the event is built: the record goes from 4 to 5, and acuStage
    // already carries the 5.
    EXPECT_EQ(
        CounterTestEvents(),
        std::vector<std::string>{
            R"(stage {"type_1":"结束战斗","duration":12.5,"enemy_id":"goblin","enemy_level":3,"map":4,"result":true,"acuStage":5})"});
}

TEST_F(Counter, TheFunnelCountsItsEventsAndTheSecondsBetweenThemUntilTheArenaGuide) {
    settings().useOfficialServer = true;
    // The serial number lives in the player record and is raised before it is sent, so starting
    // from 2 the two events carry 3 and 4.
    record().counterCount = 2;
    Seconds(0.5);
    CounterHelper::PlayerDet("开始", "a", "b", "", "", "");
    EXPECT_EQ(record().counterCount, 3);
    Seconds(2.5);
    CounterHelper::PlayerDet("继续", "a", "", "", "", "");
    std::vector<std::string> events = CounterTestEvents();
    // Both entries are indexed below, so a wrong count has to end the test here. The checks then
    // search for parts of the text, since other properties stand before serNum.
    ASSERT_EQ(events.size(), 2u);
    // The first is at least 1 s after the start; the second 2.5 s after the first.
    EXPECT_NE(
        events[0].find(
            R"("serNum":3,"button":"开始","page1":"a","page2":"b","page3":"","page4":"","page5":"","time":1.0})"),
        std::string::npos)
        << events[0];
    EXPECT_NE(events[1].find(R"("serNum":4)"), std::string::npos);
    EXPECT_NE(events[1].find(R"("time":2.5)"), std::string::npos) << events[1];

    // Once the arena guide has been shown, a call neither writes an event nor raises the serial,
    // which stays at 4.
    SaveDataMgr::Instance()->LoadPlayerData<GuideData>()->isArenaGuideShown = true;
    CounterHelper::PlayerDet("x", "", "", "", "", "");
    EXPECT_EQ(record().counterCount, 4);
    EXPECT_TRUE(CounterTestEvents().empty());
}

}  // namespace
}  // namespace analyticstest

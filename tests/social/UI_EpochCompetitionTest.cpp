// The epoch competition screen as the manager opens it: the day's claim button, its day text and
// the steps between days with their dots, the clamp to day 3, the rows with their names, scores
// and bands, the countdown line, a claim through the reward display, and the whole path against
// the devserver's own group. A picture of day 2 when SCREENSHOT_DIR is set.
#include "social/UI_EpochCompetition.h"

#include <gtest/gtest.h>

#include "EpochComFixture.h"
#include "core/TimeUtils.h"
#include "events/passes/UI_ActivityTips.h"
#include "social/Item_ECRank.h"
#include "ui/UI_RewardShow.h"

namespace epochcomtest {

// Drives the real screen through its manager and reads back widget state after each press. Open
// feeds scripted login and list answers, so the first four tests know each score and band in
// advance, while the last test reports scores to the devserver and ranks two accounts there.
// Answers arrive asynchronously, so requests are settled or pumped and frames run before results
// are read. The fixture shares its name with the screen class and hides it inside this namespace,
// which is why the screen is written with a leading :: throughout.
class UI_EpochCompetition : public EpochComFixture {
protected:
    // The screen opened on that day with those states and lists, as a press of the competition
    // button opens it.
    ::UI_EpochCompetition* Open(int curDay, std::vector<int> states, std::vector<int> days) {
        ::EpochComManager& manager = Manager(Bands({1, 3, 10, 50}));
        // One state per day, starting with day 1: 2 is claimed, 1 can be claimed, 0 is not
        // claimable yet. {2, 1, 0} with curDay 2 thus gives a claimed day 1 and an open claim on
        // day 2.
        ScriptLogin(curDay, std::move(states));
        const ordered_json lists = Lists(days, player.id);
        // One list answer for the check before opening, one for the screen's own request.
        Script("epochCompetition/rankList",
               ordered_json::array({{{"code", 1}, {"data", lists}}, {{"code", 1}, {"data", lists}}}));
        manager.OpenEpochCompetitionUI();
        // EXPECT and not ASSERT, because gtest's fatal assertions only compile in functions
        // returning void. A screen that failed to open comes back as null, so callers check the
        // pointer before using it.
        EXPECT_TRUE(testsupport::Settle());
        Frames(1);
        return UIMgr::Instance()->FindUI<::UI_EpochCompetition>();
    }
    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        return text ? text->text() : "<none>";
    }
};

TEST_F(UI_EpochCompetition, DayTwoOffersItsClaimAndStepsBackToTheClaimedDayOne) {
    ::UI_EpochCompetition* screen = Open(2, {2, 1, 0}, {1, 2});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->curDay, 2);
    EXPECT_TRUE(screen->btnDay->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(screen->tvDay), "第2天");
    EXPECT_TRUE(screen->btnPreviousDay->interactable());
    EXPECT_FALSE(screen->redPreviousDay->activeSelf()) << "day 1 is claimed";
    EXPECT_FALSE(screen->btnNextDay->interactable()) << "day 2 is the login's day";
    EXPECT_FALSE(screen->redNextDay->activeSelf());
    // rfind with position 0 is a prefix test; the remaining time after the prefix depends on the
    // clock and is left unchecked.
    EXPECT_EQ(TextOf(screen->tvRest).rfind("距离领取奖励：", 0), 0u) << TextOf(screen->tvRest);

    ASSERT_EQ(screen->ItemActivityRank.size(), 3u);
    Item_ECRank* nameless = screen->ItemActivityRank[0].get();
    EXPECT_EQ(TextOf(nameless->Name), "Playerabcd") << "\"Player\" and four characters of the id";
    EXPECT_EQ(TextOf(nameless->txtScore), "积分:302");
    EXPECT_TRUE(nameless->objReward->activeSelf());
    EXPECT_EQ(TextOf(nameless->tvReward), "x1000");
    Item_ECRank* me = screen->ItemActivityRank[1].get();
    EXPECT_EQ(me->curRank, 2);
    // The bands end at ranks 1, 3, 10 and 50, and a rank takes the first end that is not below it:
    // 2 is past 1 but within 3. Rank 60 is past 50, so its row hides the reward.
    EXPECT_EQ(TextOf(me->tvReward), "x333") << "rank 2 takes the band of rank 3";
    EXPECT_EQ(me->RankIcon->GetComponentInChildren<engine::Text>()->text(), "2");
    EXPECT_FALSE(screen->ItemActivityRank[2]->objReward->activeSelf()) << "rank 60 has no band";
    EXPECT_EQ(TextOf(screen->playerRank->Name), "阿明");
    EXPECT_EQ(TextOf(screen->playerRank->txtScore), "积分:202");
    Shot("UI_EpochCompetition_day2");

    screen->btnPreviousDay->onClick().Invoke();
    EXPECT_EQ(screen->curDay, 1);
    EXPECT_FALSE(screen->btnDay->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(screen->tvDay), "已领取");
    EXPECT_FALSE(screen->btnPreviousDay->interactable());
    EXPECT_TRUE(screen->btnNextDay->interactable());
    EXPECT_TRUE(screen->redNextDay->activeSelf()) << "day 2 can be claimed";
    Frames(1);
    EXPECT_EQ(TextOf(screen->tvRest), "") << "only the login's day counts down";
    // The scripted top score is 300 plus the day, so 301 proves the rows were refilled from day
    // 1's list and are not left over from day 2's 302.
    EXPECT_EQ(TextOf(screen->ItemActivityRank[0]->txtScore), "积分:301");

    // Day 3 has no list yet: the toast, and the screen stays on day 1.
    TipManager::ResetForTests();
    screen->SetUpList(5);
    // Day 5 is clamped to 3 before the check against the two lists, hence "day:3" in the text. The
    // whole toast list is compared, which relies on the reset just before.
    EXPECT_EQ(Toasts(), std::vector<std::string>{"列表错误 day:3 count:2"});
    EXPECT_EQ(screen->curDay, 1);
    EXPECT_EQ(TextOf(screen->tvDay), "已领取");

    screen->btnNextDay->onClick().Invoke();
    EXPECT_EQ(screen->curDay, 2);
}

TEST_F(UI_EpochCompetition, WithListsForDaysOneToThreeALaterDayShowsDayThree) {
    ::UI_EpochCompetition* screen = Open(3, {2, 2, 0}, {1, 2, 3});
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->curDay, 3);
    // Moves off day 3 first; otherwise the clamp of 5 to 3 could not be told from a call that did
    // nothing.
    screen->SetUpList(1);
    screen->SetUpList(5);
    EXPECT_EQ(screen->curDay, 3);
    EXPECT_EQ(TextOf(screen->tvDay), "第3天");
    EXPECT_FALSE(screen->btnDay->gameObject()->activeSelf()) << "day 3 still runs";
    EXPECT_EQ(TextOf(screen->ItemActivityRank[0]->txtScore), "积分:303");
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(UI_EpochCompetition, AClaimShowsTheRewardsAndTheirCloseMarksTheDayClaimed) {
    ::UI_EpochCompetition* screen = Open(2, {1, 0, 0}, {1, 2});
    ASSERT_NE(screen, nullptr);
    screen->btnPreviousDay->onClick().Invoke();
    ASSERT_TRUE(screen->btnDay->gameObject()->activeSelf());
    // The answer has to be scripted before the press that sends the request.
    Script("epochCompetition/claimReward",
           ordered_json::array(
               {{{"code", 1},
                 {"data", {{"reward", {{{"type", "Diamond"}, {"amount", 333}, {"param", ""}}}}}}}}));
    screen->btnDay->onClick().Invoke();
    // Read before anything is pumped, so the button must be disabled by the press itself and not
    // by the answer.
    EXPECT_FALSE(screen->btnDay->interactable()) << "one press claims once";
    ASSERT_TRUE(testsupport::PumpUntil([] { return UIMgr::Instance()->FindUI<UI_RewardShow>() != nullptr; }));
    UI_RewardShow* show = UIMgr::Instance()->FindUI<UI_RewardShow>();
    EXPECT_EQ(show->curRewardList, (std::vector<RewardConfig>{RewardConfig(GameRewardType::Diamond, 333)}));
    // Comparing the full list of bodies proves exactly one request went out, and that it names the
    // day on display, 1, not the login's day 2.
    EXPECT_EQ(testsupport::PostedBodies("epochCompetition/claimReward"),
              std::vector<std::string>{R"({"day":1})"});
    show->OnConfirmBtn();
    Frames(2);
    EXPECT_EQ(screen->curDay, 1);
    EXPECT_FALSE(screen->btnDay->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(screen->tvDay), "已领取");
}

TEST_F(UI_EpochCompetition, TheTipsButtonShowsTheRulesAndCloseDestroysTheScreen) {
    ::UI_EpochCompetition* screen = Open(1, {0, 0, 0}, {1});
    ASSERT_NE(screen, nullptr);
    screen->btnTips->onClick().Invoke();
    Frames(2);
    auto* tips = UIMgr::Instance()->FindUI<UI_ActivityTips>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->tvContent->text().rfind("时代竞赛规则：", 0), 0u);
    // Taken before the press because the raw pointer can't be tested once the screen is gone,
    // whereas the Ref turns false.
    engine::Ref<::UI_EpochCompetition> held(screen);
    screen->closeBtn->onClick().Invoke();
    Frames(1);
    EXPECT_FALSE(held) << "destroyed";
    EXPECT_EQ(UIMgr::Instance()->FindUI<::UI_EpochCompetition>(), nullptr);
}

TEST_F(UI_EpochCompetition, TwoPlayersOfOneDevserverGroupSeeTheirDayRanking) {
    // A fatal failure inside a helper only leaves that helper; the wrapper makes it end this test
    // too.
    ASSERT_NO_FATAL_FAILURE(Enrol());
    // A second account of the same group, with a better day.
    testsupport::DevServerPlayer other = Login("open-epochcom-2");
    const std::string mine = Http::token;
    Http::token = other.token;
    // A missing code defaults to 0 and so fails the comparison with 1.
    ASSERT_EQ(Direct("POST", "epochCompetition/register", {{"name", "对手"}}).value("code", 0), 1);
    ASSERT_EQ(Direct("POST", "epochCompetition/reportScore", {{"score", 500}}).value("code", 0), 1);
    Http::token = mine;

    ::EpochComManager& manager = Manager();
    root->PlayerData->epoch = 3;
    manager.ReportScore(ECType::Rev, 1);   // 30
    manager.ReportScore(ECType::Tech, 2);  // 2 x 15
    // Both reports must reach the server before the screen asks for its list, or the score could
    // fall short of 60.
    ASSERT_TRUE(testsupport::Settle());
    manager.OpenEpochCompetitionUI();
    ASSERT_TRUE(testsupport::Settle());
    ::UI_EpochCompetition* screen = UIMgr::Instance()->FindUI<::UI_EpochCompetition>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->curDay, 1);
    ASSERT_EQ(screen->ItemActivityRank.size(), 2u);
    EXPECT_EQ(TextOf(screen->ItemActivityRank[0]->Name), "对手");
    EXPECT_EQ(TextOf(screen->ItemActivityRank[1]->Name), "阿明");
    // 30 for the Rev report plus 2 x 15 for Tech gives 60, below the rival's 500, which puts this
    // player in the second row.
    EXPECT_EQ(TextOf(screen->playerRank->txtScore), "积分:60");
    EXPECT_EQ(TextOf(screen->playerRank->tvReward), "x300") << "rank 2, the band of rank 3";
    EXPECT_FALSE(screen->btnDay->gameObject()->activeSelf());
}

}  // namespace epochcomtest

// The expedition's result screens against the devserver's ledger: the win screen's panels, points
// and rewards with the win request and its extra, the redraws, the pass step, the lose screen and
// the treasure pop-up's diamond.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExpeditionScreensFixture.h"
#include "battle/BattleManager.h"
#include "cards/AdditionData.h"
#include "economy/MissionData.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionHelper.h"
#include "military/ExpeditionRewardItem.h"
#include "military/Pop_ExpeditionReward.h"
#include "military/UI_Expedition.h"
#include "military/UI_ExpeditionLose.h"
#include "military/UI_ExpeditionWin.h"
#include "platform/ads/AdsFixture.h"

namespace expedition_results_test {

// Base of the result suites: it adds a scripted video host and fresh mission counters to the
// expedition setup, and offers helpers that open the win screen and take a reward.
class ExpeditionResults : public expeditionscreens::ExpeditionScreens {
protected:
    void SetUp() override {
        ExpeditionScreens::SetUp();
        // A skip or fatal failure in the base SetUp() returns from that function only, so without
        // this check the lines below would run on data that may not exist.
        if (IsSkipped() || HasFatalFailure()) return;
        root->MissionData = std::make_shared<MissionData>();
        host = std::make_shared<adstest::ScriptedVideoHost>();
        // Videos now play the steps that a test writes into the host, so their outcome is known in
        // advance.
        Fennick::PlatformManager::Instance()->currentPlatform = host;
        // This flag is how the tests see that the battle was left. It lives in a singleton, so a
        // value from an earlier test would make Exited() true too soon.
        BattleManager::Instance()->underExiting = false;
    }
    void TearDown() override {
        adstest::ResetAdStatics();
        ExpeditionScreens::TearDown();
    }
    // The win screen after level `level` of a bound run of the third epoch.
    ::UI_ExpeditionWin* Win(int level, ExpeditionDifficulty difficulty = ExpeditionDifficulty::Common) {
        // As with the map, the difficulty comes before the bind. The level just won goes into
        // enterLevelIndex, since the win screen is opened without a battle.
        crusade().CurDifficulty(difficulty);
        crusade().BindExpeditionData(3);
        crusade().enterLevelIndex = level;
        auto* win = UIMgr::Instance()->OpenUI<::UI_ExpeditionWin>();
        Frames(1);
        return win;
    }
    // Rows destroyed by a redraw can remain as references that test false; these are skipped.
    static std::vector<::ExpeditionRewardItem*> Rewards(::UI_ExpeditionWin* win) {
        std::vector<::ExpeditionRewardItem*> rows;
        for (const engine::Ref<engine::GameObject>& row : win->tempList)
            if (row) rows.push_back(row->GetComponent<::ExpeditionRewardItem>());
        return rows;
    }
    // Finds a reward that can be taken without a video. Null means that each row asks for one, so
    // callers assert on the result.
    static ::ExpeditionRewardItem* PlainReward(::UI_ExpeditionWin* win) {
        for (::ExpeditionRewardItem* row : Rewards(win))
            if (!row->IsAdReward) return row;
        return nullptr;
    }
    bool Exited() const { return BattleManager::Instance()->underExiting; }
    // Taking a reward sends the win, and the battle is left only after the answer; the result is
    // false if that doesn't happen while pumping.
    bool Take(::ExpeditionRewardItem* row) {
        row->get_btn->onClick().Invoke();
        return testsupport::PumpUntil([&] { return Exited(); });
    }
    // Must run before the win screen opens, as its points text already includes the bonus. It
    // replaces whatever was listed under "43".
    void Bonus(double points) {
        AdditionData bonus;
        bonus.coe = {points};
        bonus.giantId = "g";
        CardManager::Instance()->addition["43"] = {bonus};
    }

    std::shared_ptr<adstest::ScriptedVideoHost> host;
};

class UI_ExpeditionWin : public ExpeditionResults {};
class ExpeditionRewardItem : public ExpeditionResults {};
class UI_ExpeditionLose : public ExpeditionResults {};
class Pop_ExpeditionReward : public ExpeditionResults {};

TEST_F(UI_ExpeditionWin, AFifthLevelShowsNoPointsAndSendsTheWinWithoutExtra) {
    for (int level : {5, 10, 15}) {
        SCOPED_TRACE(level);
        // Each round starts clean: the previous screen is closed, the exit flag cleared and the
        // run unbound, so Win() binds a new one for the next level.
        UIMgr::Instance()->DisposeUI("UI_ExpeditionWin");
        BattleManager::Instance()->underExiting = false;
        Epoch(2);
        ::UI_ExpeditionWin* win = Win(level);
        ASSERT_NE(win, nullptr);
        EXPECT_FALSE(Active(win->expeditionPoint));
        EXPECT_TRUE(Active(win->rewardPanel));
        EXPECT_TRUE(Active(win->noLoss_img)) << "nothing was lost";
        EXPECT_FALSE(Active(win->lossPanel));
        EXPECT_FALSE(Active(win->passLevel_btn));
        ASSERT_EQ(Rewards(win).size(), 3u);
        EXPECT_EQ(::UI_ExpeditionWin::WinExtraPoints(level), 0);
    }
    // The loop leaves the screen of level 15 open, and the reward is taken there.
    const int points = ServerValue("expeditionPoint");
    ::UI_ExpeditionWin* win = Screen<::UI_ExpeditionWin>();
    ::ExpeditionRewardItem* row = PlainReward(win);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Take(row));
    EXPECT_EQ(ServerValue("expeditionPoint"), points);
}

TEST_F(UI_ExpeditionWin, TheSeventhLevelShowsItsPointsWithTheBonusAndTheTakenRewardPaysBoth) {
    // A whole number, so the shown bonus and the paid one are both exactly 5.
    Bonus(5);
    ::UI_ExpeditionWin* win = Win(7);
    ASSERT_NE(win, nullptr);
    const int table = ::ExpeditionHelper::GetExpeditionPointCount(7);
    ASSERT_TRUE(Active(win->expeditionPoint));
    // The bonus stands beside the table value in red and isn't added into it, though the server
    // pays the sum of both.
    EXPECT_EQ(win->expeditionPoint_txt->text(), "+" + std::to_string(table) + "<color=#FF0000>(+5)</color>");
    cardscreens::Shot("UI_ExpeditionWin");
    const int points = ServerValue("expeditionPoint");
    const int missions = root->MissionData->dailyExpeditionWinCounter;
    ::ExpeditionRewardItem* row = PlainReward(win);
    ASSERT_NE(row, nullptr);
    const int gifts = static_cast<int>(run().curGifts.size());
    EXPECT_EQ(run().pendingWinLevel, 7) << "the win is kept until the server takes it";
    ASSERT_TRUE(Take(row));
    EXPECT_EQ(run().pendingWinLevel, 0);
    EXPECT_EQ(ServerValue("expeditionPoint"), points + table + 5);
    EXPECT_EQ(root->MissionData->dailyExpeditionWinCounter, missions + 1);
    EXPECT_GE(static_cast<int>(run().curGifts.size()), gifts) << "the reward is kept or granted";
}

TEST_F(UI_ExpeditionWin, RedrawsAreFreeOnceThenByVideoThenGone) {
    ::UI_ExpeditionWin* win = Win(3);
    ASSERT_NE(win, nullptr);
    auto ad = [&] { return win->refreshReward_btn->transform()->Find("Ad_img")->gameObject()->activeSelf(); };
    EXPECT_TRUE(Active(win->refreshReward_btn));
    EXPECT_FALSE(ad());
    // This reference doesn't keep the row alive; it turns false once the row is destroyed, which
    // tells a real redraw from an unchanged list.
    const engine::Ref<engine::GameObject> first = win->tempList.front();
    win->refreshReward_btn->onClick().Invoke();
    EXPECT_EQ(win->refreshRewardCount, 1);
    EXPECT_FALSE(first) << "the rows were drawn anew";
    EXPECT_EQ(Rewards(win).size(), 3u);
    EXPECT_TRUE(ad()) << "the next redraw asks for a video";

    host->steps = {{2, true, "{}"}, {3, false, ""}};  // closed early
    win->refreshReward_btn->onClick().Invoke();
    // An unfinished video must not use up the redraw: the count stays at 1, the button works again
    // and the mask that blocks input is lifted.
    EXPECT_EQ(win->refreshRewardCount, 1);
    EXPECT_TRUE(win->refreshReward_btn->interactable());
    EXPECT_FALSE(win->mask_img->enabled());

    host->steps = {{2, true, "{}"}, {3, true, ""}};
    win->refreshReward_btn->onClick().Invoke();
    // One free redraw and one by video make two, after which the button is gone.
    EXPECT_EQ(win->refreshRewardCount, 2);
    EXPECT_FALSE(Active(win->refreshReward_btn));
    EXPECT_EQ(Rewards(win).size(), 3u);
}

TEST_F(UI_ExpeditionWin, TheLastLevelOffersThePassStepWhichSendsTheWin) {
    // This is the player's own epoch; Win() still binds the run to the third.
    Epoch(6);
    root->MissionData->getDiffExpeditionTargetEpoch();
    ::UI_ExpeditionWin* win = Win(20, ExpeditionDifficulty::Difficult);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(Active(win->passLevel_btn));
    EXPECT_TRUE(Active(win->passAllLevel_img));
    EXPECT_FALSE(Active(win->rewardPanel));
    EXPECT_FALSE(Active(win->lossPanel));
    EXPECT_FALSE(Active(win->noLoss_img));
    EXPECT_FALSE(Active(win->expeditionPoint));
    const int points = ServerValue("expeditionPoint");
    // There is no reward row to take at the last level, so this button is what sends the win and
    // leaves the battle.
    win->passLevel_btn->onClick().Invoke();
    // Checked before any pumping, so the mask has to go up within the click itself; a second click
    // can't send the win twice.
    EXPECT_TRUE(win->mask_img->enabled()) << "input waits for the server";
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Exited(); }));
    EXPECT_EQ(ServerValue("expeditionPoint"), points) << "no extra points";
    EXPECT_EQ(run().pendingWinLevel, 0);
}

TEST_F(UI_ExpeditionWin, AWinLeftOnItsScreenBySomeRestartIsSentWhenTheMapShowsNext) {
    Bonus(5);
    // No reward is taken, so the win stays pending in the run's save.
    ASSERT_NE(Win(7), nullptr);
    const int table = ::ExpeditionHelper::GetExpeditionPointCount(7);
    const int points = ServerValue("expeditionPoint");
    const int missions = root->MissionData->dailyExpeditionWinCounter;
    // The game ends on the win screen; a new start has only the saved run.
    UIMgr::Instance()->DisposeUI("UI_ExpeditionWin");
    ::CrusadeManager::ResetForTests();
    ::CrusadeManager::Instance()->LoadCrusade();
    // The manager was rebuilt just above, so the 7 can only have come from the saved run.
    ASSERT_EQ(run().pendingWinLevel, 7);
    ASSERT_NE(UIMgr::Instance()->OpenUI<::UI_Expedition>(), nullptr);
    // Opening the map is enough to send the win; the pending level falls to 0 once that is done.
    ASSERT_TRUE(testsupport::PumpUntil([&] { return run().pendingWinLevel == 0; }));
    EXPECT_EQ(ServerValue("expeditionPoint"), points + table + 5) << "the level's points and bonus";
    EXPECT_EQ(root->MissionData->dailyExpeditionWinCounter, missions + 1);

    UIMgr::Instance()->DisposeUI("UI_Expedition");
    ASSERT_NE(UIMgr::Instance()->OpenUI<::UI_Expedition>(), nullptr);
    // A few frames give a repeated request the chance to show up in the ledger before the totals
    // are compared again.
    Frames(5);
    EXPECT_EQ(ServerValue("expeditionPoint"), points + table + 5) << "sent once";
    EXPECT_EQ(root->MissionData->dailyExpeditionWinCounter, missions + 1);
}

TEST_F(ExpeditionRewardItem, ACancelledAdRewardKeepsTheRowsAndTheBattle) {
    ::UI_ExpeditionWin* win = Win(3);
    ASSERT_NE(win, nullptr);
    ::ExpeditionRewardItem* row = Rewards(win).front();
    // Set by hand, so the test doesn't depend on which rows were drawn as video rewards.
    row->IsAdReward = true;
    host->steps = {{2, true, "{}"}, {3, false, ""}};
    // Invoked directly, because Take() waits for an exit that must not come here.
    row->get_btn->onClick().Invoke();
    EXPECT_TRUE(row->get_btn->interactable());
    EXPECT_FALSE(win->mask_img->enabled());
    EXPECT_FALSE(Exited());
    EXPECT_EQ(Rewards(win).size(), 3u);
}

TEST_F(UI_ExpeditionLose, TheLossRowsAndTheLineOfTheDecidingSoldiers) {
    crusade().BindExpeditionData(3);
    // The group needs a soldier assigned to it before losses can be booked against it; the first
    // one of the run is used.
    crusade().soldierBattle[SoldierGroupType::Near] = run().useSoldiers.front().soldierIDs.front();
    crusade().ReduceSoldiers(SoldierGroupType::Near, 2);
    BattleManager::Instance()->pcSpecialSoldierCount = 0;
    auto* lose = UIMgr::Instance()->OpenUI<::UI_ExpeditionLose>();
    ASSERT_NE(lose, nullptr);
    Frames(1);
    EXPECT_TRUE(Active(lose->specialLose_txt));
    int rows = 0;
    // Adds 1 for each active child, so inactive ones don't count. The one visible row is the child
    // at index 1, which is read below.
    for (engine::Transform* child : lose->lossContent->children()) rows += child->gameObject()->activeSelf();
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(ChildText(lose->lossContent->GetChild(1), "lossCount_txt"), "-2");
    cardscreens::Shot("UI_ExpeditionLose");
    // The line shows at 0 and hides at 3; Refresh() reads the count again without reopening the
    // screen.
    BattleManager::Instance()->pcSpecialSoldierCount = 3;
    lose->Refresh();
    EXPECT_FALSE(Active(lose->specialLose_txt));
    lose->quit_btn->onClick().Invoke();
    // True straight after the click: unlike a win, leaving after a loss waits for no pumping.
    EXPECT_TRUE(Exited());
}

TEST_F(Pop_ExpeditionReward, TheDiamondShowsOnlyForTheLastTreasureOfTheDifficultRun) {
    auto* map = UIMgr::Instance()->OpenUI<::UI_Expedition>();
    ASSERT_NE(map, nullptr);
    ::Pop_ExpeditionReward* popup = map->rewardPopups.get();
    // The index counts from 0, so 19 is the treasure of level 20 and 14 that of level 15. The
    // three cases show that the last treasure and difficulty 2 are both needed.
    struct Case {
        int index;
        int difficulty;
        bool diamond;
    };
    for (const Case& c : {Case{19, 2, true}, Case{19, 1, false}, Case{14, 2, false}}) {
        SCOPED_TRACE(c.index);
        // Written straight into the run, as Refresh() reads the difficulty anew on each call and
        // no new bind is needed.
        run().curDifficulty = c.difficulty;
        popup->Refresh(c.index);
        // The objects' own flags are read, because the pop-up was never opened by a click and may
        // itself be hidden.
        EXPECT_EQ(popup->imgDiamond->gameObject()->activeSelf(), c.diamond);
        EXPECT_EQ(popup->tvDiamond->gameObject()->activeSelf(), c.diamond);
    }
}

}  // namespace expedition_results_test

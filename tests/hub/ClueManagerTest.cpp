// The clue goals on the main screen's panel: a goal reached out of turn waits for those before
// it, the counted goals show their progress, a claim moves the panel on, a repeated report
// changes nothing, and with every goal reached and claimed the panel is gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boot/AssetsLoadConfig.h"
#include "cards/CardData.h"
#include "core/EnumExtension.h"
#include "data/ConfigManager.h"
#include "data/player/GameTest.h"
#include "economy/GameManager.h"
#include "economy/UI_Object.h"
#include "engine/render/ScreenTestSupport.h"
#include "hub/ClueData.h"
#include "hub/ClueManager.h"
#include "hub/UI_Main.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "social/ArenaData.h"
#include "support/MainScreenTest.h"
#include "ui/UIMgr.h"

namespace clue_manager_test {

// Drives the clue goals through the real main screen and reads the result back as a player sees
// it: the panel's text, whether it is shown, and whether its reward button can be pressed.
// Progress arrives either through the manager's reports or as direct writes to the record the root
// holds; after a direct write a test has the panel redrawn before reading it. The fixture shares
// its name with the manager it tests, so the manager is reached with a leading :: throughout.
class ClueManager : public uitest::MainScreenTest {
protected:
    void SetUp() override {
        SetUpRoot();
        ::ClueManager::ResetForTests();
        // Both records must exist before the screen opens, because opening it fills the clue
        // record: the first test finds all the goals without adding one itself.
        root->ClueData = std::make_shared<::ClueData>();
        root->CardData = std::make_shared<::CardData>();
        OpenMain();
        // A fatal assertion inside OpenMain only leaves OpenMain, so the check is repeated here
        // before frames run on a missing screen.
        if (HasFatalFailure()) return;
        Frames(2);
    }
    void TearDown() override {
        ::AssetsLoadConfig::ResetForTests();
        ::ClueManager::ResetForTests();
        MainScreenTest::TearDown();
    }
    ::ClueManager& clues() { return *::ClueManager::Instance(); }
    ::ClueData& record() { return *root->ClueData; }
    // The record is keyed by the enum's description text, not by its number.
    static std::string Key(ClueType clue) { return EnumExtension::ToDescription(clue); }
    std::string PanelText() { return main->clue_txt->text(); }
    bool PanelShown() { return main->clueFrame->activeSelf(); }
    // A visible but disabled button does not count as claimable, nor does an enabled one that is
    // hidden.
    bool Claimable() {
        return main->clueRewardBtn->gameObject()->activeSelf() && main->clueRewardBtn->interactable();
    }
    // Every goal before `upTo` reached and claimed.
    void DoneBefore(ClueType upTo) {
        // The bound is exclusive: upTo itself stays untouched and becomes the current goal,
        // provided it is not already reached and claimed.
        for (int p = 0; p < static_cast<int>(upTo); ++p) {
            record().clueState[Key(static_cast<ClueType>(p))] = true;
            // False means the reward has been taken; true means it is still waiting to be claimed.
            record().clueRewardState[Key(static_cast<ClueType>(p))] = false;
        }
        // The maps were written past ReachCondition, so the panel is redrawn by hand.
        clues().ShowClue();
    }
};

TEST_F(ClueManager, TheMainScreenAddsEveryGoalInOrderAndShowsTheFirst) {
    ASSERT_EQ(record().clueState.size(), 16u);
    int p = 0;
    // The map iterates in insertion order, so counting p up along with it checks the order in
    // which the goals were added.
    for (const auto& [key, reached] : record().clueState) {
        EXPECT_EQ(key, Key(static_cast<ClueType>(p++)));
        EXPECT_FALSE(reached);
    }
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(PanelText(), "当前目标：解锁农业");
    EXPECT_FALSE(main->clueRewardBtn->gameObject()->activeSelf());
    EXPECT_EQ(main->clueRewardBtn_tex->text(), "+10Min");
}

TEST_F(ClueManager, AGoalReachedOutOfTurnWaitsForTheGoalsBeforeIt) {
    clues().ReachCondition(ClueType::PlayTenArena, true);
    EXPECT_TRUE(clues().IsReached(ClueType::PlayTenArena));
    EXPECT_EQ(clues().CurrentClue(), ClueType::Unlock2);
    EXPECT_FALSE(Claimable());
    clues().ReachCondition(ClueType::Unlock2, true);
    EXPECT_EQ(PanelText(), "当前目标：解锁农业");
    ASSERT_TRUE(Claimable());
    const BigNumber before = root->curPower;
    Click(main->clueRewardBtn->gameObject());
    EXPECT_FALSE(clues().GetClueRewardState(ClueType::Unlock2));
    EXPECT_EQ(clues().CurrentClue(), ClueType::Unlock3);
    EXPECT_EQ(PanelText(), "当前目标：解锁工业");
    EXPECT_FALSE(main->clueRewardBtn->gameObject()->activeSelf());
    // Only a drop would fail here: the reward may leave the power equal, so no strict rise is
    // demanded.
    EXPECT_GE(root->curPower, before);
    // The arena goal takes the panel once the goals before it are done, claimable at once.
    DoneBefore(ClueType::PlayTenArena);
    EXPECT_EQ(clues().CurrentClue(), ClueType::PlayTenArena);
    EXPECT_TRUE(Claimable());
    // rfind with position 0 is a starts-with test; the count after the bracket is left to the
    // checks below.
    EXPECT_EQ(PanelText().rfind("当前目标：进行10场竞技场战斗<color=red>(", 0), 0u) << PanelText();
    if (!root->ArenaData) root->ArenaData = std::make_shared<ArenaData>();
    root->ArenaData->gameCount = 4;
    clues().ShowClue();
    EXPECT_NE(PanelText().find("(4/10)"), std::string::npos) << "the fights so far: " << PanelText();
    root->ArenaData->gameCount = 13;
    clues().ShowClue();
    EXPECT_NE(PanelText().find("(10/10)"), std::string::npos) << "never past the target: " << PanelText();
}

TEST_F(ClueManager, ARepeatedReportChangesNothing) {
    clues().ReachCondition(ClueType::Unlock2, true);
    main->OnClueRewardBtnDown();
    ASSERT_EQ(clues().CurrentClue(), ClueType::Unlock3);
    // Both maps are copied by value. References would compare the record with itself and pass
    // whatever the second report did.
    const engine::OrderedMap<std::string, bool> state = record().clueState;
    const engine::OrderedMap<std::string, bool> rewards = record().clueRewardState;
    clues().ReachCondition(ClueType::Unlock2, true);
    EXPECT_EQ(record().clueState, state);
    EXPECT_EQ(record().clueRewardState, rewards) << "a claimed reward stays claimed";
    EXPECT_EQ(clues().CurrentClue(), ClueType::Unlock3);
}

TEST_F(ClueManager, AReportBeforeTheGoalsExistIsDroppedExceptTheBinding) {
    // An empty map is the state before the goals have been added.
    record().clueState.clear();
    clues().ReachCondition(ClueType::Unlock3, true);
    EXPECT_TRUE(record().clueState.empty()) << "dropped";
    // The goal reads as reached although false is passed, so the second argument is not the
    // reached value.
    clues().ReachCondition(ClueType::BindAccount, false);
    EXPECT_TRUE(clues().IsReached(ClueType::BindAccount));
    // Only the missing goals are added: one kept plus fifteen new ones make sixteen.
    clues().InitClueState();
    ASSERT_EQ(record().clueState.size(), 16u);
    EXPECT_EQ(record().clueState.begin()->first, Key(ClueType::BindAccount)) << "kept where it was added";
    // The goals still follow their own order on the panel.
    clues().ShowClue();
    EXPECT_EQ(clues().CurrentClue(), ClueType::Unlock2);
    EXPECT_EQ(PanelText(), "当前目标：解锁农业");
    EXPECT_FALSE(Claimable());
}

TEST_F(ClueManager, NineteenStarsShowNineteenOfTwentyAndOneMoreReachesTheGoal) {
    // The goal has to be the current one, or the panel would show another goal's text instead of
    // its count.
    DoneBefore(ClueType::GiantUpgrade20);
    root->CardData->giantStar = {{"1", 10}, {"2", 11}};  // both start at star 1: 9 + 10
    clues().CheckGiantUpgradeClue(true);
    EXPECT_FALSE(clues().IsReached(ClueType::GiantUpgrade20));
    EXPECT_EQ(PanelText(), "当前目标：伟Tindel升级20次<color=red>(19/20)</color>");
    EXPECT_FALSE(Claimable());
    // Star 14 is 13 upgrades, so the total is 9 + 13 = 22, which the panel must show as 20.
    root->CardData->giantStar["2"] = 14;
    clues().CheckGiantUpgradeClue(true);
    EXPECT_TRUE(clues().IsReached(ClueType::GiantUpgrade20));
    EXPECT_EQ(PanelText(), "当前目标：伟Tindel升级20次<color=red>(20/20)</color>") << "capped at the target";
    EXPECT_TRUE(Claimable());
    Shot("UI_Main_clue");
}

TEST_F(ClueManager, AllGoalsReachedAndClaimedHideThePanel) {
    DoneBefore(ClueType::GiantUpgrade20);
    clues().ReachCondition(ClueType::GiantUpgrade20, true);
    ASSERT_TRUE(Claimable());
    main->OnClueRewardBtnDown();
    EXPECT_FALSE(PanelShown());
    main->RefreshUI();
    EXPECT_FALSE(PanelShown()) << "for good";
    // An epoch button hides the panel for the rest of the run, goals keep following.
    record().clueRewardState[Key(ClueType::GiantUpgrade20)] = true;
    main->canShowClue = false;
    clues().ShowClue();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(clues().CurrentClue(), ClueType::GiantUpgrade20);
}

}  // namespace clue_manager_test

// The soft finger hints over the real main screen and Develop list: which hint runs when, where
// its finger lands, when it ends, and that the finished states go out with the next save.
#include "tutorial/SoftGuideManager.h"

#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "economy/UI_Object.h"
#include "engine/ui/Button.h"
#include "hub/UI_Main.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"

namespace soft_guide_manager_test {

// The fixture bears the name of the manager it tests, so inside this namespace the plain name
// means the fixture and the manager has to be written with a leading `::`. The tests change the
// record's levels, coins and guide index directly, let frames run, then read which hint is current
// and how many fingers are on screen.
class SoftGuideManager : public tutorialtest::TutorialTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates `root` and the config that the lines
        // below write to.
        TutorialTest::SetUp();
        ::MilitaryManager::ResetForTests();
        ::SoftGuideManager::Close();
        settings().useGuide = false;  // the forced guides stay shut; only the record's index counts
        root->MilitaryData = std::make_shared<::MilitaryData>();
        root->ReadPowerFromRecord();
        root->RebuildEconomy();
        root->ReCalculatePower();
    }
    void TearDown() override {
        ::SoftGuideManager::Close();
        ::MilitaryManager::ResetForTests();
        // The base tear-down puts `useGuide` back to the value it saved, so the false set above
        // does not reach the next test.
        TutorialTest::TearDown();
    }
    // The main screen with its Develop page open, as the game starts.
    void OpenMain() {
        ::MilitaryManager::Instance()->Init();
        main = UIMgr::Instance()->OpenUI<::UI_Main>();
        // ASSERT macros return from the function they stand in, which is why this helper returns
        // void.
        ASSERT_NE(main, nullptr);
        main->OnDevelopButtonDown();
        Frames(2);
        list = UIMgr::Instance()->FindUI<::UI_Object>();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->SetupFinished);
    }
    ::SoftGuideManager& soft() { return *::SoftGuideManager::Instance(); }
    // Ids start at 1 and the vector at 0, so `level(2)` is `objectLevel[1]`. It returns a
    // reference, so a test's assignment changes the record itself.
    int& level(int id) { return root->PlayerData->objectLevel[static_cast<size_t>(id - 1)]; }
    engine::Transform* upgradeButton(int id) {
        return list->itemList[static_cast<size_t>(id - 1)]->btnUpgrade->transform();
    }
    // Every soft finger on screen.
    int Fingers() {
        int n = 0;
        // `rfind` from position 0 can match only at the start, so a name with more text after the
        // prefix still counts. Destroyed and hidden fingers are left out.
        for (engine::GameObject* go : engine::detail::AllGameObjects())
            if (!go->IsDestroyed() && go->activeInHierarchy() && go->name().rfind("SoftGuideFinger", 0) == 0)
                ++n;
        return n;
    }
    // With no hint running this gives an empty string instead of null, so the string comparisons
    // can also check for "none".
    const char* Current() { return soft().CurrentGuide ? soft().CurrentGuide->ClassName().c_str() : ""; }

    ::UI_Main* main = nullptr;
    ::UI_Object* list = nullptr;
};

TEST_F(SoftGuideManager, NoHintBeforeTheFirstForcedGuideEnds) {
    OpenMain();
    // Two seconds outlast the one-second wait, so a finger missing here is not merely one still to
    // come.
    Seconds(2);
    EXPECT_STREQ(Current(), "");
    EXPECT_EQ(Fingers(), 0);
    EXPECT_FALSE(soft().IsAllFinished());
}

TEST_F(SoftGuideManager, TheSecondIndustryFingerComesAfterASecondAndGoesAtItsGoal) {
    guide().guideIndex = 1;
    OpenMain();
    EXPECT_STREQ(Current(), "SoftGuide_ClickIndustry2");
    Seconds(0.8);
    EXPECT_EQ(Fingers(), 0) << "a fresh hint waits a second";
    Seconds(0.4);
    ASSERT_EQ(Fingers(), 1);
    ASSERT_NE(soft().CurrentGuide->finger, nullptr);
    EXPECT_EQ(soft().CurrentGuide->finger->transform()->parent(), upgradeButton(2));
    Shot("SoftGuideFinger");

    struct Case {
        const char* name;
        int level2, level3;
    };
    // Either level alone reaches the goal: industry 2 at 5 with industry 3 locked, or industry 3
    // at 1 with industry 2 still at 1.
    for (Case c : {Case{"industry 2 at level 5", 5, 0}, Case{"industry 3 unlocked", 1, 1}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from an undecided hint. The stored state, the current hint, the
        // all-finished flag, the finger and its wait are all put back, since a hint already
        // decided would not run again.
        guide().softGuideStateDict.clear();
        soft().CurrentGuide = nullptr;
        soft().isAllFinish = false;
        soft().softGuideList[0]->DestroyFinger();
        soft().softGuideList[0]->isFingerShow = false;
        soft().softGuideList[0]->waitTime = SoftGuideBase::kWaitSeconds;
        level(2) = 1;
        level(3) = 0;
        root->curPower = BigNumber(0);
        soft().CheckGuide();
        ASSERT_STREQ(Current(), "SoftGuide_ClickIndustry2");
        Seconds(1.2);
        ASSERT_EQ(Fingers(), 1);
        level(2) = c.level2;
        level(3) = c.level3;
        Frames(2);
        EXPECT_EQ(Fingers(), 0);
        // `at` throws on a missing key, so this also proves that the state was written.
        EXPECT_TRUE(guide().softGuideStateDict.at("SoftGuide_ClickIndustry2"));
        EXPECT_STREQ(Current(), "") << "no coins for industry 3, and index 1 starts nothing else";
    }
}

TEST_F(SoftGuideManager, AGoalReachedDuringTheWaitEndsTheHintWithoutAFinger) {
    guide().guideIndex = 1;
    OpenMain();
    // Half of the wait has passed when the goal is reached. The check comes at 1.5 seconds, after
    // the finger would have appeared.
    Seconds(0.5);
    level(2) = 5;
    Seconds(1);
    EXPECT_EQ(Fingers(), 0);
    EXPECT_TRUE(guide().softGuideStateDict.at("SoftGuide_ClickIndustry2"));
}

TEST_F(SoftGuideManager, TheDevelopHintShowsOnlyOnAnotherPageAndEndsWhenDevelopOpens) {
    guide().guideIndex = 2;
    level(2) = 5;
    level(3) = 12;  // the industry-3 hints are done
    OpenMain();
    Seconds(2);
    EXPECT_STREQ(Current(), "") << "Develop is the open page";
    EXPECT_EQ(Fingers(), 0);

    main->OnResearchButtonDown();
    Frames(2);
    EXPECT_STREQ(Current(), "SoftGuide_ClickDev_1");
    Seconds(1.2);
    ASSERT_EQ(Fingers(), 1);
    engine::GameObject* finger = soft().CurrentGuide->finger.get();
    engine::Transform* button = main->Bar_Develop->transform();
    // The finger hangs two levels above the button, not on it, so its place is checked by
    // position, within 1 unit on each axis.
    EXPECT_EQ(finger->transform()->parent(), button->parent()->parent());
    EXPECT_NEAR(finger->transform()->position().x, button->position().x, 1);
    EXPECT_NEAR(finger->transform()->position().y, button->position().y, 1);

    main->OnDevelopButtonDown();
    Frames(2);
    EXPECT_EQ(Fingers(), 0);
    EXPECT_TRUE(guide().softGuideStateDict.at("SoftGuide_ClickDev_1"));
}

TEST_F(SoftGuideManager, TheFourthIndustryHintNeedsAllItsConditionsAtOnce) {
    guide().guideIndex = 2;
    level(2) = 5;
    level(3) = 12;
    OpenMain();
    // The table starts at 0, so entry 3 belongs to industry 4.
    const BigNumber cost = (*tables->ObjectCaps)[3].getUpgradePower_New(0);
    root->curPower = BigNumber(0);
    Frames(2);
    EXPECT_STREQ(Current(), "") << "too few coins, even on the Develop page";

    root->curPower = cost;
    guide().guideIndex = 1;
    Frames(2);
    EXPECT_STRNE(Current(), "SoftGuide_ClickIndustry4") << "index below 2";
    // Whatever hint started meanwhile is dropped, so the next condition is judged with none
    // running.
    soft().CurrentGuide = nullptr;
    guide().guideIndex = 2;
    main->OnResearchButtonDown();
    Frames(2);
    EXPECT_STRNE(Current(), "SoftGuide_ClickIndustry4") << "another page is open";
    soft().CurrentGuide = nullptr;
    // The Develop hint could run on the Research page. Marking it done keeps it from standing in
    // for the fourth industry's hint.
    guide().softGuideStateDict["SoftGuide_ClickDev_1"] = true;
    main->OnDevelopButtonDown();
    Frames(2);
    ASSERT_STREQ(Current(), "SoftGuide_ClickIndustry4");
    list = UIMgr::Instance()->FindUI<::UI_Object>();
    Seconds(1.2);
    ASSERT_EQ(Fingers(), 1);
    EXPECT_EQ(soft().CurrentGuide->finger->transform()->parent(), upgradeButton(4));
    level(4) = 1;
    Frames(2);
    EXPECT_EQ(Fingers(), 0);
}

TEST_F(SoftGuideManager, AThreeEntryIndustryTableMakesTheCoinTestFalse) {
    guide().guideIndex = 2;
    level(2) = 5;
    level(3) = 12;
    OpenMain();
    // The balance is huge, so a false answer comes from the table's length and not from the price:
    // id 4 needs entry 3, which is gone, while id 3 still finds entry 2.
    root->curPower = BigNumber(1, 300);
    tables->ObjectCaps->resize(3);
    SoftGuide_ClickIndustry4 hint;
    EXPECT_FALSE(hint.NeedShow());
    EXPECT_FALSE(SoftGuideFacts::CanAffordUnlock(4));
    EXPECT_TRUE(SoftGuideFacts::CanAffordUnlock(3));
}

TEST_F(SoftGuideManager, AStateIsDecidedOnceAndGoesOutWithTheNextSave) {
    guide().guideIndex = 3;
    level(3) = 12;
    level(4) = 1;
    auto& states = guide().softGuideStateDict;
    EXPECT_TRUE(soft().IsAllFinished()) << "every goal was already reached";
    EXPECT_EQ(states.size(), 5u);
    EXPECT_TRUE(guide().IsDitty());

    // Decided: a later change of the facts does not reopen a hint.
    level(4) = 0;
    // With index 2 and industry 4 locked again the hint could be due, so only the stored state
    // keeps it finished.
    guide().guideIndex = 2;
    SoftGuide_ClickIndustry4* fourth = nullptr;
    for (auto& g : soft().softGuideList)
        if (auto* f = dynamic_cast<SoftGuide_ClickIndustry4*>(g.get())) fourth = f;
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(soft().IsGuideFinish(*fourth));

    // One state is reopened by hand so that finishing the current hint has something to change
    // before the save.
    states["SoftGuide_ClickIndustry3"] = false;
    soft().CurrentGuide = soft().softGuideList[1].get();
    soft().FinishCurrentGuide();
    // `Stored` replaces the root's guide record with a newly loaded one. `states` still refers to
    // the earlier record, so the checks below read `stored`.
    auto stored = Stored();
    EXPECT_EQ(stored->softGuideStateDict.size(), 5u);
    EXPECT_TRUE(stored->softGuideStateDict.at("SoftGuide_ClickIndustry3"));
}

}  // namespace soft_guide_manager_test

// The guide manager: conditions recorded once and saved, the unlock conditions, the refusals and
// the open of ShowGuide, and NextGuide's walk through the order with the out-of-turn guides.
#include "tutorial/GuideManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "engine/ui/RectTransform.h"
#include "support/AnalyticsLines.h"
#include "tutorial/UI_GuideBase.h"

namespace guide_manager_test {

using tutorialtest::TutorialTest;

// The fixture takes the name of the class under test, so inside this namespace the real manager
// has to be written ::GuideManager, as the static calls below do.
class GuideManager : public TutorialTest {
protected:
    // The event ids of the conversion lines, in the order the helper returns them; empty when none
    // was reported.
    std::vector<std::string> Conversions() {
        std::vector<std::string> out;
        for (const auto& line : testsupport::AnalyticsLines("conversion")) out.push_back(line.eventId);
        return out;
    }
    // Uses find, because operator[] would add an empty entry for a screen that was never opened. A
    // cached screen counts as open only while it is alive and active in the hierarchy.
    bool GuideOpen(const std::string& key) {
        auto it = UIMgr::Instance()->UICaches.find(key);
        return it != UIMgr::Instance()->UICaches.end() && it->second &&
               it->second->gameObject()->activeInHierarchy();
    }
};

TEST_F(GuideManager, TheSameConditionTwiceIsRecordedAndSavedOnce) {
    EXPECT_TRUE(guides()->ReachCondition(GuideCondition::FirstFinishBattle));
    EXPECT_EQ(Stored()->conditionList, (std::vector<std::string>{"None", "FirstFinishBattle"}));

    // A change nobody saved shows whether the second report saves.
    guide().unlockCount = 5;
    // False means the condition was already in the list.
    EXPECT_FALSE(guides()->ReachCondition(GuideCondition::FirstFinishBattle));
    EXPECT_EQ(guide().conditionList, (std::vector<std::string>{"None", "FirstFinishBattle"}));
    std::shared_ptr<::GuideData> stored = Stored();
    EXPECT_EQ(stored->conditionList, (std::vector<std::string>{"None", "FirstFinishBattle"}));
    // The first report saved the default 1. The 5 exists only in memory, so finding it here would
    // mean that the second report wrote the record again.
    EXPECT_EQ(stored->unlockCount, 1) << "the repeated report saved";
}

// The count has to match exactly: 5 records UnlockFive alone, without the conditions of 3 and 4,
// and 11 records nothing.
TEST_F(GuideManager, EachUnlockCountFromThreeToTenRecordsItsCondition) {
    const std::vector<std::pair<int, const char*>> cases = {
        {1, nullptr},      {2, nullptr},      {3, "UnlcokThree"}, {4, "UnlcokFour"},
        {5, "UnlockFive"}, {6, "UnlockSix"},  {7, "UnlockSeven"}, {8, "UnlockEight"},
        {9, "UnlockNine"}, {10, "UnlockTen"}, {11, nullptr},
    };
    for (const auto& [count, condition] : cases) {
        // A new record for each row, since conditions add up in the list and an earlier row's
        // would spoil the comparison.
        guide() = ::GuideData();
        guide().unlockCount = count;
        guides()->CheckReachCondition();
        std::vector<std::string> expected{"None"};
        if (condition) expected.push_back(condition);
        EXPECT_EQ(guide().conditionList, expected) << "unlockCount " << count;
    }
}

TEST_F(GuideManager, EachGuideNeedsTheConditionOfTheTable) {
    // Max and a value outside the enum give None, which a default record already holds. The
    // condition check alone would therefore let Max through, and ShowGuide has to refuse it on its
    // own.
    const std::vector<std::pair<GuideType, GuideCondition>> cases = {
        {GuideType::Guide1, GuideCondition::None},
        {GuideType::Guide2, GuideCondition::UnlcokThree},
        {GuideType::Guide3, GuideCondition::UnlcokFour},
        {GuideType::Guide4, GuideCondition::FirstFinishBattle},
        {GuideType::Guide8, GuideCondition::UnlockEight},
        {GuideType::Guide8_1, GuideCondition::PassLevel1},
        {GuideType::Guide9, GuideCondition::ReachRevolutionCondition},
        {GuideType::Guide10, GuideCondition::PassLevel3},
        {GuideType::Max, GuideCondition::None},
        {static_cast<GuideType>(-1), GuideCondition::None},
    };
    for (const auto& [guide, condition] : cases)
        EXPECT_EQ(::GuideManager::GetGuideCondition(guide), condition) << static_cast<int>(guide);
}

TEST_F(GuideManager, ACreatedManagerStartsAtTheRecordsIndex) {
    // Set before the test first calls guides(), as the manager takes its start from the record.
    // Indices count from 0, so 4 is Guide5.
    guide().guideIndex = 4;
    EXPECT_EQ(guides()->CurGuideType, GuideType::Guide5);
    EXPECT_EQ(guides()->GetGudieCondition(), GuideCondition::UnlockFive);
    EXPECT_FALSE(guides()->IsReachCondition());
    guides()->ReachCondition(GuideCondition::UnlockFive);
    EXPECT_TRUE(guides()->IsReachCondition());
    EXPECT_TRUE(guides()->IsReachCondition(GuideCondition::None));
}

// The refusals leave no trace: InGuide stays false and no screen opens.
TEST_F(GuideManager, ShowGuideRefusesWithoutGuidesPastTheLastOrWithoutTheCondition) {
    // Each row breaks a single requirement and meets the others, so a refusal has one possible
    // cause. The last row holds PassLevel5 to show that a different condition does not stand in
    // for PassLevel1.
    struct Case {
        const char* name;
        bool useGuide;
        GuideType current;
        std::vector<std::string> conditions;
    };
    const std::vector<Case> cases = {
        {"guides off", false, GuideType::Guide8_1, {"None", "PassLevel1"}},
        {"past the last guide", true, GuideType::Max, {"None", "PassLevel1"}},
        {"condition missing", true, GuideType::Guide8_1, {"None", "PassLevel5"}},
    };
    for (const Case& c : cases) {
        settings().useGuide = c.useGuide;
        guide().conditionList = c.conditions;
        guides()->CurGuideType = c.current;
        guides()->ShowGuide();
        // A screen arrives some frames after ShowGuide, so a check made at once would miss one
        // opened by mistake.
        Frames(2);
        EXPECT_FALSE(guides()->InGuide) << c.name;
        EXPECT_FALSE(GuideOpen("Guide/UI_Guide8_1")) << c.name;
    }
    // With the guides off the conditions still count.
    settings().useGuide = false;
    EXPECT_TRUE(guides()->ReachCondition(GuideCondition::PassLevel1));
    // PassLevel5 is still there from the last row's list; the new condition is appended to it and
    // the whole list is saved.
    EXPECT_EQ(Stored()->conditionList, (std::vector<std::string>{"None", "PassLevel5", "PassLevel1"}));
}

TEST_F(GuideManager, ShowGuideOpensTheDueGuideInTheRootLayer) {
    guides()->CurGuideType = GuideType::Guide8_1;
    guides()->ReachCondition(GuideCondition::PassLevel1);
    guides()->ShowGuide();
    EXPECT_TRUE(guides()->InGuide) << "at once, before the screen arrives";
    Frames(2);
    ASSERT_TRUE(GuideOpen("Guide/UI_Guide8_1"));
    // The ASSERT above must come first: for a missing key operator[] would yield an empty entry,
    // and the next line would go through a null pointer.
    UIBase* screen = UIMgr::Instance()->UICaches["Guide/UI_Guide8_1"].get();
    EXPECT_EQ(screen->transform()->parent(), UIMgr::Instance()->UIRoot->transform());
    // Polled again while it shows, it stays one screen.
    guides()->ShowGuide();
    guides()->ShowGuide();
    Frames(2);
    // Counted among the root's children, because the cache has one entry for a key and would hide
    // a second copy. The prefix match also finds a copy whose name carries a suffix.
    int copies = 0;
    for (int i = 0; i < UIMgr::Instance()->UIRoot->transform()->childCount(); ++i)
        if (UIMgr::Instance()->UIRoot->transform()->GetChild(i)->gameObject()->name().starts_with(
                "UI_Guide8_1"))
            ++copies;
    EXPECT_EQ(copies, 1);
}

TEST_F(GuideManager, EveryGuideOfTheOrderOpensItsScreenWithoutAWarning) {
    // Every guide screen has its template now: none is taken for missing and left behind.
    for (GuideType type : {GuideType::Guide3, GuideType::Guide8_1, GuideType::Guide10}) {
        const std::string key = "Guide/UI_" + EnumExtension::GetName(type);
        guides()->CurGuideType = type;
        guides()->ReachCondition(::GuideManager::GetGuideCondition(type));
        // Cleared after the condition is reported, so that only messages from opening the screen
        // count. An error fails the test whatever it says, a warning only when it names this
        // screen.
        engine::Debug::ClearCapture();
        guides()->ShowGuide();
        Frames(2);
        EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Error), 0u) << key;
        EXPECT_FALSE(engine::Debug::CaptureContains(key, engine::LogType::Warning)) << key;
        EXPECT_TRUE(GuideOpen(key)) << key;
        EXPECT_TRUE(guides()->InGuide) << key;
        UIMgr::Instance()->CloseUI(key, true);
        // Set back by hand, so that the next round's InGuide check proves that guide's own opening
        // and not a leftover.
        guides()->InGuide = false;
        Frames(1);
    }
}

// NextGuide ends the current guide and picks the next from the record's index, the shown flags,
// the revolution state and the activity setting. Each row gives one such state and the whole
// result.
TEST_F(GuideManager, NextGuideWalksTheOrderWithTheOutOfTurnGuides) {
    struct Case {
        const char* name;
        // Place in the order: 5 is Guide6, 6 Guide7, 7 Guide8, 8 Guide8_1, 9 Guide9, 10 Guide10
        // and 11 Max.
        int index;
        // Out of turn when it is not the guide at `index`.
        GuideType current;
        bool giantShown, arenaShown, revolutionCondition;
        // The mission record's counter, separate from the ReachRevolutionCondition entry in the
        // guide record. One revolution is enough to pass over index 9, so 8 leads to 10.
        int revolutions;
        bool openActivity;
        // Expected:
        int nextIndex;
        GuideType nextGuide;
        // The flags differ in turn: Guide10 at 10 sets its own, while Guide8_1 at 8 leaves its own
        // false.
        bool giant, arena;
    };
    using G = GuideType;
    // An out-of-turn guide sets its flag and leaves the index alone: Guide8_1 at 6 returns to
    // Guide7. When the walk later gets to that guide, the flag makes it step over: from 7 past 8
    // to 9. Guide10 without the revolution condition falls back to 9, so Guide9 stays due; with it
    // the walk ends at 11. With activities off, Guide10 is marked as shown without being opened,
    // and the same choice between 9 and 11 follows.
    const std::vector<Case> cases = {
        {"Guide8_1 out of turn at 6", 6, G::Guide8_1, false, false, false, 0, true, 6, G::Guide7, true,
         false},
        {"then Guide8 at 7 skips Guide8_1", 7, G::Guide8, true, false, false, 0, true, 9, G::Guide9, true,
         false},
        {"Guide10 out of turn without the revolution", 5, G::Guide10, false, false, false, 0, true, 5,
         G::Guide6, false, true},
        {"then Guide9 skips Guide10", 9, G::Guide9, false, true, false, 0, true, 11, G::Max, false, true},
        {"Guide10 in turn without the revolution", 10, G::Guide10, false, false, false, 0, true, 9, G::Guide9,
         false, true},
        {"Guide10 in turn with the revolution", 10, G::Guide10, false, false, true, 0, true, 11, G::Max,
         false, true},
        {"index 9 with a revolution made", 8, G::Guide8_1, false, false, false, 1, true, 10, G::Guide10,
         false, false},
        {"activities off at 10 without the condition", 9, G::Guide9, false, false, false, 0, false, 9,
         G::Guide9, false, true},
        {"activities off at 10 with the condition", 9, G::Guide9, false, false, true, 0, false, 11, G::Max,
         false, true},
    };
    for (const Case& c : cases) {
        // The record starts afresh for each row, so flags and conditions set by one walk do not
        // steer the next.
        guide() = ::GuideData();
        guide().guideIndex = c.index;
        guide().isGiantGuideShown = c.giantShown;
        guide().isArenaGuideShown = c.arenaShown;
        if (c.revolutionCondition) guide().conditionList.push_back("ReachRevolutionCondition");
        root->MissionData->revolutionCounter = c.revolutions;
        settings().openActivity = c.openActivity;
        guides()->CurGuideType = c.current;
        // Set as if a guide were showing, so that the check for false below proves NextGuide
        // cleared it.
        guides()->InGuide = true;

        guides()->NextGuide();
        EXPECT_EQ(guide().guideIndex, c.nextIndex) << c.name;
        EXPECT_EQ(guides()->CurGuideType, c.nextGuide) << c.name;
        EXPECT_EQ(guide().isGiantGuideShown, c.giant) << c.name;
        EXPECT_EQ(guide().isArenaGuideShown, c.arena) << c.name;
        EXPECT_FALSE(guides()->InGuide) << c.name;
        // The stored record is read as well, since a walk that changed only the copy in memory
        // would be lost at the next start.
        std::shared_ptr<::GuideData> stored = Stored();
        EXPECT_EQ(stored->guideIndex, c.nextIndex) << c.name << ": saved";
        EXPECT_EQ(stored->isGiantGuideShown, c.giant) << c.name << ": saved";
        EXPECT_EQ(stored->isArenaGuideShown, c.arena) << c.name << ": saved";
    }
    // Three rows arrive at Max, yet none reports the finish: that takes a further NextGuide called
    // when Max is already current.
    EXPECT_TRUE(Conversions().empty()) << "no guide above finished the tutorial";
}

TEST_F(GuideManager, AGuideThatEndsTakesItsFingerRingAndHintWithItWhicheverWayItEnds) {
    // The giant-card guide's screen with its pointers up, as a step lays them on a copy.
    struct Case {
        const char* way;
        // Ends the guide in one particular way; it gets the open screen, which may be gone once it
        // returns.
        std::function<void(UI_GuideBase*)> end;
        bool movesOn;  ///< false: the guide stays due and comes back on the next screen
    };
    const std::vector<Case> cases = {
        // A subsystem moves the guide on by itself, as the battle's exit and the arena's leave do.
        {"ended by another subsystem", [this](UI_GuideBase*) { guides()->NextGuide(); }, true},
        {"its target cannot be pressed", [](UI_GuideBase* g) { g->GiveUp("\"giant_btn\""); }, true},
        {"its own last step", [](UI_GuideBase* g) { g->FinishGuide(); }, true},
        {"the screens cleared for a new scene", [](UI_GuideBase*) { UIMgr::Instance()->ClearAllUI(); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // At index 6 Guide8_1 runs out of turn, so moving on makes Guide7 current, and the
        // comparison with Guide8_1 below can tell that from a guide that stays due.
        guide().guideIndex = 6;
        guides()->CurGuideType = GuideType::Guide8_1;
        guides()->ReachCondition(GuideCondition::PassLevel1);
        guides()->ShowGuide();
        Frames(2);
        auto* g = dynamic_cast<UI_GuideBase*>(UIMgr::Instance()->UICaches["Guide/UI_Guide8_1"].get());
        ASSERT_NE(g, nullptr);
        g->PointAt(g->transform());
        g->ShowHint(1, g->transform()->position(), {0, 0}, false, nullptr);
        // Taken before the end because g may not outlive it; from there on only these references
        // are read.
        engine::Ref<engine::RectTransform> finger(g->finger), circle(g->circle), hint(g->hint);
        // The pointers must be up first, or the check after the end would pass without proving
        // anything.
        ASSERT_TRUE(finger && finger->gameObject()->activeInHierarchy());
        ASSERT_TRUE(circle && circle->gameObject()->activeInHierarchy());
        ASSERT_TRUE(hint && hint->gameObject()->activeInHierarchy());

        c.end(g);
        // Gives an end that takes effect on a later frame time to do so.
        Frames(2);
        // Either outcome will do: the pointer is gone with its screen, or it still exists but is
        // hidden.
        for (const auto& pointer : {finger, circle, hint})
            EXPECT_TRUE(!pointer || !pointer->gameObject()->activeInHierarchy());
        EXPECT_FALSE(GuideOpen("Guide/UI_Guide8_1"));
        // Compared in both directions: clearing the screens must leave Guide8_1 current, and the
        // other ways must not.
        EXPECT_EQ(guides()->CurGuideType != GuideType::Guide8_1, c.movesOn);
        // What a case left behind does not carry into the next one.
        UIMgr::Instance()->ClearAllUI();
        guides()->InGuide = false;
        Frames(1);
    }
}

// Index 11 with Max current is the state the walk leaves after the last guide.
TEST_F(GuideManager, NextGuideAtTheEndOnlyReportsTheFinish) {
    guide().guideIndex = 11;
    guides()->CurGuideType = GuideType::Max;
    guides()->InGuide = true;
    guides()->NextGuide();
    // Exactly one event, compared as a whole list so that a duplicate report fails too.
    EXPECT_EQ(Conversions(), std::vector<std::string>{"tutorial_finish"});
    EXPECT_EQ(guide().guideIndex, 11);
    EXPECT_EQ(guides()->CurGuideType, GuideType::Max);
    // Unlike a step within the order, this call leaves InGuide as it was.
    EXPECT_TRUE(guides()->InGuide) << "nothing else changes";
}

}  // namespace guide_manager_test

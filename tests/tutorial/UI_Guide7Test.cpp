// The epoch g on the real main-mission screen: the countdown runs from the epoch press, the
// rows cannot be used while it explains them, and the close copy disposes the screen.
#include "tutorial/UI_Guide7.h"

#include <gtest/gtest.h>

#include "GuideScreensFixture.h"
#include "economy/MainMissionData.h"
#include "economy/UI_MMItem1.h"
#include "economy/UI_MMItem2.h"
#include "economy/UI_MainMission.h"
#include "engine/ui/Button.h"
#include "engine/ui/HollowOutMask.h"

namespace ui_guide7_test {

using Steps = std::vector<int>;

// Opens the guide and presses its epoch copy through ToTheMissions, so both tests start their
// clocks at that press. The real missions screen then serves as the witness: its rows, its
// presence and the guide's reported steps show how far the guide has got.
class UI_Guide7 : public tutorialtest::GuideScreenTest {
protected:
    ::UI_Guide7* ToTheMissions() {
        ::UI_Guide7* g = OpenGuide<::UI_Guide7>();
        EXPECT_NE(g->epoch_btn, nullptr);
        // The expectation above records the failure but does not stop a helper that returns a
        // value, so this return keeps a null copy from being used below.
        if (!g->epoch_btn) return g;
        EXPECT_EQ(g->epoch_btn->tag(), "Untagged");
        Shot("UI_Guide7");
        Click(g->epoch_btn.get());
        return g;
    }
    // Looked up afresh on each call, because the screen is gone by the end of the first test and a
    // kept pointer would dangle.
    UI_MainMission* missions() { return UIMgr::Instance()->FindUI<UI_MainMission>(); }
};

TEST_F(UI_Guide7, CloseIsOfferedSixSecondsAfterTheEpochPressAndDisposesTheScreen) {
    ::UI_Guide7* g = ToTheMissions();
    // The waits add up from the press: 0.9 s here, then 4.9 makes 5.8 and 0.3 makes 6.1, one check
    // on each side of the six seconds.
    Seconds(0.9);
    ASSERT_NE(missions(), nullptr);
    ASSERT_TRUE(g->hollowout->gameObject()->activeSelf());
    EXPECT_EQ(g->hollowout->target(), missions()->rowRoot.get());
    EXPECT_FALSE(g->background->enabled());
    int rows = 0;
    for (UI_MMItem1* row : missions()->rowRoot->gameObject()->GetComponentsInChildren<UI_MMItem1>()) {
        EXPECT_FALSE(row->btnAction->interactable());
        ++rows;
    }
    for (UI_MMItem2* row : missions()->rowRoot->gameObject()->GetComponentsInChildren<UI_MMItem2>()) {
        EXPECT_FALSE(row->btnGoto->interactable());
        ++rows;
    }
    // Without this count the two loops would pass on a list with no rows at all.
    EXPECT_GT(rows, 0);
    Seconds(4.9);
    EXPECT_EQ(g->close_btn, nullptr) << "5.8 s after the press";
    Seconds(0.3);
    ASSERT_NE(g->close_btn, nullptr) << "6.1 s after the press, no tap";
    EXPECT_FALSE(g->hollowout->gameObject()->activeSelf());
    EXPECT_TRUE(g->background->enabled());
    Click(g->close_btn.get());
    Frames(2);
    EXPECT_EQ(missions(), nullptr) << "disposed";
    EXPECT_FALSE(IsOpen<::UI_Guide7>());
    EXPECT_EQ(guide().guideIndex, static_cast<int>(GuideType::Guide8));
    EXPECT_EQ(ReportedSteps(GuideType::Guide7), (Steps{0, 1, 2, 3, 4}));
    EXPECT_EQ(Unlocks("时代"), 1);
}

TEST_F(UI_Guide7, ATapAfterTheHintLeadsOnOnce) {
    ::UI_Guide7* g = ToTheMissions();
    Seconds(2);
    ASSERT_TRUE(g->canSkip);
    Tap();
    ASSERT_NE(g->close_btn, nullptr);
    Seconds(6);
    const Steps steps = ReportedSteps(GuideType::Guide7);
    // The six seconds waited after the tap would let a countdown that was still running report
    // step 3 a second time.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 3), 1) << "the cleared countdown does not run again";
}

}  // namespace ui_guide7_test

// The level-up mode and double income guides: one press on a copy of a main-screen button,
// with the order of close, next g and reports.
#include "tutorial/UI_Guide5.h"

#include <gtest/gtest.h>

#include "GuideScreensFixture.h"
#include "engine/core/Time.h"
#include "shop/UI_DoubleBenefit.h"
#include "tutorial/UI_Guide8.h"

namespace ui_guide5_test {

using Steps = std::vector<int>;

class UI_Guide5 : public tutorialtest::GuideScreenTest {};

TEST_F(UI_Guide5, ThePressMovesTheBuyStepOnAndEndsTheGuide) {
    // Read before the guide opens, because the press changes the mode and the check below needs
    // the old value.
    const int before = static_cast<int>(root->PlayerData->UpgradeMode);
    ::UI_Guide5* g = OpenGuide<::UI_Guide5>();
    ASSERT_NE(g->upgradeMode_btn, nullptr);
    Shot("UI_Guide5");
    EXPECT_EQ(ReportedSteps(GuideType::Guide5), (Steps{0, 1}));
    Click(g->upgradeMode_btn.get());
    Frames(1);
    // The mode wraps around after four values: 2 becomes 3, and 3 becomes 0.
    EXPECT_EQ(static_cast<int>(root->PlayerData->UpgradeMode), (before + 1) % 4);
    EXPECT_FALSE(IsOpen<::UI_Guide5>());
    EXPECT_EQ(guide().guideIndex, static_cast<int>(GuideType::Guide6));
    // Opening reported 0 and 1, so the press has added just step 2.
    EXPECT_EQ(ReportedSteps(GuideType::Guide5), (Steps{0, 1, 2}));
}

class UI_Guide8 : public tutorialtest::GuideScreenTest {};

TEST_F(UI_Guide8, TheCopyComesAfterAThirdOfASecondOfGameTime) {
    main->btnDoubleBenefit->gameObject()->SetActive(true);  // shown from the eighth industry on
    // The scale is global and is set back to 1 below. The check in between is an EXPECT, not an
    // ASSERT, so a failure there cannot leave the test early with time still stopped.
    engine::Time::timeScale(0);
    ::UI_Guide8* g = OpenGuide<::UI_Guide8>();
    Seconds(0.5);
    EXPECT_EQ(g->double_btn, nullptr) << "game time stands still";
    engine::Time::timeScale(1);
    // The paused half second counts for nothing. At 0.2 seconds of game time the copy is not due
    // yet, and the next 0.15 bring the total to 0.35, just past a third.
    Seconds(0.2);
    EXPECT_EQ(g->double_btn, nullptr);
    Seconds(0.15);
    ASSERT_NE(g->double_btn, nullptr);
    EXPECT_EQ(g->double_btn->tag(), "Untagged");
    Shot("UI_Guide8");
    Click(g->double_btn.get());
    Frames(2);
    EXPECT_FALSE(IsOpen<::UI_Guide8>());
    EXPECT_NE(UIMgr::Instance()->FindUI<UI_DoubleBenefit>(), nullptr);
    EXPECT_EQ(guide().guideIndex, static_cast<int>(GuideType::Guide8) + 1);
    EXPECT_EQ(ReportedSteps(GuideType::Guide8), (Steps{0, 1, 2}));
    EXPECT_EQ(Unlocks("双倍收益"), 1);
}

}  // namespace ui_guide5_test

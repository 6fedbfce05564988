// The industry g on the real Develop list: welcome, the population copy until level 5, the
// agriculture unlock and the end, with the steps the analytics stand-in recorded.
#include "tutorial/UI_Guide1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuideScreensFixture.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/ObjectCap.h"
#include "economy/ObjectItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/PlayerMouse.h"

namespace ui_guide1_test {

using Steps = std::vector<int>;

// Adds two helpers to the guide fixture: a balance that lets presses succeed, and a geometric
// check of what the hint hides. The tests demand an empty list from that check after each step, so
// a hint drawn over an industry's title fails them.
class UI_Guide1 : public tutorialtest::GuideScreenTest {
protected:
    void Rich() { Coins(BigNumber(1, 30)); }
    // The industry titles the shown hint covers, of the real rows and of the guide's copies.
    std::vector<std::string> TitlesUnderTheHint(::UI_Guide1* g) {
        std::vector<std::string> covered;
        // A hidden hint covers nothing, so the empty list is also the answer when no hint is
        // shown; visibility has to be checked separately.
        if (!g->hint || !g->hint->gameObject()->activeInHierarchy()) return covered;
        const engine::Rect hint = testsupport::DrawnRect(g->hint->gameObject());
        // Rows come from two sources because the guide's copies are objects of their own. Entries
        // of itemList may be null, and a copy exists only during its step, hence the null checks
        // on both.
        std::vector<ObjectItem*> rows;
        for (auto& item : list->itemList)
            if (item) rows.push_back(item.get());
        for (engine::GameObject* copy : {g->objectPopulation_go.get(), g->objectAgriculture_go.get()})
            if (copy) rows.push_back(copy->GetComponent<ObjectItem>());
        // A title counts when it is active, has text and its drawn rectangle overlaps the hint's.
        // A covered industry can appear twice, once for its row and once for its copy.
        for (ObjectItem* row : rows)
            if (row && row->IndustryName && row->IndustryName->gameObject()->activeInHierarchy() &&
                !row->IndustryName->text().empty() &&
                testsupport::Overlap(hint, testsupport::DrawnRect(row->IndustryName->gameObject())))
                covered.push_back(row->IndustryName->text());
        return covered;
    }
};

TEST_F(UI_Guide1, FromLevelFourThroughTheWelcomeToTheEnd) {
    // One level below the threshold of 5, so a single press of the copy completes the population
    // step.
    level(1) = 4;
    Rich();
    ::UI_Guide1* g = OpenGuide<::UI_Guide1>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->hint->gameObject()->activeSelf());
    Shot("UI_Guide1");
    EXPECT_EQ(g->objectPopulation_go, nullptr);
    // Long enough to arm canSkip1 and well short of the 6 s countdown, so the tap below is what
    // ends the welcome.
    Seconds(1.2);
    EXPECT_TRUE(g->canSkip1) << "armed once the welcome is typed";
    EXPECT_EQ(TitlesUnderTheHint(g), std::vector<std::string>{}) << "the welcome";
    Tap();
    ASSERT_NE(g->objectPopulation_go, nullptr);
    EXPECT_FALSE(g->canSkip1);
    EXPECT_EQ(g->upgradePopulation_btn->gameObject()->tag(), "Untagged");
    Seconds(1);
    // Compared as a whole list, so a missing, repeated or reordered report fails.
    EXPECT_EQ(ReportedSteps(GuideType::Guide1), (Steps{0, 1}));
    EXPECT_EQ(TitlesUnderTheHint(g), std::vector<std::string>{}) << "the population step's hint";
    Shot("UI_Guide1_population");

    Click(g->upgradePopulation_btn->gameObject());
    EXPECT_EQ(level(1), 5) << "one press of the copy levels the real row once";
    EXPECT_EQ(g->objectPopulation_go, nullptr);
    ASSERT_NE(g->unlockAgriculture_btn, nullptr);
    Seconds(1);
    EXPECT_EQ(ReportedSteps(GuideType::Guide1), (Steps{0, 1, 2}));
    EXPECT_EQ(TitlesUnderTheHint(g), std::vector<std::string>{}) << "the agriculture step's hint";
    Shot("UI_Guide1_agriculture");

    Click(g->unlockAgriculture_btn->gameObject());
    EXPECT_EQ(level(2), 1);
    EXPECT_EQ(g->objectAgriculture_go, nullptr);
    // Two waits without a tap: at 0.6 s the last step's hint is still up and can be measured, and
    // the further 1.0 s lets the step's own countdown close the guide.
    Seconds(0.6);
    EXPECT_EQ(TitlesUnderTheHint(g), std::vector<std::string>{}) << "the last step's hint";
    Shot("UI_Guide1_end");
    Seconds(1.0);
    EXPECT_FALSE(IsOpen<::UI_Guide1>());
    EXPECT_EQ(guide().guideIndex, 1);
    EXPECT_EQ(ReportedSteps(GuideType::Guide1), (Steps{0, 1, 2, 3}));
}

TEST_F(UI_Guide1, TheCountdownLeadsToThePopulationAndTheLastTapEndsIt) {
    // Two levels below the threshold: the first press gives 4 and must keep the step, the second
    // gives 5 and must move on.
    level(1) = 3;
    Rich();
    ::UI_Guide1* g = OpenGuide<::UI_Guide1>();
    Seconds(6.1);
    ASSERT_NE(g->objectPopulation_go, nullptr) << "the 6 s countdown shows the population step";
    Click(g->upgradePopulation_btn->gameObject());
    EXPECT_EQ(level(1), 4);
    ASSERT_NE(g->objectPopulation_go, nullptr) << "below level 5 the step stays";
    Click(g->upgradePopulation_btn->gameObject());
    ASSERT_NE(g->unlockAgriculture_btn, nullptr);
    Click(g->unlockAgriculture_btn->gameObject());
    // Enough to arm canSkip2, yet before the countdown closes the guide by itself, so the end is
    // the tap's doing.
    Seconds(1.1);
    ASSERT_TRUE(g->canSkip2);
    Tap();
    EXPECT_EQ(guide().guideIndex, 1);
    Frames(1);
    EXPECT_FALSE(IsOpen<::UI_Guide1>());
    const Steps steps = ReportedSteps(GuideType::Guide1);
    // Tap and countdown lead to the same end; exactly one report of step 3 shows that the end ran
    // once.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), 3), 1);
    Seconds(2);
    EXPECT_EQ(guide().guideIndex, 1) << "the cleared countdown does not move the guide again";
}

TEST_F(UI_Guide1, AlreadyAtLevelFiveGoesStraightToAgriculture) {
    level(1) = 5;
    Rich();
    ::UI_Guide1* g = OpenGuide<::UI_Guide1>();
    Frames(1);
    EXPECT_EQ(g->objectPopulation_go, nullptr);
    ASSERT_NE(g->objectAgriculture_go, nullptr);
    // Fails only if the hint is both active and showing the welcome text; a hint that is hidden or
    // already shows another text passes.
    EXPECT_FALSE(g->hint->gameObject()->activeSelf() &&
                 g->hint->gameObject()->GetComponentInChildren<engine::Text>()->text() ==
                     LocalizationHelper::GetWord("Guide1-1"));
}

TEST_F(UI_Guide1, APressWithoutCoinsStillRaisesTheCopysBarAndShowsTheRealTexts) {
    level(1) = 4;
    Coins(BigNumber(0));
    ::UI_Guide1* g = OpenGuide<::UI_Guide1>();
    Seconds(6.1);
    ASSERT_NE(g->objectPopulation_go, nullptr);
    ObjectItem* copy = g->objectPopulation_go->GetComponent<ObjectItem>();
    const float before = copy->progress->value();
    // Calls the handler itself, so the test does not depend on whether the copy's button takes
    // clicks at a zero balance.
    g->OnPopulationPressed();
    EXPECT_EQ(level(1), 4) << "the payment failed";
    // The bar moves with the press, not with the payment: it gains 1 while the level, and the text
    // checked next, stay at 4.
    EXPECT_FLOAT_EQ(copy->progress->value(), before + 1);
    EXPECT_EQ(copy->LevelText->text(), LocalizationHelper::GetWord("x级", 4));
    // The first industry has key 1 in powerObjectSec but index 0 in ObjectCaps, so the two lookups
    // here differ by one.
    EXPECT_EQ(copy->PowerPer->text(),
              LocalizationHelper::GetWord("x/秒", Utils::GetNumberString(root->powerObjectSec[1], 1)));
    EXPECT_EQ(copy->PowerNeed->text(),
              Utils::GetNumberString((*tables->ObjectCaps)[0].getUpgradePower_New(0), 1));
    EXPECT_NE(g->objectPopulation_go, nullptr);
}

}  // namespace ui_guide1_test

// The military g on the real main and military screens: the Military copy, the upgrade
// copy until level 3, the stats through the hollow-out mask, the second type, the material and
// the next epoch's row, with three presses and waiting.
#include "tutorial/UI_Guide4.h"

#include <gtest/gtest.h>

#include "GuideScreensFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/HollowOutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "military/UI_Military.h"
#include "military/UI_Military_PanelUnlock.h"
#include "military/UI_Military_SoldierItem.h"

namespace ui_guide4_test {

using Steps = std::vector<int>;

// The fixture shares its name with the guide under test, so inside this namespace the plain name
// means the fixture. The guide itself has to be written with a leading ::.
class UI_Guide4 : public tutorialtest::GuideScreenTest {
protected:
    void SetUp() override {
        GuideScreenTest::SetUp();
        root->PlayerData->budget = 1000000;
    }
    // Hands out a reference, so a test can set the starting level by assignment. Do that before
    // ToTheUpgrade(), since the level decides which step follows the military button.
    int& firstType() { return root->MilitaryData->soldierLevelDict["A1"]; }
    ::UI_Guide4* ToTheUpgrade() {
        ::UI_Guide4* g = OpenGuide<::UI_Guide4>();
        Frames(1);
        EXPECT_NE(g->military_btn, nullptr);
        // ASSERT_NE cannot be used in a function that returns a value, and EXPECT_NE carries on
        // after a failure, so this check keeps the lines below from dereferencing null.
        if (!g->military_btn) return g;
        EXPECT_EQ(g->military_btn->tag(), "Untagged");
        Shot("UI_Guide4");
        Click(g->military_btn.get());
        Seconds(0.3);
        EXPECT_NE(::UI_Military::FindOpen(), nullptr);
        return g;
    }
    ::UI_Military_PanelUnlock* panel() { return ::UI_Military::FindOpen()->panelUnlock.get(); }
};

TEST_F(UI_Guide4, ThreePressesAndWaitingFinishIt) {
    firstType() = 1;
    ::UI_Guide4* g = ToTheUpgrade();
    ASSERT_NE(g->upgrade_btn, nullptr);
    // From level 1, two presses that each raise one level reach 3. The third is only an upper
    // bound, and the null check ends the loop once the guide has dropped its copy.
    for (int press = 0; press < 3 && g->upgrade_btn; ++press) {
        Click(g->upgrade_btn.get());
        Frames(1);
    }
    EXPECT_GE(::MilitaryManager::Instance()->GetLevel(1, false), 3);
    EXPECT_EQ(g->upgrade_btn, nullptr);
    Seconds(0.3);
    // The stats block, seen through the mask's hole.
    auto* item = panel()->soldierItemFrame->GetChild(1)->GetComponent<UI_Military_SoldierItem>();
    ASSERT_TRUE(g->hollowout->gameObject()->activeSelf());
    EXPECT_EQ(g->hollowout->target(), item->curDPS_txt->transform()->parent());
    EXPECT_FALSE(g->background->enabled());
    // Nothing is tapped here: the wait alone has to end the stats step, which hides the mask and
    // brings the plain background back.
    Seconds(6.1);
    EXPECT_FALSE(g->hollowout->gameObject()->activeSelf());
    EXPECT_TRUE(g->background->enabled());
    Seconds(0.3);
    ASSERT_NE(g->soldierType_btn, nullptr);
    EXPECT_EQ(g->soldierType_btn->GetComponent<engine::Button>()->onClick().GetListenerCount(), 1u);
    Click(g->soldierType_btn.get());
    Seconds(0.3);
    ASSERT_NE(g->carrotImg, nullptr);
    Seconds(6.1);
    EXPECT_EQ(g->carrotImg, nullptr);
    ASSERT_NE(g->lockGo, nullptr);
    Seconds(6.1);
    EXPECT_FALSE(IsOpen<::UI_Guide4>());
    EXPECT_EQ(guide().guideIndex, static_cast<int>(GuideType::Guide5));
    // Comparing whole vectors also catches a step reported twice or out of order.
    EXPECT_EQ(ReportedSteps(GuideType::Guide4), (Steps{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Unlocks("军事"), 1);
}

TEST_F(UI_Guide4, AtLevelThreeAlreadyItJumpsToTheStats) {
    firstType() = 3;
    ::UI_Guide4* g = ToTheUpgrade();
    EXPECT_EQ(g->upgrade_btn, nullptr);
    EXPECT_TRUE(g->hollowout->gameObject()->activeSelf());
    // By now the step accepts a tap, well before the 6.1 seconds that the waiting test allows, so
    // the move on comes from Tap() and not from the countdown.
    Seconds(1.1);
    ASSERT_TRUE(g->canSkip1);
    Tap();
    EXPECT_NE(g->soldierType_btn, nullptr) << "the tap goes on at once";
}

TEST_F(UI_Guide4, ARefusedUpgradeWaitsOnTheSameStep) {
    firstType() = 1;
    // Type 1 at level 1 needs type 2 at level 20 first.
    ::MilitaryManager::Instance()->ReadSoldierUpgradeConditionConfig();
    ::MilitaryManager::Instance()->soldierUpgradeConditionList.push_back({1, 1, 2, 20});
    ::UI_Guide4* g = ToTheUpgrade();
    ASSERT_NE(g->upgrade_btn, nullptr);
    Click(g->upgrade_btn.get());
    Seconds(0.5);
    EXPECT_EQ(::MilitaryManager::Instance()->GetLevel(1, false), 1);
    EXPECT_NE(g->upgrade_btn, nullptr);
    // A mask still hidden shows that the stats step has not begun behind the upgrade copy.
    EXPECT_FALSE(g->hollowout->gameObject()->activeSelf());
}

}  // namespace ui_guide4_test

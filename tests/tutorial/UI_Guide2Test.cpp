// The research g on the real main screen and research screen: the Research copy, the first
// shown research row, and its two ends (countdown or tap) with what each reports.
#include "tutorial/UI_Guide2.h"

#include <gtest/gtest.h>

#include "GuideScreensFixture.h"
#include "economy/IntensifyItem.h"
#include "economy/UI_Intensify.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace ui_guide2_test {

using Steps = std::vector<int>;

// ToTheRow plays the part the first tests share, up to the copy of the research row; RealFirst
// gives the row behind that copy, for its cost and position.
class UI_Guide2 : public tutorialtest::GuideScreenTest {
protected:
    // The g up to its research-row copy, with the coins the player holds by then.
    ::UI_Guide2* ToTheRow(const BigNumber& coins = BigNumber(1, 30)) {
        // Set before the guide opens, so the copy is made under this balance and its button starts
        // enabled or disabled accordingly.
        Coins(coins);
        ::UI_Guide2* g = OpenGuide<::UI_Guide2>();
        Seconds(0.2);
        // EXPECT instead of ASSERT because a fatal gtest assertion cannot be used in a function
        // that returns a value. The early return below avoids using the null button, and callers
        // assert intensifyItem themselves.
        EXPECT_NE(g->research_btn, nullptr);
        if (!g->research_btn) return g;
        EXPECT_EQ(g->research_btn->tag(), "Untagged");
        EXPECT_EQ(g->research_btn->transformAs<engine::RectTransform>()->sizeDelta(),
                  (engine::Vector2{100, 100}));
        Shot("UI_Guide2");
        Click(g->research_btn.get());
        Seconds(0.6);
        EXPECT_NE(UIMgr::Instance()->FindUI<UI_Intensify>(), nullptr);
        EXPECT_NE(g->intensifyItem, nullptr);
        return g;
    }
    // Reads the active rows, so pooled inactive ones do not count, and answers null when there is
    // none. The research screen must already be open, since the lookup is used unchecked.
    IntensifyItem* RealFirst() {
        auto rows = UIMgr::Instance()->FindUI<UI_Intensify>()->ActiveItems();
        return rows.empty() ? nullptr : rows.front();
    }
};

TEST_F(UI_Guide2, WithoutATapItEndsAfterTheCountdownWithTheUnlock) {
    ::UI_Guide2* g = ToTheRow();
    ASSERT_NE(g->intensifyItem, nullptr);
    EXPECT_EQ(g->intensifyItem->transformAs<engine::RectTransform>()->sizeDelta().x, 690);
    IntensifyItem* real = RealFirst();
    ASSERT_NE(real, nullptr);
    // A balance the cost shows in (a huge one would not move at this precision).
    root->curPower = real->intensify->getIntensifyCost() * BigNumber(5.0);
    // Read after the balance is set to five times the cost: with a cost of 100, one payment takes
    // 500 to about 400, a drop the comparison can see.
    const BigNumber before = root->curPower;
    engine::Button* press = g->intensifyItem->GetComponent<IntensifyItem>()->btnIntensify.get();
    ASSERT_TRUE(press->interactable() && press->gameObject()->activeInHierarchy());
    Click(press->gameObject());
    EXPECT_EQ(g->intensifyItem, nullptr);
    EXPECT_LT(root->curPower, before) << "one research paid in coins";
    // Passes the closing countdown without a tap. This end reports the unlock and step 3; the tap
    // end below reports neither.
    Seconds(1.6);
    EXPECT_FALSE(IsOpen<::UI_Guide2>());
    EXPECT_EQ(guide().guideIndex, 2);
    EXPECT_EQ(Unlocks("科研"), 1);
    EXPECT_EQ(ReportedSteps(GuideType::Guide2), (Steps{0, 1, 2, 3}));
}

TEST_F(UI_Guide2, APlayerShortOfTheFirstResearchPressesItsCopyOnceTheCoinsCame) {
    // A new player reaches the guide with a few thousand coins; the first research costs more.
    ::UI_Guide2* g = ToTheRow(BigNumber(2000.0));
    ASSERT_NE(g->intensifyItem, nullptr);
    IntensifyItem* real = RealFirst();
    ASSERT_NE(real, nullptr);
    const BigNumber cost = real->intensify->getIntensifyCost();
    // Guards the premise: if the first research cost 2000 or less, the button would be enabled
    // from the start and the test would show nothing.
    ASSERT_LT(BigNumber(2000.0), cost);
    // Held as a Ref, which reads as null once its object is destroyed, so the check after the
    // frames below can tell a vanished button from a disabled one.
    engine::Ref<engine::Button> press(g->intensifyItem->GetComponent<IntensifyItem>()->btnIntensify);
    EXPECT_FALSE(press->interactable()) << "short of the cost";
    // The income of the next seconds.
    root->curPower = cost * BigNumber(2.0);
    Frames(2);
    ASSERT_TRUE(press && press->interactable()) << "the copy follows the coins as its row does";
    Click(press->gameObject());
    EXPECT_EQ(g->intensifyItem, nullptr);
    EXPECT_LT(root->curPower, cost * BigNumber(2.0)) << "one research paid in coins";
    Seconds(1.6);
    EXPECT_FALSE(IsOpen<::UI_Guide2>());
    EXPECT_EQ(guide().guideIndex, 2);
}

TEST_F(UI_Guide2, TheTapEndReportsNeitherTheUnlockNorTheLastStep) {
    ::UI_Guide2* g = ToTheRow();
    ASSERT_NE(g->intensifyItem, nullptr);
    g->OnRowPressed();
    // Arms canSkip while the countdown is still running; the tap has to come before the 1.6 s
    // after which the other tests find the guide closed.
    Seconds(1.1);
    ASSERT_TRUE(g->canSkip);
    Tap();
    Frames(1);
    EXPECT_FALSE(IsOpen<::UI_Guide2>());
    EXPECT_EQ(guide().guideIndex, 2);
    // Outlasts the countdown that the tap cut short, so a late unlock or step 3 report would show
    // up in the checks below.
    Seconds(2);
    EXPECT_EQ(Unlocks("科研"), 0);
    EXPECT_EQ(ReportedSteps(GuideType::Guide2), (Steps{0, 1, 2}));
}

TEST_F(UI_Guide2, APooledInactiveRowBeforeTheFirstIsSkipped) {
    Coins(BigNumber(1, 30));
    // The research screen is opened once to build its rows, then left again, so the guide later
    // meets a list that already holds the pooled row.
    main->OnResearchButtonDown();
    Frames(2);
    auto* research = UIMgr::Instance()->FindUI<UI_Intensify>();
    ASSERT_NE(research, nullptr);
    IntensifyItem* first = RealFirst();
    ASSERT_NE(first, nullptr);
    // A clone of the first row, put ahead of it and switched off. A guide that simply copied the
    // first child would pick this one.
    engine::GameObject* pooled = engine::Instantiate(first->gameObject(), research->IntensifyContent.get());
    pooled->transform()->SetAsFirstSibling();
    pooled->SetActive(false);
    main->OnDevelopButtonDown();
    Frames(2);
    ::UI_Guide2* g = OpenGuide<::UI_Guide2>();
    Seconds(0.2);
    Click(g->research_btn.get());
    Seconds(0.6);
    ASSERT_NE(g->intensifyItem, nullptr);
    // A clone of an inactive object is inactive too, so this tells the right source from the
    // pooled one; the height check below confirms it against the real first row.
    EXPECT_TRUE(g->intensifyItem->activeSelf());
    const engine::Vector3 at = RealFirst()->transform()->position();
    EXPECT_NEAR(g->intensifyItem->transform()->position().y, at.y, 1);
}

}  // namespace ui_guide2_test

// The daily mission guide on the real daily-mission screen: the row it picks, the row copy whose
// go-to stays off and whose claim claims, and the three ways to the close step with what each
// reports.
#include "tutorial/UI_Guide6.h"

#include <gtest/gtest.h>

#include "GuideScreensFixture.h"
#include "core/EnumExtension.h"
#include "engine/ui/Button.h"
#include "hub/UI_DailyMission.h"
#include "hub/UI_DailyMissionItem.h"

namespace ui_guide6_test {

using Steps = std::vector<int>;

class UI_Guide6 : public tutorialtest::GuideScreenTest {
protected:
    // The g up to its mission-row copy.
    ::UI_Guide6* ToTheRow(bool hideFirst = false) {
        main->dailyMission_btn->gameObject()->SetActive(true);  // shown from the sixth industry on
        ::UI_Guide6* g = OpenGuide<::UI_Guide6>();
        Seconds(0.35);
        EXPECT_NE(g->dailyMission_btn, nullptr);
        if (!g->dailyMission_btn) return g;
        Shot("UI_Guide6");
        Click(g->dailyMission_btn.get());
        Frames(2);
        daily = UIMgr::Instance()->FindUI<UI_DailyMission>();
        EXPECT_NE(daily, nullptr);
        if (daily && hideFirst) daily->content->GetChild(0)->gameObject()->SetActive(false);
        Seconds(0.35);
        EXPECT_NE(g->missionItem, nullptr);
        return g;
    }
    UI_DailyMission* daily = nullptr;
};

TEST_F(UI_Guide6, TheRowCopyIsOfTheFirstShownRowAndCannotBeUsed) {
    for (bool hideFirst : {false, true}) {
        SCOPED_TRACE(hideFirst ? "first row hidden" : "first row shown");
        ::UI_Guide6* g = ToTheRow(hideFirst);
        ASSERT_NE(g->missionItem, nullptr);
        // Child 0 may be the hidden row template: then the first real row is child 1.
        const bool firstShown = daily->content->GetChild(0)->gameObject()->activeSelf();
        engine::Transform* real = daily->content->GetChild(firstShown ? 0 : 1);
        EXPECT_EQ(g->missionItem->name(), real->gameObject()->name() + "(Clone)");
        auto* item = g->missionItem->GetComponent<UI_DailyMissionItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->goto_btn->interactable());
        EXPECT_FALSE(item->claim_btn->interactable());
        UIMgr::Instance()->CloseGuideUI(::UI_Guide6::kTypeName, true);
        daily->Close();
        Frames(2);
    }
}

TEST_F(UI_Guide6, EachWayToTheCloseStepReportsAsItShould) {
    struct Case {
        const char* name;
        bool tapRow, tapChest;
        int unlocks;
        bool step4;
    };
    for (Case c : {Case{"tap", false, true, 0, true}, Case{"countdown B", true, false, 1, true},
                   Case{"countdown C", false, false, 0, false}}) {
        SCOPED_TRACE(c.name);
        engine::AnalyticsSdk::ClearLinesForTests();
        guide().guideIndex = static_cast<int>(GuideType::Guide6);
        ::UI_Guide6* g = ToTheRow();
        ASSERT_NE(g->missionItem, nullptr);
        if (c.tapRow) {
            Seconds(1.1);
            ASSERT_TRUE(g->canSkip1);
            Tap();
        } else {
            Seconds(6.1);
        }
        ASSERT_NE(g->liveness, nullptr);
        EXPECT_EQ(g->missionItem, nullptr);
        EXPECT_FALSE(g->canSkip1);
        if (c.tapChest) {
            Seconds(1.1);
            ASSERT_TRUE(g->canSkip2);
            Tap();
        } else {
            Seconds(6.1);
        }
        ASSERT_NE(g->dailyMissionClose_btn, nullptr);
        EXPECT_FALSE(g->canSkip2);
        Tap();  // a later tap runs nothing again
        EXPECT_EQ(Unlocks("每日任务"), c.unlocks);
        const Steps steps = ReportedSteps(GuideType::Guide6);
        EXPECT_EQ(std::count(steps.begin(), steps.end(), 4), c.step4 ? 1 : 0);
        Click(g->dailyMissionClose_btn.get());
        Frames(2);
        EXPECT_FALSE(IsOpen<::UI_Guide6>());
        EXPECT_FALSE(daily->gameObject()->activeSelf());
        EXPECT_EQ(guide().guideIndex, static_cast<int>(GuideType::Guide7));
        EXPECT_EQ(ReportedSteps(GuideType::Guide6).back(), 5);
    }
}

// With the shown mission done, the copy's "领取" is pressed where it is drawn: it claims the real
// mission (claimed, its activity added) and goes on to the chest, as a tap would.
TEST_F(UI_Guide6, TheCopysClaimClaimsTheRealMissionAndGoesOn) {
    DailyMissionData& data = *root->DailyMissionData;
    for (int* counter :
         {&data.intensifyCount, &data.upgradePopulationCount, &data.upgradeAgricultureCount,
          &data.upgradeIndustryCount, &data.upgradeCount, &data.defeatEnemyCount, &data.closeCount,
          &data.advanceCount, &data.drawCardCount, &data.arenaCount, &data.harvestCarrotCount})
        *counter = 1000;
    ::UI_Guide6* g = ToTheRow();
    ASSERT_NE(g->missionItem, nullptr);
    const bool firstShown = daily->content->GetChild(0)->gameObject()->activeSelf();
    auto* real = daily->content->GetChild(firstShown ? 0 : 1)->GetComponent<UI_DailyMissionItem>();
    ASSERT_NE(real, nullptr);
    const std::string type = EnumExtension::GetName(real->CurDMType());
    auto* item = g->missionItem->GetComponent<UI_DailyMissionItem>();
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->claim_btn->gameObject()->activeInHierarchy()) << type << " is done";
    EXPECT_FALSE(item->goto_btn->enabled());
    EXPECT_FALSE(data.missionStateDict[type]);
    const int before = data.liveness;
    Seconds(1.1);  // the row's tap-to-continue is armed: the press is still the claim's
    Shot("UI_Guide6_claim");
    Click(item->claim_btn->gameObject());
    EXPECT_TRUE(data.missionStateDict[type]) << "claimed at the first press";
    EXPECT_GT(data.liveness, before);
    EXPECT_EQ(g->missionItem, nullptr);
    EXPECT_NE(g->liveness, nullptr) << "on to the chest";
    EXPECT_FALSE(g->canSkip1);
}

// The real row's claim is held as the copy is made (its screen still opening): the copy's
// "领取", pressed where it is drawn, still claims the mission, once, and its activity lands.
TEST_F(UI_Guide6, TheCopysClaimClaimsOnceWhenTheRealButtonWasHeldAsTheCopyWasMade) {
    DailyMissionData& data = *root->DailyMissionData;
    for (int* counter :
         {&data.intensifyCount, &data.upgradePopulationCount, &data.upgradeAgricultureCount,
          &data.upgradeIndustryCount, &data.upgradeCount, &data.defeatEnemyCount, &data.closeCount,
          &data.advanceCount, &data.drawCardCount, &data.arenaCount, &data.harvestCarrotCount})
        *counter = 1000;
    main->dailyMission_btn->gameObject()->SetActive(true);
    ::UI_Guide6* g = OpenGuide<::UI_Guide6>();
    Seconds(0.35);
    ASSERT_NE(g->dailyMission_btn, nullptr);
    Click(g->dailyMission_btn.get());
    Frames(2);
    daily = UIMgr::Instance()->FindUI<UI_DailyMission>();
    ASSERT_NE(daily, nullptr);
    const bool firstShown = daily->content->GetChild(0)->gameObject()->activeSelf();
    auto* real = daily->content->GetChild(firstShown ? 0 : 1)->GetComponent<UI_DailyMissionItem>();
    ASSERT_NE(real, nullptr);
    real->claim_btn->interactable(false);
    Seconds(0.35);
    ASSERT_NE(g->missionItem, nullptr);
    real->claim_btn->interactable(true);
    const std::string type = EnumExtension::GetName(real->CurDMType());
    auto* item = g->missionItem->GetComponent<UI_DailyMissionItem>();
    ASSERT_TRUE(item->claim_btn->gameObject()->activeInHierarchy()) << type << " is done";
    EXPECT_EQ(data.liveness, 0);
    EXPECT_EQ(item->addLiveness_txt->text(), "+15");
    Seconds(1.1);  // the hint typed: the row's tap-to-continue is armed
    Click(item->claim_btn->gameObject());
    EXPECT_TRUE(data.missionStateDict[type]);
    EXPECT_EQ(data.liveness, 15);
    EXPECT_NE(g->liveness, nullptr) << "on to the chest";
    // The real row's claim is gone: there is nothing left for a second press.
    EXPECT_FALSE(real->claim_btn->gameObject()->activeInHierarchy());
    Seconds(7);
    EXPECT_EQ(data.liveness, 15) << "claimed once";
}

}  // namespace ui_guide6_test

// Goblins buildings: levels and their thresholds, the level-up batch, collection, occupation by
// real time (also while paused) with its step count and save, and the one-second income tick.
#include <gtest/gtest.h>

#include <memory>

#include "GoblinsManagerFixture.h"
#include "data/BuildingDetail.h"
#include "data/BuildingTotal.h"
#include "events/goblins/GLevelSave.h"

namespace goblins_building_test {

using goblins_test::GoblinsFixture;

// Places building 1 on the field and follows it through digging, occupation, earning and
// levelling. Castle builds it and by default occupies it, and a test that needs an unoccupied one
// passes false. Money lives in two places: the building's own totalBenifits gathers the income,
// and collecting moves it to the manager's totalBenifits, which pays for levels. The fixture hides
// the game's class of the same name, hence ::GoblinsBuilding.
class GoblinsBuilding : public GoblinsFixture {
protected:
    void SetUp() override {
        GoblinsFixture::SetUp();
        Field(6, 5);
    }
    // Building 1 (BD_Castle: thresholds 1, 10, 25, 50; prices 1.2 × 1.5^m) at (1, 2).
    ::GoblinsBuilding* Castle(int lv = 1, bool occupied = true) {
        ::GoblinsBuilding* b = Building(1, 2, 1, lv);
        // Occupation goes through the manager, not through a flag on the building, so that the
        // manager counts the building as its own.
        if (b && occupied) manager->OccupyBuilding(b);
        return b;
    }
};

TEST_F(GoblinsBuilding, AtTheTopLevelThereIsNoBatchAndTheProgressIsFull) {
    // Far more than any level costs here, so an empty batch can only come from the level limit.
    manager->totalBenifits = BigNumber(1e30);
    ::GoblinsBuilding* b = Castle();
    // The last threshold, 50, is a bound that is not reached: the top level is 50 − 1 = 49.
    EXPECT_EQ(b->maxLv(), 49);
    b->SetBuildingLv(49);
    EXPECT_EQ(b->lv, 49);
    EXPECT_EQ(b->lvup_val, 0);
    EXPECT_EQ(b->cost, BigNumber::Zero());
    EXPECT_FLOAT_EQ(b->mark->lvProgress->fillAmount(), 1);
    EXPECT_EQ(b->mark->lvUpCount->text(), "最大等级");
    b->SetBuildingLv(50);
    EXPECT_EQ(b->lv, 49) << "beyond maxLv nothing changes";
}

TEST_F(GoblinsBuilding, WithoutMoneyTheMarkShowsOneLevelsPriceDisabled) {
    manager->totalBenifits = BigNumber::Zero();
    ::GoblinsBuilding* b = Castle();
    EXPECT_EQ(b->lvup_val, 1);
    // The price of a step uses the level it starts from: 1.2 × 1.5^1 = 1.8. A batch of one is
    // shown even when it cannot be paid, so the player sees the price.
    EXPECT_EQ(b->cost, BigNumber(1.2) * BigNumber(1.5)) << "level 1 → 2";
    EXPECT_FALSE(b->CanLvUp());
    // The button's state is set during a frame, so one has to pass before it is read.
    Frames(1);
    EXPECT_FALSE(b->mark->lvUpBtn->interactable());
    EXPECT_EQ(b->mark->lvUpCount->text(), "升1级");
    Click(b->mark->lvUpBtn.get());
    EXPECT_EQ(b->lv, 1);
}

TEST_F(GoblinsBuilding, MoneyForTwelveLevelsBatchesTheFiveUpToTheThreshold) {
    // Twelve levels from 5 cost 1.2 × 1.5^5 × (1.5^12 − 1) / 0.5, about 2346.40, so this is just
    // enough. The money would allow 12, which shows that the threshold sets the batch and not the
    // purse.
    manager->totalBenifits = BigNumber(2346.41);  // levels 5 → 17 at 1.2 × 1.5^m
    ::GoblinsBuilding* b = Castle(5);
    EXPECT_EQ(b->lvup_val, 5) << "the threshold 10 is five levels away";
    EXPECT_LT(BigNumber::Abs(b->cost - BigNumber(120.17109375)), BigNumber(1e-6))
        << "1.2 × (1.5^5 + … + 1.5^9), got " << b->cost.ToString();
    EXPECT_TRUE(b->CanLvUp());
    // No frame has run since the building was made, so the button is enabled by hand before the
    // click.
    b->mark->SetLvUpEnable(true);
    Click(b->mark->lvUpBtn.get());
    EXPECT_EQ(b->lv, 10);
    EXPECT_EQ(manager->SafelyGetLvData().buildingStatus.size(), 1u) << "saved forced";
    EXPECT_EQ(manager->SafelyGetLvData().buildingStatus[0].lv, 10);
    std::shared_ptr<GoblinsSaveData> stored = Stored();
    ASSERT_NE(stored->FindLevelSave("field"), nullptr);
    ASSERT_EQ(stored->FindLevelSave("field")->buildingStatus.size(), 1u);
    EXPECT_EQ(stored->FindLevelSave("field")->buildingStatus[0].lv, 10);
}

TEST_F(GoblinsBuilding, CollectingBeforeThePeriodYieldsNothing) {
    ::GoblinsBuilding* b = Castle();
    b->totalBenifits = BigNumber(50);
    // Half of the 10 s period. Collecting too early must leave both the income and the timer as
    // they are, or the player would lose the time already waited.
    b->gain_timer = 5;
    EXPECT_EQ(b->GianBenifit(), BigNumber::Zero());
    EXPECT_EQ(b->totalBenifits, BigNumber(50));
    EXPECT_FLOAT_EQ(b->gain_timer, 5);
    b->gain_timer = 10;
    const BigNumber before = manager->totalBenifits;
    // At the full period the manager takes over the 50, and the building starts again with an
    // empty heap and a timer at zero.
    manager->GainBuildingBenifits(b);
    EXPECT_EQ(manager->totalBenifits, before + BigNumber(50));
    EXPECT_EQ(b->totalBenifits, BigNumber::Zero());
    EXPECT_FLOAT_EQ(b->gain_timer, 0);
}

TEST_F(GoblinsBuilding, OccupiedItEarnsOneTickASecondOnTheFrameTime) {
    ::GoblinsBuilding* b = Castle();  // pro_a 1: 1 a second at level 1
    // A little over three seconds, so that rounding in the frame times cannot cost the third tick.
    Seconds(3.05);
    EXPECT_EQ(b->totalBenifits, BigNumber(3));
    EXPECT_EQ(manager->allBuildingsProduct(), BigNumber(1));
    EXPECT_EQ(manager->GetOccupiedBuildingTindelIds(), std::vector<int>{1});
    goblins().buildingAddition = 2;
    // Writing the multiplier into the record does not touch values already computed, so the heap
    // has to be refreshed: 1 × 2 × 10 s = 20.
    manager->RefreshBuildingsGainHeap();
    EXPECT_EQ(b->bftGainHeap, BigNumber(20)) << "2 a second over the 10 s period";
}

TEST_F(GoblinsBuilding, WithoutAttackersTheCounterReadsMinusOneAndNothingIsDug) {
    ::GoblinsBuilding* b = Castle(1, false);
    Seconds(2);
    // Without attackers the speed is zero and no time left can be worked out. The value −1 stands
    // for that case, and the mark hides its counter.
    EXPECT_EQ(b->occupyCounter(), -1);
    EXPECT_FALSE(b->occupied);
    EXPECT_DOUBLE_EQ(b->CurHp, 1000);
    EXPECT_FALSE(b->mark->oc_counter->gameObject()->activeSelf());
}

TEST_F(GoblinsBuilding, TheFrameThatDigsTheLastWorkOccupiesCountsTheStepAndSaves) {
    ::GoblinsBuilding* b = Castle(1, false);
    // Full health 1000 with 30 left. At a speed of 40 that takes 30 / 40 = 0.75 s, which falls
    // between the two waits below.
    b->SetHp(1000, 30);
    manager->curStepTargetBuildingCounter = 1;
    manager->curStepTargetArmyCounter = 1;
    Mine(3, 2, 3);  // attack 40, below the block
    // The castle stands around (1, 2) with its block reaching row 2, so an army at (3, 2) attacks
    // it through the cell (2, 2).
    Aim(3, 2, 2, 2);
    EXPECT_DOUBLE_EQ(b->occupySpeed, 40);
    EXPECT_NEAR(b->occupyCounter(), 0.75, 1e-9);
    manager->PauseG();  // buildings are dug also while the field is paused
    // After 0.5 s 20 are dug and 10 remain. The next 0.3 s could dig 12, so occupation comes
    // within the second wait.
    Seconds(0.5);
    EXPECT_FALSE(b->occupied);
    Seconds(0.3);
    EXPECT_TRUE(b->occupied);
    EXPECT_EQ(manager->curStepTargetBuildingCounter, 0);
    EXPECT_TRUE(b->mark->occupiedMark->gameObject()->activeSelf());
    std::shared_ptr<GoblinsSaveData> stored = Stored();
    ASSERT_NE(stored->FindLevelSave("field"), nullptr);
    ASSERT_EQ(stored->FindLevelSave("field")->buildingStatus.size(), 1u);
    EXPECT_TRUE(stored->FindLevelSave("field")->buildingStatus[0].occupied);
    // The stored health is zero, not slightly below it, although the last frame could dig more
    // than was left.
    EXPECT_EQ(stored->FindLevelSave("field")->buildingStatus[0].hp, 0);
}

TEST_F(GoblinsBuilding, ThresholdFactorsMultiplyFromTheirLevelAndTheLastThresholdEndsTheLevels) {
    auto detail = std::make_shared<BuildingDetail>();
    detail->id = {1, 2, 3};
    detail->lv = {1, 10, 25};
    detail->C1 = {1, 2, 3};
    // The table is replaced before Castle creates the building, so the levels are worked out from
    // these three thresholds.
    manager->bd_details[1] = detail;
    ::GoblinsBuilding* b = Castle();
    EXPECT_EQ(b->maxLv(), 24);
    for (const auto& [level, rate] :
         std::vector<std::pair<int, double>>{{1, 1}, {9, 1}, {10, 2}, {24, 2}, {25, 6}})
        EXPECT_DOUBLE_EQ(b->step_rate(level), rate) << level;
    b->SetBuildingLv(24);
    EXPECT_EQ(b->lv, 24);
    b->SetBuildingLv(25);
    EXPECT_EQ(b->lv, 24) << "25 is past maxLv";
    // A lower level is accepted too. Level 12 lies between the thresholds 10 and 25, which gives
    // the progress bar both of its ends.
    b->SetBuildingLv(12);
    EXPECT_EQ(b->step_max_lv(), 25);
    EXPECT_FLOAT_EQ(b->mark->lvProgress->fillAmount(), 2.0f / 15) << "(12 − 10) / (25 − 10)";
    EXPECT_EQ(b->mark->oc_building_LvText->text(), "等级: 12");
}

TEST_F(GoblinsBuilding, AutomaticCollectionFollowsTheCardLevelEveryFrame) {
    manager->bd_total->unlock_auto_clv[0] = 0;  // card level 0 reaches it
    ::GoblinsBuilding* b = Castle();
    Seconds(10.1);
    EXPECT_TRUE(b->autoGainBenifit());
    EXPECT_TRUE(b->mark->autoGainEnableBtn->gameObject()->activeSelf());
    EXPECT_FALSE(b->mark->autoGainDisableBtn->gameObject()->activeSelf());
    EXPECT_GE(manager->totalBenifits, BigNumber(109)) << "the ticks collected at the period's end";
    // Collecting sets the timer back to zero at 10 s, so about 0.1 s has built up again. Without
    // automatic collection it would still stand at 10 or more.
    EXPECT_LT(b->gain_timer, 1);
}

}  // namespace goblins_building_test

// The IM idle economy: item output with its growth, segments and milestones, the four level-up
// modes, stages and progress, the currencies and the experience rate, and that what a level-up
// spends stays spent across a reload.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "events/im/IMTestSupport.h"
#include "shop/ShoppingConfig.h"
#include "support/ShopRecord.h"
#include "ui/TipManager.h"

namespace im_manager_test {

using imtest::Cap;
using imtest::Milestone;

// The fixture shares the manager's name, so the real class is written ::IMActivityManager
// throughout. im points at the singleton and is not owned. record is the one the manager works on:
// tests change its levels and mode directly, and the next manager call sees them.
class IMActivityManager : public imtest::IMTest {
protected:
    void SetUp() override {
        IMTest::SetUp();
        record = LoadRecord();
        im = ::IMActivityManager::Instance();
        // No card boosts an item in these cases.
        record->tindelCardList.clear();
    }
    // Item `cap.id` with these rows, at `level` (growth last brought to lastLevel), read afresh.
    void UseItem(const IMObjectCap& cap, std::vector<IMObjectItemConfigItem> rows, int level,
                 int lastLevel = 0, const std::string& output = "") {
        // The cap table is copied, changed and swapped in, so another holder of the loaded table
        // keeps its authored rows. Copying the current table also lets several UseItem calls add
        // up. The row index is id − 1 and is not checked, so cap.id must lie between 1 and the
        // number of rows.
        auto caps = std::make_shared<IMObjectCapConfig>(*im->IMObjectCapConfig);
        caps->itemList[static_cast<size_t>(cap.id - 1)] = cap;
        im->IMObjectCapConfig = caps;
        auto table = std::make_shared<IMObjectItemConfig>();
        table->itemList = std::move(rows);
        im->IMObjectItemConfigDict[cap.id] = table;
        // The index operator creates the entry for an item that is still locked. Init puts the
        // entry back to its start values, level 0 among them, so it has to come before the three
        // assignments.
        ObjectData& entry = record->objectDataDict[std::to_string(cap.id)];
        entry.Init();
        entry.level = level;
        entry.lastLevel = lastLevel;
        entry.output = output;
        // This count says how many milestone rows were already applied. One left from earlier
        // would make the item look as if it had passed its first milestone. ReadItemData comes
        // last because it copies the finished entry into the live dictionaries.
        record->objectLevelUpCount.erase(std::to_string(cap.id));
        im->ReadItemData();
    }
    // The first four arguments are the milestone level, the growth factor, the flat amount per
    // level and the multiplier won on reaching it. Growth uses the next row ahead, the multiplier
    // the row just passed: at level 11 the factor is 2 from row 20 and the multiplier 3 from row
    // 10.
    static std::vector<IMObjectItemConfigItem> Rows102030() {
        return {Milestone(10, 1.5f, 0.5f, 3, 1), Milestone(20, 2, 0.5f, 5, 2), Milestone(30, 3, 0.5f, 7, 3)};
    }
    // Changes the record only, not the live dictionaries. The stored level then differs from the
    // level the growth was last brought to, which is how the tests stage a crossing or a damaged
    // level.
    void SetLevel(int index, int level) { record->objectDataDict[std::to_string(index)].level = level; }

    ::IMActivityManager* im = nullptr;
    std::shared_ptr<::IMActivityData> record;
};

TEST_F(IMActivityManager, AtLevelOneAnItemProducesItsOutputBase) {
    // The output text is empty, so the item starts from the cap's base 4. The flat part is 0.5 ×
    // (1 − 1) = 0 and no multiplier is won yet, so the answer is 4.
    UseItem(Cap(1, 4, 10, 2), Rows102030(), 1);
    EXPECT_EQ(im->GetItemOutput(1), BigNumber(4));
    EXPECT_TRUE(TipManager::Shown().empty());
}

TEST_F(IMActivityManager, CrossingAMilestoneGrowsBySegmentAndAppliesTheRowOnceWithOneNotification) {
    UseItem(Cap(1, 4, 10, 2), Rows102030(), 9, 9, "4");
    SetLevel(1, 11);
    // Growth 4 × 2² = 16 (row 2's outputA), plus 0.5 × 10, times row 1's AddNum 3.
    EXPECT_EQ(im->GetItemOutput(1), BigNumber(63));
    // The live value holds the growth alone. The flat part and the multiplier are added only in
    // the answer, (16 + 5) × 3 = 63. If 63 were kept instead, the next level would grow an already
    // multiplied value.
    EXPECT_EQ(im->ItemOutputDict.at("1"), BigNumber(16));
    EXPECT_EQ(im->ItemLastLevelDict.at("1"), 11);
    EXPECT_EQ(record->objectLevelUpCount.at("1"), 1);
    ASSERT_EQ(TipManager::Shown().size(), 1u);
    EXPECT_EQ(TipManager::Shown()[0].title, "人口达到10级");
    EXPECT_EQ(TipManager::Shown()[0].message, "人口收益提高3倍");
    EXPECT_EQ(im->GetNextLevelUpAddition(1), BigNumber(5));

    // Asked again: no growth, no second milestone.
    EXPECT_EQ(im->GetItemOutput(1), BigNumber(63));
    EXPECT_EQ(TipManager::Shown().size(), 1u);
    auto back = Reloaded();
    // The growth 16 is stored, not the answered 63, and the multiplier is kept beside it as its
    // own member.
    EXPECT_EQ(back->objectDataDict.at("1").output, "1.6e1");
    EXPECT_EQ(back->objectDataDict.at("1").levelUpAddition, "3");
    EXPECT_EQ(back->objectLevelUpCount.at("1"), 1);
}

TEST_F(IMActivityManager, AStoredLevelBelowTheLastGrowthIsRepairedAndNotGrownAgain) {
    UseItem(Cap(1, 4, 10, 2), Rows102030(), 5, 5, "4");
    // Level 3 lies below the level 5 already grown to, a difference of −2. The message carries the
    // item, the stored level and that difference. The record is raised back to 5 instead of
    // growing by a negative number of levels, which would shrink the output.
    SetLevel(1, 3);
    const BigNumber first = im->GetItemOutput(1);
    EXPECT_EQ(record->objectDataDict.at("1").level, 5);
    EXPECT_EQ(im->ItemLastLevelDict.at("1"), 5);
    ASSERT_EQ(TipManager::Shown().size(), 1u);
    EXPECT_EQ(TipManager::Shown()[0].message, "元宇宙活动异常！_1_3_-2");
    EXPECT_EQ(first, BigNumber(6));  // 4 + 0.5 × 4
    EXPECT_EQ(im->GetItemOutput(1), first);
    EXPECT_EQ(im->ItemOutputDict.at("1"), BigNumber(4));
}

TEST_F(IMActivityManager, TheLevelUpCostFollowsTheModeThePowerAndTheNextMilestone) {
    // upLevel is the number of levels offered and cost is their total price. Item 1's next level
    // costs 10 at level 5 and at level 31 alike, because SetLevel changes the level but not the
    // live cost, which UseItem started from the cap's 10.
    struct Case {
        const char* name;
        int index, level, mode;
        double power;
        int upLevel;
        double cost;
    };
    const std::vector<Case> cases = {
        {"mode 0 buys one level", 1, 5, 0, 0, 1, 10},
        {"mode 1 buys ten", 1, 5, 1, 0, 10, 10230},                 // 10 × (2¹⁰ − 1)
        {"mode 3 with power for two of five", 1, 5, 3, 30, 2, 30},  // 10 + 20
        {"mode 3 with power just short of two", 1, 5, 3, 29, 1, 10},
        {"mode 3 with no power offers one", 1, 5, 3, 0, 1, 10},
        {"mode 3 with ample power stops at the milestone", 1, 5, 3, 1e9, 5, 310},
        {"mode 3 past the last milestone buys one", 1, 31, 3, 1e9, 1, 10},
        {"a locked item costs its CostBase in mode 0", 2, 0, 0, 1e9, 1, 2500},
        {"a locked item costs its CostBase in mode 1", 2, 0, 1, 1e9, 1, 2500},
        {"a locked item costs its CostBase in mode 2", 2, 0, 2, 1e9, 1, 2500},
        {"a locked item costs its CostBase in mode 3", 2, 0, 3, 1e9, 1, 2500},
        {"an index without a cap row costs nothing", 12, 0, 0, 0, 1, 0},
    };
    UseItem(Cap(1, 4, 10, 2), Rows102030(), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.index == 1) SetLevel(1, c.level);
        record->upgradeMode = c.mode;
        im->TotalPower = BigNumber(c.power);
        // Starts at a value that is not a valid answer, so the check below fails if GetLevelUpCost
        // leaves the out parameter unwritten, including for the index that has no cap row.
        int upLevel = -1;
        const double cost = im->GetLevelUpCost(c.index, upLevel).ToDouble();
        // A zero cost is compared directly, since the relative check would divide by zero.
        if (c.cost == 0)
            EXPECT_EQ(cost, 0);
        else
            EXPECT_NEAR(cost / c.cost, 1.0, 1e-12);
        EXPECT_EQ(upLevel, c.upLevel);
    }
    // Mode 2: the closed sum against the sum of the single levels' powers, 10 × (2¹⁰⁰ − 1).
    record->upgradeMode = 2;
    int upLevel = 0;
    const BigNumber hundred = im->GetLevelUpCost(1, upLevel);
    EXPECT_EQ(upLevel, 100);
    BigNumber single;
    for (int i = 0; i < 100; ++i) single += BigNumber(10) * BigNumber::Pow(BigNumber(2), i);
    // A big number keeps ten mantissa places, so each form is within about 1e-10 of the exact sum.
    EXPECT_NEAR(hundred.ToDouble() / single.ToDouble(), 1.0, 1e-9);
    // The sum above uses the same number type, so both forms could drift together. This constant,
    // 10 × 2¹⁰⁰, is independent of it; the − 1 is lost at this precision.
    EXPECT_NEAR(hundred.ToDouble() / 1.2676506002282294e31, 1.0, 1e-9);
}

TEST_F(IMActivityManager, ABuyThePowerDoesNotCoverSaysSoAndChangesNothing) {
    UseItem(Cap(1, 4, 10, 2), Rows102030(), 5);
    // In this mode one level at price 10 is offered even with no power, as the cost cases show, so
    // the refusal has to come from LevelUpItem itself.
    record->upgradeMode = 3;
    im->TotalPower = BigNumber(0);
    bool called = false;
    im->LevelUpItem(1, [&] { called = true; });
    EXPECT_FALSE(called);
    ASSERT_EQ(TipManager::Shown().size(), 1u);
    EXPECT_EQ(TipManager::Shown()[0].message, "能量不足");
    EXPECT_EQ(record->objectDataDict.at("1").level, 5);
    EXPECT_EQ(im->TotalPower, BigNumber(0));

    // An index without tables is never bought, even for nothing.
    im->TotalPower = BigNumber(100);
    // The cost of index 12 is 0, so comparing the price with the power would let the purchase
    // through. The item's tables have to be checked as well.
    im->LevelUpItem(12);
    EXPECT_EQ(im->TotalPower, BigNumber(100));
    EXPECT_FALSE(record->objectDataDict.count("12"));
    EXPECT_EQ(im->GetItemOutput(12), BigNumber(0));
}

TEST_F(IMActivityManager, ALevelUpBuysTheLevelsRaisesTheCostAndTheSpentPowerStaysSpentAcrossAReload) {
    // The authored item 1: cost 5, growth 1.08 per level; the start power 10.
    im->Start(true);
    record->upgradeMode = 0;
    ASSERT_EQ(im->TotalPower, BigNumber(10));
    bool called = false;
    im->LevelUpItem(1, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_EQ(im->TotalPower, BigNumber(5));
    // The price grows once for the level bought: 5 × 1.08 = 5.4. The 5 just spent was the price
    // before that growth.
    EXPECT_NEAR(im->ItemCostDict.at("1").ToDouble(), 5.4, 1e-6);

    // No other step wrote the power: a quit now keeps both the level and the spending.
    root->IMActivityData = Reloaded();
    im->Start(true);
    // The fixture's record still points at the object from before the reload, so these checks have
    // to go through root.
    EXPECT_EQ(root->IMActivityData->objectDataDict.at("1").level, 2);
    EXPECT_EQ(root->IMActivityData->totalOutput, "5");
    EXPECT_EQ(im->TotalPower, BigNumber(5));
    // Spending lowers TotalPower only. HistoryPower keeps counting what was earned, so it stays at
    // 10 while 5 is left.
    EXPECT_EQ(im->HistoryPower, BigNumber(10));
}

TEST_F(IMActivityManager, TheModeCyclesFromThreeToZeroAndIsStored) {
    ASSERT_EQ(record->upgradeMode, 3);
    EXPECT_EQ(im->ChangeUpGradeMode(), 0);
    EXPECT_EQ(im->ChangeUpGradeMode(), 1);
    EXPECT_EQ(Reloaded()->upgradeMode, 1);
}

TEST_F(IMActivityManager, StagesFollowTheMilestonesReachedAndProgressRunsToTheNext) {
    UseItem(Cap(1, 4, 10, 2), Rows102030(), 25);
    // The stage is stored and does not follow the level by itself: at level 25 it is still 1 until
    // RevolutionItem raises it. A second call stays at 2, because the milestone at 30 is not
    // reached.
    EXPECT_EQ(im->GetItemStage(1), 1);
    EXPECT_TRUE(im->CheckCanRevolution(1));
    EXPECT_EQ(im->RevolutionItem(1), 2);
    EXPECT_EQ(im->RevolutionItem(1), 2);
    EXPECT_FALSE(im->CheckCanRevolution(1));
    EXPECT_FLOAT_EQ(im->GetItemProgress(1), 0.5f);  // (25 − 20) / (30 − 20)
    SetLevel(1, 5);
    EXPECT_FLOAT_EQ(im->GetItemProgress(1), 0.5f);  // 5 / 10
    SetLevel(1, 35);
    // Past the last milestone there is no next row to measure against, so the answer is a plain 0
    // rather than a fraction.
    EXPECT_FLOAT_EQ(im->GetItemProgress(1), 0.0f);
    EXPECT_FALSE(im->CheckCanRevolution(3));  // not unlocked
    EXPECT_EQ(Reloaded()->objectDataDict.at("1").stage, 2);
}

TEST_F(IMActivityManager, EqualLargestOutputsNameTheLowerItem) {
    UseItem(Cap(1, 3, 10, 2), Rows102030(), 1);
    UseItem(Cap(2, 4, 10, 2), Rows102030(), 1);
    UseItem(Cap(3, 4, 10, 2), Rows102030(), 1);
    // The outputs are 3, 4 and 4, so the sum is 11. Items 2 and 3 tie for the largest, and only a
    // strictly larger output may replace the one found first.
    im->RecalOutputPerSec();
    EXPECT_EQ(im->MaxOutputObjItem, 2);
    EXPECT_EQ(im->PowerPerSec, BigNumber(11));
    EXPECT_EQ(im->ItemOutputShowDict.at(3), BigNumber(4));
}

TEST_F(IMActivityManager, TheExperienceRateFollowsTheOutputsDigitsAndThePotionDoublesIt) {
    struct Case {
        double powerPerSec;
        int perMin;
    };
    for (const Case& c : std::vector<Case>{{5e12, 12}, {9, 0}, {10, 1}, {1e5, 2}}) {
        // The rate is computed from PowerPerSec when it is asked for, so setting the field
        // directly is enough and no item has to produce that output.
        im->PowerPerSec = BigNumber(c.powerPerSec);
        EXPECT_EQ(im->ExpPointPerMin(), c.perMin) << c.powerPerSec;
    }
    ShoppingConfig* catalogue = testsupport::ShopCatalogue();
    ProductConfig potion;
    potion.name = "双倍经验药水";
    potion.iOSId = "tindels.im.double_exp";
    catalogue->ProductConfigs.push_back(potion);
    // The doubling needs both the product in the catalogue and its id among the bought gifts. With
    // both in place the 12 of the first case becomes 24.
    record->AddPurchaserGift("tindels.im.double_exp");
    im->PowerPerSec = BigNumber(5e12);
    EXPECT_EQ(im->ExpPointPerMin(), 24);
}

TEST_F(IMActivityManager, CountsSaturateAtTheIntegerRangeAndAreStored) {
    // The next AddKey would pass the largest int, and signed overflow is undefined in C++, so the
    // count has to stop at the limit. Experience takes a 64-bit amount and clamps 3,000,000,000 to
    // the same limit. There is no floor at zero: 3 − 5 tickets is stored as −2.
    im->AddKey(INT_MAX);
    im->AddKey(5);
    im->AddExpPoint(int64_t{3'000'000'000});
    im->AddTicket(3);
    im->AddTicket(-5);
    auto back = Reloaded();
    EXPECT_EQ(back->keyCount, INT_MAX);
    EXPECT_EQ(back->expPoint, INT_MAX);
    EXPECT_EQ(back->ticketCount, -2);
}

TEST_F(IMActivityManager, ItemNamesAndUnlockNamesAnswerTheirIndexes) {
    // Index 0 is the label for the whole set and 1 to 10 are the items. Past the end the answer is
    // the text "Null", not an empty string. Item 1 has an empty unlock name; it is owned from the
    // start.
    EXPECT_EQ(::IMActivityManager::GetItemName(0), "全部");
    EXPECT_EQ(::IMActivityManager::GetItemName(10), "科研");
    EXPECT_EQ(::IMActivityManager::GetItemName(11), "Null");
    EXPECT_EQ(::IMActivityManager::GetItemUnlockName(1), "");
    EXPECT_EQ(::IMActivityManager::GetItemUnlockName(2), "解锁农业");
    EXPECT_EQ(::IMActivityManager::GetItemUnlockName(10), "解锁科研");
}

}  // namespace im_manager_test

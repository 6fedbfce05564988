// Industry levels on the game root: the first unlock's steps, purchases over automatic and
// pending milestones, the advance action, all-industries milestones and free levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#include "cards/AdditionData.h"
#include "cards/CardEffectManager.h"
#include "cards/CardManager.h"
#include "core/Utils.h"
#include "data/LocalizationHelper.h"
#include "economy/EconomyFixture.h"
#include "economy/ObjectCap.h"
#include "engine/base/Random.h"
#include "hub/ClueData.h"
#include "hub/ClueManager.h"
#include "hub/DailyMissionData.h"
#include "support/AnalyticsLines.h"
#include "tutorial/GuideData.h"
#include "ui/TipManager.h"
#include "ui/TipsMgr.h"

namespace industry_upgrade_test {

class IndustryUpgrade : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        CardEffectManager::ResetForTests();
        TipManager::ResetForTests();
        root->GuideData = std::make_shared<::GuideData>();
        root->DailyMissionData = std::make_shared<::DailyMissionData>();
        root->ReCalculatePower();  // primes the cost cache
    }
    void TearDown() override {
        CardEffectManager::ResetForTests();
        EconomyTest::TearDown();
    }
    int& level(int id) { return record().objectLevel[static_cast<size_t>(id - 1)]; }
    ::DailyMissionData& daily() { return *root->DailyMissionData; }
    BigNumber cachedCost(int id) { return root->industryCost->at(GameManager::parseKey(id)); }
    const ObjectCap& cap(int id) { return (*tables->ObjectCaps)[static_cast<size_t>(id - 1)]; }
};

TEST_F(IndustryUpgrade, TheFirstUnlockCountsForTheGuideAndAnalyticsButPaysNoIron) {
    ASSERT_EQ(level(3), 0);
    root->ClueData = std::make_shared<::ClueData>();
    ClueManager::Instance()->InitClueState();  // as the main screen's view adds the goals
    const BigNumber cost = cachedCost(3);
    EXPECT_FALSE(root->UpgradeObjectLevel(3, 1));
    EXPECT_EQ(level(3), 1);
    EXPECT_EQ(root->GuideData->unlockCount, 2) << "industry 1 starts unlocked";
    EXPECT_EQ(record().budget, 0);
    EXPECT_EQ(daily().upgradeIndustryCount, 0);
    EXPECT_EQ(daily().upgradeCount, 0);
    EXPECT_TRUE(ClueManager::Instance()->IsReached(ClueType::Unlock3));
    EXPECT_EQ(cachedCost(3), cost * BigNumber(static_cast<double>(cap(3).GetCostAdd(0))));

    bool unlockSent = false;
    for (const auto& line : testsupport::AnalyticsLines())
        if (line.eventId == "project_unlock") {
            unlockSent = true;
            EXPECT_EQ(line.data, R"({"project_id":3,"cumulative_time":0})");
        }
    EXPECT_TRUE(unlockSent);

    // Later levels pay iron and count for the day.
    record().inGameTime = 185;
    EXPECT_FALSE(root->UpgradeObjectLevel(3, 4));
    EXPECT_EQ(record().budget, 4);
    EXPECT_EQ(daily().upgradeIndustryCount, 4);
    EXPECT_EQ(daily().upgradeCount, 4);
    EXPECT_EQ(root->GuideData->unlockCount, 2);

    // The third industry unlocked is the guides' condition.
    EXPECT_EQ(root->GuideData->conditionList, std::vector<std::string>{"None"});
    root->UpgradeObjectLevel(2, 1);
    EXPECT_EQ(root->GuideData->conditionList, (std::vector<std::string>{"None", "UnlcokThree"}));
}

TEST_F(IndustryUpgrade, APurchaseTakesTheAutomaticMilestonesAndStopsAtAnAdvance) {
    // Industry 1: automatic at 10 and 25 (x2 each), an advance at 50, automatic at 75.
    const BigNumber before = root->powerPerSec;
    const BigNumber cost = cachedCost(1);
    EXPECT_TRUE(root->UpgradeObjectLevel(1, 50));
    EXPECT_EQ(level(1), 51);
    EXPECT_EQ(record().getIndustryUnlock(1), 25);
    EXPECT_EQ(root->getPowerObjectAdd(1), BigNumber(4));
    EXPECT_GT(root->powerPerSec, before) << "the income was recalculated";
    EXPECT_EQ(cachedCost(1), cost * BigNumber::Pow(BigNumber(static_cast<double>(cap(1).GetCostAdd(1))), 50))
        << "the old level's rate prices all fifty levels";
    EXPECT_EQ(TipManager::Shown().size(), 2u) << "one notice per milestone";

    // Nothing new above the advance: no milestone, no recalculation asked.
    EXPECT_FALSE(root->UpgradeObjectLevel(1, 10));
    EXPECT_EQ(record().getIndustryUnlock(1), 25);
}

TEST_F(IndustryUpgrade, TheAdvanceTakesThePendingMilestoneAndTheAutomaticOnesAfterIt) {
    level(1) = 120;  // 50 (advance) pending, 75 automatic, 100 a breakthrough
    record().setIndustryUnlock(1, 25);
    EXPECT_TRUE(root->UpgradeObjectLevel(1, 0));
    EXPECT_EQ(level(1), 120);
    EXPECT_EQ(record().getIndustryUnlock(1), 75) << "stops before the breakthrough at 100";
    EXPECT_EQ(root->getPowerObjectAdd(1), BigNumber(6));
    EXPECT_EQ(record().levelUpTimes, 1);
    EXPECT_EQ(daily().advanceCount, 1);
    EXPECT_EQ(record().budget, 0) << "an advance pays no iron";

    // The breakthrough is the next advance; with none pending only the action counts.
    EXPECT_TRUE(root->UpgradeObjectLevel(1, 0));
    EXPECT_EQ(record().getIndustryUnlock(1), 100);
    EXPECT_FALSE(root->UpgradeObjectLevel(1, 0));
    EXPECT_EQ(record().getIndustryUnlock(1), 100);
    EXPECT_EQ(record().levelUpTimes, 3);
    EXPECT_EQ(daily().advanceCount, 3);
}

TEST_F(IndustryUpgrade, AnAllIndustriesMilestoneWaitsForTheTenthIndustryAndComesOnce) {
    for (int id = 1; id <= 9; ++id) level(id) = 12;
    level(10) = 5;
    record().setIndustryUnlock(10, 0);
    EXPECT_FALSE(root->UpgradeObjectLevel(1, 1)) << "industry 10 is still below 10";
    EXPECT_EQ(record().allLevelUnlock, 0);

    EXPECT_TRUE(root->UpgradeObjectLevel(10, 5));
    EXPECT_EQ(record().allLevelUnlock, 10);
    EXPECT_EQ(root->getPowerObjectAdd(0), BigNumber(2));
    EXPECT_FALSE(root->UnlockAllLevelUp(10)) << "once";
    EXPECT_EQ(root->getPowerObjectAdd(0), BigNumber(2));
}

TEST_F(IndustryUpgrade, FreeLevelsGiveTheirCostsBack) {
    // Five levels from 1 with a freshly primed cost; the refund of level i is the cost of level
    // i - 1, which levels fire is the card's roll.
    std::vector<BigNumber> costs;
    auto buyFive = [&] {
        level(2) = 1;
        root->industryCost->erase(GameManager::parseKey(2));
        record().industryCostData.erase(GameManager::parseKey(2));
        root->ReCalculatePower();
        root->curPower = BigNumber::Zero();  // the refund alone, exactly
        root->UpgradeObjectLevel(2, 5);
        costs.clear();
        for (int i = 2; i <= 6; ++i) costs.push_back(cap(2).getUpgradePowerForLevel(i - 1));
        return root->curPower;
    };
    auto sumOf = [&](unsigned mask) {
        BigNumber sum = BigNumber::Zero();
        for (size_t bit = 0; bit < costs.size(); ++bit)
            if (mask & (1u << bit)) sum = sum + costs[bit];
        return sum;
    };
    auto freeLevels = [](double chance) {
        AdditionData entry{{2}, {chance}};
        entry.giantId = "7";
        CardManager::Instance()->addition["4"] = {entry};
        CardEffectManager::Instance()->ResetAll();
    };

    freeLevels(1);  // a sure roll
    const BigNumber all = buyFive();
    EXPECT_EQ(all, sumOf(0b11111));
    ASSERT_FALSE(TipsMgr::Queued().empty());
    EXPECT_EQ(TipsMgr::Queued().back().cardId, "7") << "the tip shows the free-level card";
    EXPECT_EQ(TipsMgr::Queued().back().text,
              LocalizationHelper::GetWord("此次升级共节省x", Utils::GetNumberString(all, 2)));

    // A weaker chance: every refund is the cost of the levels that fired, and some seed fires
    // on exactly two of the five.
    freeLevels(0.4);
    bool sawTwo = false;
    for (int seed = 1; seed <= 40 && !sawTwo; ++seed) {
        engine::Random::InitState(seed);
        const BigNumber refund = buyFive();
        bool matched = false;
        for (unsigned mask = 0; mask < 32; ++mask)
            if (sumOf(mask) == refund) {
                matched = true;
                sawTwo = sawTwo || std::popcount(mask) == 2;
            }
        EXPECT_TRUE(matched) << "seed " << seed;
    }
    EXPECT_TRUE(sawTwo);

    CardManager::Instance()->addition.erase("4");
    CardEffectManager::Instance()->ResetAll();
    EXPECT_EQ(buyFive(), BigNumber::Zero());
}

TEST_F(IndustryUpgrade, TheRebuildTakesAnAllIndustriesMilestoneTheRecordMissed) {
    for (int id = 1; id <= 10; ++id) level(id) = 30;
    record().allLevelUnlock = 10;
    root->RebuildEconomy();
    EXPECT_EQ(record().allLevelUnlock, 25);
    EXPECT_EQ(root->getPowerObjectAdd(0), BigNumber(2)) << "only the missed one at 25 multiplies";
}

}  // namespace industry_upgrade_test

// The expedition's reward table, the weighted and three-reward draws with the ad rule, the
// grants, the coefficient texts, the kept-reward cap and the run's queries.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "MilitaryFixture.h"
#include "cards/CardData.h"
#include "data/ConfigManager.h"
#include "engine/base/Random.h"
#include "military/CrusadeManager.h"
#include "military/ExpeditionConfig.h"
#include "military/ExpeditionHelper.h"

namespace expedition_helper_test {

// Rows in these tests follow this column order. The two coefficient columns each hold a list
// separated by spaces, with one value per epoch.
constexpr const char* kHeader = "id,rewardType,weight,coe_noAd,coe_ad,coeIsDecimal,isBuff\n";

// Shares its name with the class under test, so inside this namespace the real helper has to be
// written ::ExpeditionHelper.
class ExpeditionHelper : public militarytest::MilitaryTest {
protected:
    void SetUp() override {
        MilitaryTest::SetUp();
        CrusadeManager::ResetForTests();
        // The record is set without LoadCrusade, so the manager's working index does not follow
        // changes to it by itself. Tests that need them in step call LoadCrusade or set the
        // manager's value directly.
        crusade().crusadeSave = std::make_shared<CrusadeSaveData>();
        settings = std::make_shared<ExpeditionConfig>();
        configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        configs->expeditionConfig = settings;
    }
    void TearDown() override {
        CrusadeManager::ResetForTests();
        MilitaryTest::TearDown();
    }
    ::CrusadeManager& crusade() { return *::CrusadeManager::Instance(); }
    CrusadeSaveData& run() { return *crusade().crusadeSave; }

    std::shared_ptr<ExpeditionConfig> settings;
    ConfigManager* configs = nullptr;
};

TEST_F(ExpeditionHelper, TheTableReadsItsRowsWeightsAndSections) {
    // Mixes valid rows with a carriage return, a blank line, a type given as a number, an unknown
    // type and a repeated id. The row for id 7 is valid but comes after the repeat, so it must not
    // be read.
    crusade().ReadRewardConfig(std::string(kHeader) +
                               "1,AddCount_Soldier1,10,2 3,4  6,0,0\r\n"
                               "\n"
                               "5,5,20,0.05,0.1,1,1\n"
                               "x,Nobody,5,1,1,0,0\n"
                               "6,GetBuff_Soldier2,30,0.05,0.1,1,1\n"
                               "5,GetBuff_Soldier1,99,1,1,1,1\n"
                               "7,GetBuff_Soldier3,40,1,1,1,1\n");
    ASSERT_EQ(crusade().rewardConfig.size(), 3u) << "a bad type is left out; a repeated id ends the table";
    // Running sums of the accepted weights 10, 20 and 30. The rejected row's weight of 5 must not
    // enter them, or later draws would be shifted.
    EXPECT_EQ(crusade().rewardWeightSection, (std::vector<int>{10, 30, 60}));
    EXPECT_EQ(::ExpeditionHelper::totalRewardWeight, 60);
    const ExpeditionRewardConfig& first = crusade().rewardConfig.find("1")->second;
    EXPECT_EQ(first.rewardType, ExpeditionReward::AddCount_Soldier1);
    EXPECT_EQ(first.coe_ad, (std::vector<double>{4, 6})) << "empty pieces skipped";
    EXPECT_EQ(crusade().rewardConfig.find("5")->second.rewardType, ExpeditionReward::GetBuff_Soldier1)
        << "a type by its number";
    EXPECT_TRUE(crusade().rewardConfig.find("5")->second.isBuff);
    // One error for the unknown type and one for the repeated id; the blank line is passed over
    // silently.
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Error), 2u);

    // Reading again starts the total afresh.
    crusade().ReadRewardConfig(std::string(kHeader) + "1,AddCount_Soldier1,10,2,4,0,0\n");
    // The total is static and outlives a read. Without the fresh start it would be 60 + 10 = 70,
    // and draws could land beyond the last section.
    EXPECT_EQ(::ExpeditionHelper::totalRewardWeight, 10);
}

TEST_F(ExpeditionHelper, WeightedDrawsFollowTheSectionsAndEpochOneSkipsGroupsThreeAndFour) {
    crusade().ReadRewardConfig(std::string(kHeader) + "1,AddCount_Soldier1,10,1,1,0,0\n" +
                               "2,AddCount_Soldier2,20,1,1,0,0\n" + "3,AddCount_Soldier3,30,1,1,0,0\n");
    run().ecoph = 2;
    std::map<std::string, int> counts;
    // A thousand draws for each of the 61 possible values. The spread of each share is then about
    // 0.002, so a tolerance of 0.01 leaves ample room.
    const int n = 61000;
    for (int i = 0; i < n; ++i) ++counts[::ExpeditionHelper::GetRanRewardId()];
    // r in 0…60: 0–10 the first row, 11–30 the second, 31–60 the third.
    EXPECT_NEAR(counts["1"] / double(n), 11 / 61.0, 0.01);
    EXPECT_NEAR(counts["2"] / double(n), 20 / 61.0, 0.01);
    EXPECT_NEAR(counts["3"] / double(n), 30 / 61.0, 0.01);
    // The same table is used again, so the missing third row comes from the epoch alone.
    run().ecoph = 1;
    for (int i = 0; i < 2000; ++i) EXPECT_NE(::ExpeditionHelper::GetRanRewardId(), "3");
}

TEST_F(ExpeditionHelper, ThreeDistinctRewardsWithAtMostOneAdAndTheForcedAd) {
    // Four rows of equal weight, all for groups 1 and 2, so the epoch 1 rule takes none of them
    // away.
    crusade().ReadRewardConfig(std::string(kHeader) + "1,AddCount_Soldier1,50,1,1,0,0\n" +
                               "2,AddCount_Soldier2,50,1,1,0,0\n" + "5,GetBuff_Soldier1,50,1,1,1,1\n" +
                               "6,GetBuff_Soldier2,50,1,1,1,1\n");
    run().ecoph = 1;
    settings->adRewardProb = 99;
    // Far above the 300 draws made here, so the forced ad cannot occur and each ad counted comes
    // from a roll.
    settings->mustAdRewardCount = 1000;
    int withAd = 0;
    for (int draw = 0; draw < 300; ++draw) {
        const auto drawn = ::ExpeditionHelper::GetTotalRanRewardId();
        ASSERT_EQ(drawn.size(), 3u);
        int ads = 0;
        for (const auto& [id, isAd] : drawn) ads += isAd;
        EXPECT_LE(ads, 1);
        withAd += ads;
        EXPECT_EQ(run().noAdRewardCounter, ads ? 0 : run().noAdRewardCounter);
    }
    // Three picks from four rows are all different with a chance of 3/4 × 2/4 = 3/8. About 187 of
    // 300 draws should therefore carry an ad, well above the limit of 150.
    EXPECT_GT(withAd, 150) << "four rows: 5 in 8 draws meet a duplicate, and 99 always rolls an ad";

    // No duplicate can roll an ad with only three rows: the third draw in a row forces one.
    crusade().ReadRewardConfig(std::string(kHeader) + "1,AddCount_Soldier1,50,1,1,0,0\n" +
                               "2,AddCount_Soldier2,50,1,1,0,0\n" + "5,GetBuff_Soldier1,50,1,1,1,1\n");
    settings->adRewardProb = -1;  // never an ad by the roll
    settings->mustAdRewardCount = 3;
    // Cleared because the draws above may have left a count, which would bring the forced ad too
    // early.
    run().noAdRewardCounter = 0;
    for (int draw = 1; draw <= 3; ++draw) {
        int ads = 0;
        for (const auto& [id, isAd] : ::ExpeditionHelper::GetTotalRanRewardId()) ads += isAd;
        EXPECT_EQ(ads, draw == 3 ? 1 : 0) << draw;
        // The counter runs 1, 2 and then back to 0: the third draw without a rolled ad reaches the
        // limit, forces one and starts the count again.
        EXPECT_EQ(run().noAdRewardCounter, draw == 3 ? 0 : draw);
    }

    // Two drawable rows can never give three: the draw ends with what it has.
    crusade().ReadRewardConfig(std::string(kHeader) + "1,AddCount_Soldier1,50,1,1,0,0\n" +
                               "2,AddCount_Soldier2,50,1,1,0,0\n");
    // The draw has to give up when no third row can be found; retrying duplicates without a limit
    // would never end.
    EXPECT_EQ(::ExpeditionHelper::GetTotalRanRewardId().size(), 2u);
    EXPECT_TRUE(engine::Debug::CaptureContains("远征奖励可抽取的配置不足三个", engine::LogType::Error));
}

TEST_F(ExpeditionHelper, GrantsTextsAndTheKeptRewardCap) {
    crusade().ReadRewardConfig(std::string(kHeader) + "1,AddCount_Soldier1,10,2.2 2.2,3 3,0,0\n" +
                               "5,GetBuff_Soldier1,10,0.05 0.07,0.1 0.1,1,1\n" + "0,None,10,1 1,1 1,0,0\n");
    run().ecoph = 1;
    run().useSoldiers = {{1, {"A1"}, 1, 10}, {2, {"A2"}, 1, 10}};
    ::ExpeditionHelper::GetReward("1", false);
    // Count rewards are rounded up and added to their own group: 10 + 3 = 13.
    EXPECT_EQ(run().useSoldiers[0].soldierCount, 13) << "2.2 rounds up to 3";
    // A count reward is also kept in the gift list although it is no buff, so it uses up one of
    // the daily places.
    ASSERT_EQ(run().curGifts.size(), 1u);
    EXPECT_EQ(run().curGifts[0].giftID, "1");
    // Epoch 1 takes the first value, 0.05, shown as 5%. The ad version below has its own colour
    // and takes the second value of the ad list in epoch 2.
    EXPECT_EQ(::ExpeditionHelper::GetRewardDes("5", false), "<color=#000000>步兵血量+5%</color>");
    run().ecoph = 2;
    EXPECT_EQ(::ExpeditionHelper::GetRewardDes("5", true), "<color=#D34B10>步兵血量+10%</color>");
    EXPECT_EQ(::ExpeditionHelper::GetRewardDes("0", false), "<color=#000000></color>");
    run().ecoph = 1;
    ::ExpeditionHelper::GetReward("5", false);
    run().ecoph = 2;
    ::ExpeditionHelper::GetReward("5", false);
    // Each gift keeps the coefficient it had when granted: 0.05 in epoch 1 and 0.07 in epoch 2.
    // Reading both again from the table now would give 14%.
    EXPECT_EQ(::ExpeditionHelper::GetRewardDes_All(), "步兵血量+12%") << "5 + 7, count rewards left out";

    // Card effect 44 multiplies the coefficient.
    Cards(44, {militarytest::Effect({}, {0.5})});
    // 3 × (1 + 0.5) = 4.5. The card stays in place for the rest of the test, which is why the
    // later grant uses the raised value.
    EXPECT_DOUBLE_EQ(::ExpeditionHelper::GetCoe("1", true), 4.5);

    ::ExpeditionHelper::GetReward("0", false);
    EXPECT_TRUE(engine::Debug::CaptureContains("空奖励", engine::LogType::Error));
    ::ExpeditionHelper::GetReward("nope", false);
    EXPECT_TRUE(engine::Debug::CaptureContains("远征奖励配置id不存在：nope", engine::LogType::Error));

    while (run().curGifts.size() < CrusadeSaveData::kMaxGifts) run().GainReward("5", false, 0.05);
    // Taken after the list is full, so the difference below comes from the refused reward alone.
    // Refusing the gift record does not cancel the soldiers.
    const int before = run().useSoldiers[0].soldierCount;
    ::ExpeditionHelper::GetReward("1", false);
    EXPECT_EQ(run().curGifts.size(), CrusadeSaveData::kMaxGifts) << "the 21st is refused";
    EXPECT_EQ(run().useSoldiers[0].soldierCount, before + 4)
        << "its soldiers still come: 2.2 × 1.5 rounds up to 4";
    EXPECT_TRUE(engine::Debug::CaptureContains("每日远征奖励上限", engine::LogType::Error));
    crusade().AddSoldiers(SoldierGroupType::Remote, -3);
    EXPECT_EQ(run().useSoldiers[1].soldierCount, 10) << "a negative count is ignored";
}

TEST_F(ExpeditionHelper, TreasuresPassFlagsAndTheRunsQueries) {
    EXPECT_FALSE(::ExpeditionHelper::HaveUnClaimTreasure()) << "no treasure seeded";
    EXPECT_FALSE(::ExpeditionHelper::ClaimAllTreasure());
    // The second call tries to change the stored state from 0 to 1 and must fail, since seeding
    // again would otherwise undo or fake a claim.
    run().InitTreasureState(5, 0);
    run().InitTreasureState(5, 1);
    EXPECT_EQ(run().treasureState.at("5"), 0) << "a seeded state stays";
    run().crusadeLevelIndex = 4;
    // The answer depends on the level index as well as the state: with the treasure still at 0,
    // index 4 gives true and index 5 gives false.
    EXPECT_TRUE(::ExpeditionHelper::HaveUnClaimTreasure());
    run().crusadeLevelIndex = 5;
    EXPECT_FALSE(::ExpeditionHelper::HaveUnClaimTreasure()) << "level 5's treasure is left";
    EXPECT_FALSE(::ExpeditionHelper::ClaimAllTreasure());
    run().treasureState["5"] = 1;
    EXPECT_TRUE(::ExpeditionHelper::ClaimAllTreasure());

    // The flag is a pointer to member, so one loop can set a different pass flag of the record for
    // each row.
    struct Case {
        int difficulty, epoch;
        bool CrusadeSaveData::*flag;
        const char* giant;
    };
    for (Case c : {Case{1, 4, &CrusadeSaveData::firstPassCommonDifficulty, "59"},
                   Case{1, 7, &CrusadeSaveData::firstPassEpoch7Common, "70"},
                   Case{2, 6, &CrusadeSaveData::firstPassDifficultDifficulty, "58"},
                   Case{2, 7, &CrusadeSaveData::firstPassEpoch7Difficulty, "71"}}) {
        // Each case gets its own record and card data, so neither a pass flag nor an owned giant
        // carries over from the row before.
        auto fresh = std::make_shared<CrusadeSaveData>();
        crusade().crusadeSave = fresh;
        crusade().CurDifficulty(static_cast<ExpeditionDifficulty>(c.difficulty));
        fresh->ecoph = c.epoch;
        root->CardData = std::make_shared<CardData>();
        EXPECT_FALSE(::ExpeditionHelper::HavePassLevelReward()) << c.giant << ": not passed";
        (*fresh).*c.flag = true;
        EXPECT_TRUE(::ExpeditionHelper::HavePassLevelReward()) << c.giant;
        // The reward is open when the matching flag is set and its giant is not yet owned. Adding
        // the giant closes it again with the flag still set.
        root->CardData->giantStar.insert_or_assign(c.giant, 1);
        EXPECT_FALSE(::ExpeditionHelper::HavePassLevelReward()) << c.giant << ": owned";
    }
    crusade().CurDifficulty(ExpeditionDifficulty::Difficult);
    // Flags of other kinds are set on purpose: none of them may open a reward for a Difficult run
    // in epoch 4.
    run().ecoph = 4;
    run().firstPassDifficultDifficulty = run().firstPassEpoch7Difficulty = run().firstPassCommonDifficulty =
        true;
    root->CardData = std::make_shared<CardData>();
    EXPECT_FALSE(::ExpeditionHelper::HavePassLevelReward()) << "difficult in epoch 4: none";

    settings->levelCount = 20;
    settings->expeditionPointCount_common = {1, 2, 3};
    settings->expeditionPointCOunt_difficult = {10, 20, 30};
    crusade().CurDifficulty(ExpeditionDifficulty::Common);
    // Level n reads index n - 1 of the list for the current difficulty. Level 4 lies past the
    // three values and gives 0, although levelCount would allow it.
    EXPECT_EQ(::ExpeditionHelper::GetExpeditionPointCount(2), 2);
    crusade().CurDifficulty(ExpeditionDifficulty::Difficult);
    EXPECT_EQ(::ExpeditionHelper::GetExpeditionPointCount(3), 30);
    EXPECT_EQ(::ExpeditionHelper::GetExpeditionPointCount(4), 0);
    EXPECT_EQ(::ExpeditionHelper::GetSoldierGiftExID(3), ExpeditionReward::GetBuff_Soldier3);
    EXPECT_EQ(::ExpeditionHelper::GetSoldierGiftExID(5), ExpeditionReward::None);

    // An empty army counts as having soldiers, so the query turns false just when there are
    // entries and each one has a count of 0.
    EXPECT_TRUE(::ExpeditionHelper::HaveSoldier()) << "no army yet";
    run().useSoldiers = {{1, {"A1"}, 1, 0}, {2, {"A2"}, 1, 0}};
    EXPECT_FALSE(::ExpeditionHelper::HaveSoldier());
    run().useSoldiers[1].soldierCount = 1;
    EXPECT_TRUE(::ExpeditionHelper::HaveSoldier());
    // One past the twentieth level, which means the run is passed: IsPassLevel becomes true and no
    // further battle is allowed.
    run().crusadeLevelIndex = 21;
    crusade().LoadCrusade();  // the working index follows the record
    EXPECT_TRUE(::ExpeditionHelper::IsPassLevel());
    EXPECT_FALSE(::ExpeditionHelper::CanBattle());
}

}  // namespace expedition_helper_test

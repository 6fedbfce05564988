// The main-mission table: the reward texts, the editor's import of the workbook, and the rules
// the data check applies to the shipped table.
#include <gtest/gtest.h>

#include "data/ExcelUtils.h"
#include "data/utils/XlsxWriter.h"
#include "economy/MainMissionConfig.h"
#include "engine/core/Resources.h"
#include "support/EngineFixture.h"
#include "support/WorkbookFolder.h"

namespace main_mission_config_test {

// An empty fixture that carries the name of the class under test, so inside this namespace a plain
// MainMissionConfig means the fixture. The tests therefore write ::MainMissionConfig wherever they
// want the table itself.
class MainMissionConfig : public testsupport::WorkbookFolder {};

// The word before the underscore picks the type and the number after it the amount. A missing or
// empty number counts as 1, while an unknown word or a number that does not parse gives no reward.
// In the two refused rows the type and amount columns are fillers that are not compared.
TEST(MainMissionConfigRewards, RewardTextsReadAsCoinsOrCoinMultipliers) {
    struct Case {
        const char* text;
        bool reads;
        GameRewardType type;
        int amount;
    } cases[] = {
        {"coins_30", true, GameRewardType::Coin, 30},  {"coinadd_2", true, GameRewardType::CoinAdd, 2},
        {"coins", true, GameRewardType::Coin, 1},      {"coinadd_", true, GameRewardType::CoinAdd, 1},
        {"diamond_5", false, GameRewardType::Coin, 0}, {"coins_many", false, GameRewardType::Coin, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<RewardConfig> reward = ::MainMissionConfig::ConvertToReward(c.text);
        ASSERT_EQ(reward.has_value(), c.reads);
        if (!reward) continue;
        EXPECT_EQ(reward->type, c.type);
        EXPECT_EQ(reward->amount, c.amount);
    }
}

// Rows 1 and 2 are headers and the data starts at row 3. The columns are the epoch, the technology
// count and rewards, the revolution count and rewards, then the miracle ids and their rewards.
TEST_F(MainMissionConfig, TheImporterReadsOneRowPerEpochUntilAZero) {
    {
        XlsxWriter w(Doc("MainMissionConfig"));
        w.Sheet("MainMission").Text(1, 1, "epoch").Text(2, 1, "int");
        // Each technology reward is a step and a reward text joined by a comma, with a semicolon
        // between rewards. "5,coinadd_2" becomes step 5, type CoinAdd, amount 2.
        w.Number(3, 1, 1)
            .Number(3, 2, 5)
            .Text(3, 3, "2,coins_30;5,coinadd_2")
            .Number(3, 4, 1)
            .Text(3, 5, "1,coins");
        // The miracle column has no steps of its own: the ids serve as steps. Of the two rewards
        // diamond_3 is dropped, and coins_10 keeps the first id, 1001.
        w.Text(3, 6, "1001 1003").Text(3, 7, "coins_10;diamond_3");
        // The cells left out here must read as empty lists, not fail the row.
        w.Number(4, 1, 2).Number(4, 2, 3).Number(4, 4, 2);
        w.Number(5, 1, 0).Number(5, 2, 99);
        // A complete row placed after the 0, so a reader that merely skipped the 0 row would
        // return three epochs.
        w.Number(6, 1, 3).Number(6, 2, 7);
        ASSERT_TRUE(w.Close());
    }
    ::MainMissionConfig table;
    ASSERT_TRUE(table.Load());
    ASSERT_EQ(table.mainMissions.size(), 2u) << "a first cell of 0 ends the sheet";
    const auto& first = table.mainMissions[0];
    EXPECT_EQ(first.epoch, 1);
    ASSERT_EQ(first.MissionReachConfigs.size(), 3u);
    const MainMissionReach& tech = first.MissionReachConfigs[0];
    EXPECT_EQ(tech.type, MainMissionType::Tech);
    EXPECT_EQ(tech.reachCount, 5);
    ASSERT_EQ(tech.MissionRewards.size(), 2u);
    EXPECT_EQ(tech.MissionRewards[1].step, 5);
    EXPECT_EQ(tech.MissionRewards[1].reward.type, GameRewardType::CoinAdd);
    EXPECT_EQ(tech.MissionRewards[1].reward.amount, 2);
    const MainMissionReach& revolutions = first.MissionReachConfigs[1];
    EXPECT_EQ(revolutions.type, MainMissionType::RevolutionCount);
    ASSERT_EQ(revolutions.MissionRewards.size(), 1u);
    EXPECT_EQ(revolutions.MissionRewards[0].reward.amount, 1) << "a missing amount reads as 1";
    const MainMissionReach& miracles = first.MissionReachConfigs[2];
    EXPECT_EQ(miracles.type, MainMissionType::UnlockMiricle);
    EXPECT_EQ(miracles.miracleId, (std::vector<std::string>{"1001", "1003"}));
    // No cell holds this count; it is 2 because two ids are listed.
    EXPECT_EQ(miracles.reachCount, 2);
    ASSERT_EQ(miracles.MissionRewards.size(), 1u) << "an unknown word gives no reward";
    EXPECT_EQ(miracles.MissionRewards[0].step, 1001) << "stepped by the miracle ids";
    EXPECT_TRUE(table.mainMissions[1].MissionReachConfigs[0].MissionRewards.empty());
    EXPECT_TRUE(table.mainMissions[1].MissionReachConfigs[2].miracleId.empty());
}

TEST_F(MainMissionConfig, AMissingSheetOrABadCountChangesNothing) {
    ::MainMissionConfig table;
    // One row is put in beforehand, so that a failed load which clears the table or adds to it
    // changes the size.
    table.mainMissions.resize(1);
    EXPECT_FALSE(table.Load()) << "no workbook";
    {
        XlsxWriter w(Doc("MainMissionConfig"));
        // The text "five" stands in the technology count cell, where a number is required. The
        // other cells written are valid.
        w.Sheet("MainMission").Number(3, 1, 1).Text(3, 2, "five").Number(3, 4, 1);
        ASSERT_TRUE(w.Close());
    }
    ::ExcelUtils::ResetForTests();
    EXPECT_FALSE(table.Load());
    EXPECT_EQ(table.mainMissions.size(), 1u);
}

class MainMissionConfigAsset : public testsupport::EngineTest {};

TEST_F(MainMissionConfigAsset, TheShippedTableHoldsEachEpochOnceWithItsThreeTargets) {
    auto table = engine::Resources::Load<::MainMissionConfig>(::MainMissionConfig::AssetPath);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->mainMissions.size(), 10u);
    EXPECT_TRUE(table->Problems(10).empty());
    ::MainMissionConfig broken = *table;
    // The edits go to a copy, so the loaded asset stays as it was. This one line makes two
    // problems: epoch 1 appears twice and epoch 2 is missing.
    broken.mainMissions[1].epoch = 1;
    std::swap(broken.mainMissions[0].MissionReachConfigs[0], broken.mainMissions[0].MissionReachConfigs[1]);
    broken.mainMissions[2].MissionReachConfigs[2].miracleId = {"42"};
    broken.mainMissions[3].MissionReachConfigs[0].MissionRewards[0].reward.type = GameRewardType::Diamond;
    // Two targets out of order, epoch 1 twice and epoch 2 never, an unknown miracle, a diamond.
    EXPECT_EQ(broken.Problems(10).size(), 6u);
}

}  // namespace main_mission_config_test

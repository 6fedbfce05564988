// The pass rules over the manager's tables: the level-up need, whether anything can be claimed,
// everything claimed, and the red-dot flags that only a point gain or claim recomputes.
#include "events/passes/BattlePassHelper.h"

#include <gtest/gtest.h>

#include "events/passes/BattlePassFixture.h"

namespace battle_pass_test {

using Claims = ::BattlePassData::ClaimMap;

// The fixture bears the tested class's name and hides it in this namespace, so the tests reach the
// rules as ::BattlePassHelper.
class BattlePassHelper : public BattlePassTest {
protected:
    // Replaces the manager's whole reward table: the listed levels get a reward on track 1 (free)
    // and track 2 (gold).
    static void Rewards(std::initializer_list<int> levels) {
        BattlePassMgr::RewardTable table;
        for (int level : levels)
            for (int track : {1, 2}) table[level][track] = RewardConfig(GameRewardType::Diamond, 5);
        BattlePassMgr::Instance()->rewardMap = table;
    }
};

// The key is the level being left: with 10 under 0, going from level 0 to 1 takes 10 points. A
// missing table and a missing key both answer -1.
TEST_F(BattlePassHelper, TheLevelUpNeedIsKeyedFromLevelZeroAndTheTopLevelHasNone) {
    EXPECT_EQ(::BattlePassHelper::GetNeedPoint(0), -1) << "no table yet";
    BattlePassMgr::Instance()->upgradeCondMap = std::map<int, int>{{0, 10}, {1, 15}, {2, 20}};
    EXPECT_EQ(::BattlePassHelper::GetNeedPoint(0), 10);
    EXPECT_EQ(::BattlePassHelper::GetNeedPoint(2), 20);
    EXPECT_EQ(::BattlePassHelper::GetNeedPoint(3), -1);
    EXPECT_EQ(::BattlePassHelper::GetNeedPoint(-1), -1);
}

TEST_F(BattlePassHelper, AnythingClaimableNeedsTheRewardTableAndAReachedUnclaimedLevel) {
    record().level = 2;
    EXPECT_FALSE(::BattlePassHelper::HaveCanClaimLevelReward()) << "no reward table";
    Rewards({1, 2, 3});
    // Free levels 1 and 2 are taken and free level 3 is above the record's level 2, so what is
    // left within reach is gold levels 1 and 2.
    record().levelRewardMap["1"] = Claims{{"1", true}, {"2", true}, {"3", false}};
    record().levelRewardMap["2"] = Claims{{"1", false}, {"2", false}, {"3", false}};
    EXPECT_FALSE(::BattlePassHelper::HaveCanClaimLevelReward()) << "gold levels without the gold pass";
    record().isGold = true;
    EXPECT_TRUE(::BattlePassHelper::HaveCanClaimLevelReward());
    EXPECT_FALSE(::BattlePassHelper::ClaimAllReward());
    // With gold claimed through level 3, free level 3 is the last open reward: too high to claim
    // now, yet enough to keep ClaimAllReward false.
    record().levelRewardMap["2"] = Claims{{"1", true}, {"2", true}, {"3", true}};
    EXPECT_FALSE(::BattlePassHelper::HaveCanClaimLevelReward()) << "level 3 is not reached";
    EXPECT_FALSE(::BattlePassHelper::ClaimAllReward()) << "free level 3 is open";
    record().levelRewardMap["1"]["3"] = true;
    EXPECT_TRUE(::BattlePassHelper::ClaimAllReward());
    record().isGold = false;
    record().levelRewardMap["2"]["3"] = false;
    EXPECT_TRUE(::BattlePassHelper::ClaimAllReward()) << "without gold only the free track counts";
}

TEST_F(BattlePassHelper, TheRedDotFlagsChangeOnlyAfterAGainOrClaimAndTheCountdownStopsAtZero) {
    BattlePassMgr::Instance();  // the per-frame update runs while the manager lives
    Rewards({1});
    record().level = 1;
    record().levelRewardMap["1"] = Claims{{"1", false}};
    Frames(2);
    EXPECT_FALSE(BattlePassMgr::haveCanClaimLevelReward) << "nothing recomputes before a gain or claim";
    // Set by hand in place of a gain or claim; the next frame recomputes both flags and clears it.
    BattlePassMgr::refreshDirty = true;
    Frames(1);
    EXPECT_TRUE(BattlePassMgr::haveCanClaimLevelReward);
    EXPECT_FALSE(BattlePassMgr::haveCanClaimMissionReward);
    EXPECT_FALSE(BattlePassMgr::refreshDirty);
    // Claimed behind the manager's back, without refreshDirty, so the flag goes stale on purpose.
    record().levelRewardMap["1"]["1"] = true;
    Frames(2);
    EXPECT_TRUE(BattlePassMgr::haveCanClaimLevelReward) << "kept until the next gain or claim";

    BattlePassMgr::cutdownSec = 1.0;
    Seconds(0.5, 0.25);
    EXPECT_DOUBLE_EQ(BattlePassMgr::cutdownSec, 0.5);
    // Half a second is left and a full one passes: without the stop at zero this would read -0.5.
    Seconds(1.0, 0.25);
    EXPECT_DOUBLE_EQ(BattlePassMgr::cutdownSec, 0.0);
}

}  // namespace battle_pass_test

/*
 * Checks how boss rewards are drawn by weight, parsed from text and added up over stages. A draw
 * picks a position from a health stage's weights, takes the reward text at the same position in
 * the shared list and parses it into a type and a count. The activity total repeats such draws
 * over the stages reached. Draws use the engine's global random state, so the tests that depend on
 * it seed it first.
 */
#include "data/WorldBossReward.h"

#include <gtest/gtest.h>

#include "engine/base/Debug.h"
#include "engine/base/Random.h"

namespace world_boss_reward_test {

using engine::Debug;
using engine::LogType;

namespace {

// Pads to 15 weights, one for each reward text: {0, 5} puts 5 at index 1 and leaves the other
// fourteen at zero.
std::vector<int> Weights(std::initializer_list<int> leading) {
    std::vector<int> w(leading);
    w.resize(15, 0);
    return w;
}

// Each health stage has a single positive weight, so its draw has one possible outcome and the
// totals do not depend on the seed.
WorldBossReward Table() {
    WorldBossReward r;
    r.stageReward = {"coins_10", "iron_3", "giantPoints_1"};
    r.stageReward.resize(15, "coins_1");
    // Stage 1: two health stages that always draw iron; stage 2: two that always draw giant points.
    r.BossStages = {{1, {{1, Weights({0, 5})}, {2, Weights({0, 5})}}},
                    {2, {{1, Weights({0, 0, 1})}, {2, Weights({0, 0, 1})}}}};
    return r;
}

}  // namespace

TEST(WorldBossReward, DrawNeverPicksAZeroWeight) {
    WorldBossReward r = Table();
    HpStage stage{1, Weights({0, 5})};
    // One seed could miss the zero weights by luck; 200 different ones make a wrong boundary in
    // the draw likely to show.
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::InitState(seed);
        auto reward = r.getRandomReward(stage);
        ASSERT_TRUE(reward);
        EXPECT_EQ(reward->Type, ActivityRewardType::iron);
        EXPECT_EQ(reward->rewardNum, 3);
    }
}

TEST(WorldBossReward, DrawFollowsTheWeights) {
    WorldBossReward r = Table();
    HpStage stage{1, Weights({1, 3})};
    engine::Random::InitState(42);
    int coins = 0, iron = 0;
    for (int i = 0; i < 4000; ++i) {
        auto reward = r.getRandomReward(stage);
        ASSERT_TRUE(reward);
        (reward->Type == ActivityRewardType::coins ? coins : iron)++;
    }
    // Weights 1 and 3 give iron a share of 3/4. Over 4000 draws the standard deviation is about
    // 0.007, so 0.03 leaves more than four of them on each side.
    EXPECT_NEAR(iron / 4000.0, 0.75, 0.03);
    EXPECT_EQ(coins + iron, 4000);
}

TEST(WorldBossReward, AllZeroWeightsAndBadTextsDrawNothing) {
    WorldBossReward r = Table();
    Debug::ClearCapture();
    EXPECT_FALSE(r.getRandomReward(HpStage{3, Weights({})}));
    EXPECT_TRUE(Debug::CaptureContains("hp stage 3 has no positive weight", LogType::Error));

    // Only index 0 has weight, so the draw must land on the text that cannot be parsed. It gives
    // no reward and logs exactly one error.
    r.stageReward[0] = "gems_5";
    Debug::ClearCapture();
    EXPECT_FALSE(r.getRandomReward(HpStage{1, Weights({4})}));
    EXPECT_EQ(Debug::CaptureCount(LogType::Error), 1u);
}

// The text is a type name, an underscore and a number; anything after a second underscore is
// ignored. A missing number, an unknown name or a number that does not parse gives an empty
// result.
TEST(WorldBossReward, RewardTextsParse) {
    struct Case {
        const char* text;
        bool ok;
        ActivityRewardType type;
        int count;
    };
    const Case cases[] = {
        {"coins_10", true, ActivityRewardType::coins, 10},
        {"giantPoints_2", true, ActivityRewardType::giantPoints, 2},
        {"iron_3_x", true, ActivityRewardType::iron, 3},
        {"iron", false, {}, 0},
        {"gems_1", false, {}, 0},
        {"coins_x", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto reward = ActivityReward::Parse(c.text);
        ASSERT_EQ(reward.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(reward->Type, c.type);
            EXPECT_EQ(reward->rewardNum, c.count);
        }
    }
}

// For 2/1, both health stages of stage 1 give 3 iron each, 6 in all, and the first health stage of
// stage 2 adds 1 point. The sub-step limits only the last stage reached.
TEST(WorldBossReward, ActivityRewardSumsEarlierStagesAndTheFirstSubSteps) {
    WorldBossReward r = Table();
    engine::Random::InitState(1);
    struct Case {
        int mainStep, subStep, iron, points;
    };
    const Case cases[] = {
        {2, 3, 6, 2},  // every health stage of stage 1, both of stage 2 (it has fewer than 3)
        {2, 1, 6, 1},  // one of stage 2
        {2, 0, 6, 0},  // nothing for the last stage
        {1, 1, 3, 0},  // one of stage 1
        {0, 5, 0, 0},  // no stage
        {5, 9, 6, 2},  // stages past the table are ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mainStep << "/" << c.subStep);
        auto totals = r.getActivityReward(c.mainStep, c.subStep);
        // The key is tested first because operator[] would insert a missing type with a zero
        // count.
        EXPECT_EQ(totals.count(ActivityRewardType::iron) ? totals[ActivityRewardType::iron] : 0, c.iron);
        EXPECT_EQ(totals.count(ActivityRewardType::giantPoints) ? totals[ActivityRewardType::giantPoints] : 0,
                  c.points);
        EXPECT_EQ(totals.count(ActivityRewardType::coins), 0u);
    }
}

}  // namespace world_boss_reward_test

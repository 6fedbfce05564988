/*
 * Checks the spearman B1: its immunity to charges, the Still skill that turns a chase into a fixed
 * stand with a longer reach, and the states of its AI. The skill test steers the battle from
 * onFrame, moving the target as the unit's state changes, and afterwards rebuilds the order of
 * events from the recorded state switches. All its times are measured from the moment the skill
 * was used.
 */
#include "units/ground/Spearman.h"

#include <gtest/gtest.h>

#include <string>

#include "MeleeLineBattle.h"
#include "battle/StateKeyRegistry.h"

namespace spearman_test {

using meleeline_test::kFrame;

class Spearman : public meleeline_test::MeleeLineBattle {};

TEST_F(Spearman, TakesNoChargeDamageAndLessUnderStill) {
    // B1: Still row [2, 0.5].
    ExpectHealthLost("B1", {{DamageType::Remote, 100, true, 50},
                            {DamageType::Remote, 100, false, 100},
                            {DamageType::Dash, 100, false, 0},
                            {DamageType::Dash, 100, true, 0},
                            {DamageType::Explosion, 100, false, 100}});
}

TEST_F(Spearman, HoldsUnderStillStrikingWithinTheStretchedReachWithoutMoving) {
    // AttackDistance 1, atkDisRate 2: bodies 1.2 apart need a chase; under the hold they are struck
    // up to 2 apart. Times are game times, as the recorder's.
    const float radii = 0.8f;
    engine::Vector3 held;
    double used = -1, stretched = -1, beyond = -1;
    float rateWhileChasing = 0;
    // Places the target by the gap between the bodies: the radii are added because positions are
    // centres, so a gap of 1.8 puts the centres 2.6 apart.
    auto placeTarget = [&](float gap) {
        Side(BattleCamp::AI)
            .at(0)
            ->transform()
            ->position({0, 0, First()->transform()->position().z + radii + gap});
    };
    onFrame = [&](double) {
        const double now = engine::Time::time();
        BaseSoldier* s = First();
        const std::string state = s->curStateName;
        // The skill is used in the first frame of a chase, to show that the unit goes on chasing
        // and striking before it takes up the hold.
        if (used < 0 && state.ends_with("+ChaseState")) {
            used = now;
            s->onUseSkill(s->transform()->position());
            rateWhileChasing = s->soldierProperty->MoveSpeedRate();
        }
        if (stretched < 0 && state.ends_with("+StillState")) {
            stretched = now;
            held = s->transform()->position();
            // A gap of 1.8 is beyond the normal reach of 1 but within the stretched reach of 1 x 2
            // = 2.
            placeTarget(1.8f);
        }
        // Waits 0.1 s so that the strike at 1.8 has begun, then for the return to StillState,
        // before the target goes out of the stretched reach.
        if (stretched >= 0 && beyond < 0 && now > stretched + 0.1 && state.ends_with("+StillState")) {
            beyond = now;
            placeTarget(2.3f);
        }
        // From the start of the hold to one frame before the skill's end at 6 s the unit must not
        // move, whether it strikes or waits.
        if (stretched >= 0 && now < used + 6 - kFrame) {
            EXPECT_NEAR(engine::Vector3::Distance(s->transform()->position(), held), 0, 1e-3) << now;
        }
    };
    // The centres start 2 apart, a gap of 1.2, so the unit has to chase first.
    Fight({Mine("B1", {0, 0, -10})}, {TargetAt({0, 0, -8})}, 9, kFrame);
    BaseSoldier* s = First();
    ASSERT_GE(used, 0);
    EXPECT_FLOAT_EQ(rateWhileChasing, 0.5f);  // the skill only halves the pace of the chase
    const double coolDown = recorder->FirstSwitch(s, "+AttackCDState");
    ASSERT_GT(coolDown, used);
    // The hold begins when the next cool-down ends.
    EXPECT_NEAR(recorder->FirstSwitch(s, "+StillState") - coolDown, s->soldierProperty->AttackCD, 2 * kFrame);
    // At 1.8 apart the hold strikes again; at 2.3 it waits, frozen, until the skill ends.
    ASSERT_GT(beyond, 0);
    const double struck = recorder->FirstSwitch(s, "+AttackState", stretched);
    EXPECT_GT(struck, stretched);
    EXPECT_LT(struck, stretched + 3 * kFrame);
    const double back = recorder->FirstSwitch(s, "+TargetState", beyond);
    EXPECT_NEAR(back, used + 6, 3 * kFrame);
    const double next = recorder->FirstSwitch(s, "+AttackState", beyond);
    // With the target at 2.3 there may be no further attack, or only one after the hold has ended.
    EXPECT_TRUE(next < 0 || next > back);
    EXPECT_GT(recorder->FirstSwitch(s, "+ChaseState", back), 0);
    EXPECT_FLOAT_EQ(s->soldierProperty->MoveSpeedRate(), 1);
}

TEST_F(Spearman, ItsAIHasTenStatesWithTheHoldAndNoRandomTarget) {
    Fight({Mine("B1", {0, 0, -10})}, {TargetAt({0, 0, 30})}, 0.05, kFrame);
    for (const char* state : {"IdleState", "MarchState", "ChaseState", "AttackState", "AttackCDState",
                              "DeadState", "TargetState", "FloatDead", "WinState", "StillState"})
        EXPECT_NE(StateKeyRegistry::Find(std::string("SpearmanAI+") + state), nullptr) << state;
    EXPECT_EQ(StateKeyRegistry::Find("SpearmanAI+RandomTargetState"), nullptr);
}

}  // namespace spearman_test

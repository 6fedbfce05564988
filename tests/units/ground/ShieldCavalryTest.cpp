/*
 * Checks the shield cavalry unit C31: which damage its shield halves, when its blade is live, and
 * what stops its charge. The battles, the swing timing and the charge runs come from the shared
 * fixture, and each test only states the expected numbers.
 */
#include "units/ground/ShieldCavalry.h"

#include <gtest/gtest.h>

#include <string>

#include "ChargeLineBattle.h"

namespace shieldcavalry_test {

using meleeline_test::kFrame;

class ShieldCavalry : public chargeline_test::ChargeLineBattle {};

TEST_F(ShieldCavalry, ItsShieldSoaksArrowsOnly) {
    ExpectHealthLost("C31", {{DamageType::Remote, 100, false, 50},
                             {DamageType::Dash, 100, false, 100},
                             {DamageType::Explosion, 100, false, 100}});
}

TEST_F(ShieldCavalry, ItsSwingFollowsTheRateWithItsClipAtNormalSpeed) {
    const Swing s = FirstSwing("C31", 2);
    ExpectSequenceLength(s.length, 0.5);
    EXPECT_NEAR(s.on, 0.2, 1.5 * kFrame);
    EXPECT_NEAR(s.off, 19.0 / 60, 1.5 * kFrame);
    int swings = 0;
    for (const auto& t : recorder->triggers)
        if (t.name == "any2attack") {
            ++swings;
            // The swing lasts half as long at rate 2, but the clip speed must stay at 1.
            EXPECT_FLOAT_EQ(t.speed, 1);
        }
    EXPECT_GT(swings, 0);
}

TEST_F(ShieldCavalry, AnAntiChargeSpearmanEndsItsCharge) {
    // The spearman's health of 1e6 keeps it from dying to the charge, so its presence ends the run
    // long before the far target at z 60.
    const Run run =
        DashOf("C31", {0, 0, 5}, 2.5f, -1, {EnemyAt("B1", {0, 0, -6}, 1, 1e6), TargetAt({0, 0, 60})});
    ASSERT_GT(run.ended, run.began);
    EXPECT_LT(run.ended - run.began, 1.5);
    EXPECT_EQ(DashHits()[Side(BattleCamp::AI).at(0)], 0);
}

}  // namespace shieldcavalry_test

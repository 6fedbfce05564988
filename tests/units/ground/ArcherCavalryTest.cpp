/*
 * Checks the rider fielded as C32: its swing at a close target, the length of its march, its
 * charge and its death. The charge tests go through DashOf, which runs the battle, and then read
 * the rider and DashHits. What happens inside a battle is caught or caused by the hooks, which
 * have to be set before it starts.
 */
#include "units/ground/ArcherCavalry.h"

#include <gtest/gtest.h>

#include <string>

#include "ChargeLineBattle.h"
#include "battle/ExplosionWeapon.h"
#include "battle/StateKeyRegistry.h"
#include "boot/AssetsManager.h"

namespace archercavalry_test {

using meleeline_test::kFrame;

class ArcherCavalry : public chargeline_test::ChargeLineBattle {
protected:
    ::ArcherCavalry* Only() { return dynamic_cast<::ArcherCavalry*>(First()); }
};

TEST_F(ArcherCavalry, SwingsAtOnceAtACloseTargetInTheWindowOfEightToNineteenFrames) {
    std::vector<double> on, off;
    bool was = false;
    onFrame = [&](double) {
        // Compares the collider with the frame before and notes only the changes, so on and off
        // hold the times at which each swing window opened and closed.
        const bool now = Only()->near_weapon->weaponCollider()->enabled();
        if (now != was) (now ? on : off).push_back(engine::Time::time());
        was = now;
    };
    Fight({Mine("C32", {0, 0, -10}, 2)}, {TargetAt({0, 0, -9.1f})}, 2, kFrame);
    ::ArcherCavalry* a = Only();
    const double target = recorder->FirstSwitch(a, "+TargetState");
    const double swing = recorder->FirstSwitch(a, "+NearAttackState");
    ASSERT_GT(swing, 0);
    EXPECT_LT(recorder->FirstSwitch(a, "+ChaseState"), 0);  // no chase before it
    EXPECT_NEAR(swing - target, 0, 1.5 * kFrame);
    ASSERT_FALSE(on.empty());
    ASSERT_FALSE(off.empty());
    // At 60 frames a second the window runs from about 0.133 s to 0.317 s after the swing starts.
    EXPECT_NEAR(on.front() - swing, 8.0 / 60, 1.5 * kFrame);
    EXPECT_NEAR(off.front() - swing, 19.0 / 60, 1.5 * kFrame);
}

TEST_F(ArcherCavalry, MarchesAFlatThreeSeconds) {
    EXPECT_NEAR(MarchLength("C32", true, 0.5f), 3, 2 * kFrame);
}

TEST_F(ArcherCavalry, APooledRiderStartsWithItsContactColliderAsTheTemplateMadeIt) {
    const Run run = DashOf("C32", {0, 0, 5}, 1, -1);
    ASSERT_GT(run.ended, 0);
    ::ArcherCavalry* a = Only();
    EXPECT_FALSE(a->skillCollider->enabled());  // off from the charge on
    // The charge leaves the collider off, so a rider reused from the pool would keep it off if
    // Reset did not turn it on again.
    a->Reset();
    EXPECT_TRUE(a->skillCollider->enabled());
    EXPECT_FALSE(a->isBeginBattle());
}

TEST_F(ArcherCavalry, TramplesFliersInItsWayAndFallsDeadToABlast) {
    onPlaced = [&] { Side(BattleCamp::AI).at(0)->inAir = true; };
    double blasted = -1;
    onFrame = [&](double t) {
        if (t < 2.5 || blasted >= 0) return;
        blasted = t;
        auto* blast = AssetsManager::Instance()->ApplyWeapon<ExplosionWeapon>("Blast");
        ASSERT_NE(blast, nullptr);
        // Camp, attack and position are all set before the blast is activated, so it never goes
        // live with values left from an earlier use.
        blast->weaponCamp = BattleCamp::AI;
        blast->weaponAttack = BigNumber(1, 10);
        blast->transform()->position(First()->transform()->position());
        blast->gameObject()->SetActive(true);
    };
    DashOf("C32", {0, 0, 5}, 2, -1, {TargetAt({0, 0, -6}), TargetAt({0, 0, 60})});
    // Exactly one hit, though the target is in the air. A target that was missed reads as 0 here
    // and fails the check.
    EXPECT_EQ(DashHits()[Side(BattleCamp::AI).at(0)], 1);
    EXPECT_TRUE(First()->isDead());
    const auto switches = recorder->SwitchesOf(First());
    ASSERT_FALSE(switches.empty());
    EXPECT_EQ(switches.back().state, "ArcherCavalryAI+DeadState");
    EXPECT_EQ(StateKeyRegistry::Find("ArcherCavalryAI+FloatDead"), nullptr);
}

}  // namespace archercavalry_test

/*
 * Runs short fights with unit C21 and checks the bolts, hits, state switches and animation
 * triggers they leave behind. A test sets the onPlaced and onFrame hooks first, since Fight uses
 * them while it runs, and reads the recorder once Fight has returned. Both hooks reach the soldier
 * through Only(), so C21 has to be first on the PC side.
 */
#include "units/ground/Crossbowman.h"

#include <gtest/gtest.h>

#include "BowLineBattle.h"
#include "battle/ThroughWeapon.h"

namespace crossbowman_test {

using bowline_test::kFrame;

// The fixture shares its name with the soldier, so the soldier has to be written ::Crossbowman
// here. Only() gives null if the first PC unit is of another type.
class Crossbowman : public bowline_test::BowLineBattle {
protected:
    ::Crossbowman* Only() { return dynamic_cast<::Crossbowman*>(Side(BattleCamp::PC).at(0)); }
};

TEST_F(Crossbowman, FightsTheBowArmyAndGivesEveryBoltBack) {
    FightsTheBowArmy("C21");
}

TEST_F(Crossbowman, BoltsFlyLevelAlongTheBearingForTheirFlightTime) {
    const engine::Vector3 target{2, 0, -4};
    Fight({Mine("C21", {0, 0, -10})}, {TargetAt(target)}, 2, kFrame);
    ::Crossbowman* c = Only();
    const auto bolts = Shots("CrossbowBolt");
    ASSERT_FALSE(bolts.empty());
    // From (0, 0, -10) the bearing is (2, 0, 6) / 6.32, about (0.316, 0, 0.949), so a bolt flying
    // straight north would fail on x.
    const engine::Vector3 bearing = (target - c->transform()->position()).normalized();
    EXPECT_NEAR(bolts[0].dir.x, bearing.x, 1e-4);
    EXPECT_NEAR(bolts[0].dir.z, bearing.z, 1e-4);
    EXPECT_FLOAT_EQ(bolts[0].dir.y, 0);
    const auto* stats = c->GetProperty<CrossbowmanProperty>();
    EXPECT_FLOAT_EQ(bolts[0].speed, stats->shootSpeed);
    EXPECT_FLOAT_EQ(bolts[0].flyTime, stats->arrowFlyTime);
    bool hit = false;
    for (const auto& d : recorder->damage)
        hit = hit || (d.victim.get() == Side(BattleCamp::AI).at(0) && d.type == DamageType::Remote);
    EXPECT_TRUE(hit);
}

TEST_F(Crossbowman, VolleyBoltsFlyStraightAtTheChosenPointForAHundredSeconds) {
    const engine::Vector3 chosen{3, 0, -4};
    double used = -1;
    onPlaced = [&] { Only()->GetProperty<CrossbowmanProperty>()->arrowFlyTime = 10; };
    onFrame = [&](double t) {
        // The used flag lets the skill fire once, on the first frame at or after 0.5 s.
        if (t >= 0.5 && used < 0) {
            used = t;
            Only()->onUseSkill(chosen);
        }
    };
    Fight({Mine("C21", {0, 0, -10})}, {TargetAt({0, 0, 30})}, 1.6, kFrame);
    ::Crossbowman* c = Only();
    const double begin = recorder->FirstSwitch(c, "+VolleyState");
    ASSERT_GE(begin, 0);
    const auto bolts = Shots("CrossbowBolt", begin);
    ASSERT_EQ(bolts.size(), 2u);
    const engine::Vector3 bearing = (chosen - c->transform()->position()).normalized();
    // The volley lasts 0.66 s; the bolts are due at a quarter and three quarters of it, 0.33 s
    // apart.
    const double at[] = {0.165, 0.495};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(bolts[i].time - begin, at[i], 1.5 * kFrame) << i;
        EXPECT_FLOAT_EQ(bolts[i].flyTime, 100) << i;
        EXPECT_NEAR(bolts[i].dir.x, bearing.x, 1e-4) << i;  // the scatter point is not used
        EXPECT_NEAR(bolts[i].dir.z, bearing.z, 1e-4) << i;
    }
    const double cd = recorder->FirstSwitch(c, "+AttackCDState", begin);
    EXPECT_GE(cd - begin, 0.66 - 1e-4);
    EXPECT_LE(cd - begin, 0.66 + 2 * kFrame);
}

TEST_F(Crossbowman, ABoltAtItsOwnPositionHasNoDirection) {
    FiredWeapon* bolt = nullptr;
    onFrame = [&](double t) {
        if (t == 0) bolt = Only()->Shoot({0.000005f, 3, 0.000005f}, 3, 1, false);
    };
    Fight({Mine("C21", {0, 0, -10})}, {TargetAt({0, 0, 30})}, 0.1, kFrame);
    auto* through = dynamic_cast<ThroughWeapon*>(bolt);
    ASSERT_NE(through, nullptr);
    // The flat part of the aim is about 0.000007 long, and the 3 in y must not lend the bolt a
    // direction.
    EXPECT_EQ(through->flyDir, engine::Vector3());
}

TEST_F(Crossbowman, RunsIntoItsChaseAndHoldsItsLastAnimationWhileCooling) {
    Fight({Mine("C21", {0, 0, -10})}, {TargetAt({0, 0, -4})}, 3, kFrame);
    ::Crossbowman* c = Only();
    const double chase = recorder->FirstSwitch(c, "+ChaseState");
    const double cd = recorder->FirstSwitch(c, "+AttackCDState");
    ASSERT_GE(chase, 0);
    ASSERT_GT(cd, chase);
    bool ranAtChase = false, idleAtCoolDown = false;
    for (const auto& t : recorder->triggers) {
        if (t.soldier.get() != c) continue;
        // The times are compared exactly, so the run trigger must come in the same frame as the
        // switch.
        ranAtChase = ranAtChase || (t.time == chase && t.name == "any2run");
        idleAtCoolDown = idleAtCoolDown || (t.time >= cd && t.name == "any2idle");
    }
    // The target is in range at once: no test on entering the chase, so it still runs.
    EXPECT_TRUE(ranAtChase);
    EXPECT_FALSE(idleAtCoolDown);
}

}  // namespace crossbowman_test

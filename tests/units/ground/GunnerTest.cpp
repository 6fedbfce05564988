/*
 * Checks units D21 and D22, which both run on GunnerAI: D21 under the Gunner suite for aim spread,
 * shot timing, damage taken and its move-rate skill, D22 under the Infantry suite for dodging and
 * lying down. SpreadAim is called directly with a fixed random seed, and the rest goes through
 * staged fights. Tests that fight more than once call Again() in between, after they have read
 * what they need from the finished fight.
 */
#include "units/ground/Gunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "MeleeLineBattle.h"
#include "battle/SkillConfig.h"
#include "battle/SoldierSkill/LieDown.h"
#include "battle/SoldierSkill/Still.h"
#include "battle/StateKeyRegistry.h"
#include "data/ConfigManager.h"
#include "engine/base/Random.h"

namespace gunner_test {

using meleeline_test::kFrame;
using testsupport::Placement;

// Degrees between two directions on the ground plane.
float FlatAngle(engine::Vector3 a, engine::Vector3 b) {
    // Height is dropped first, so the muzzle standing higher than the aim adds nothing to the
    // angle.
    return engine::Vector3::Angle({a.x, 0, a.z}, {b.x, 0, b.z});
}

class Gunner : public meleeline_test::MeleeLineBattle {
protected:
    // Readies the fixture for another fight in the same test. The hooks are dropped because they
    // hold references to the caller's locals, which end with the loop pass.
    void Again() {
        onPlaced = nullptr;
        onFrame = nullptr;
        battletest::ResetBattleHolders();
        StandingTarget(meleeline_test::kStanding);
    }
    // Returns copies of the recorded bullets in the order they were recorded, leaving other
    // weapons out.
    std::vector<testsupport::BattleRecorder::Weapon> Bullets() const {
        std::vector<testsupport::BattleRecorder::Weapon> out;
        for (const auto& w : recorder->weapons)
            if (w.name == "Bullet") out.push_back(w);
        return out;
    }
};

TEST_F(Gunner, SpreadsTheShareOfShotsItsRateSaysWithinTheAngleAtItsReach) {
    // The roll runs 0 to 98: rate 10 spreads 10 of 99.
    struct Case {
        float rate;
        int least, most;
    };
    const engine::Vector3 muzzle{1, 1.3f, -2}, aim{4, 0.9f, 6};
    // Rate 0 never spreads and rate 99 always does, since the highest roll is 98. Rate 10 gives
    // 10000 * 10 / 99, about 1010, and the margin of 90 is roughly three standard deviations.
    for (const Case& c : {Case{0, 0, 0}, Case{10, 1010 - 90, 1010 + 90}, Case{99, 10000, 10000}}) {
        SCOPED_TRACE(c.rate);
        engine::Random::InitState(11);
        int spread = 0;
        for (int i = 0; i < 10000; ++i) {
            const engine::Vector3 p = GunLine::SpreadAim(muzzle, aim, c.rate, 15, 8);
            // An unspread shot returns the aim itself. The aim lies about 8.55 from the muzzle and
            // a spread point 8, so a spread shot can never be mistaken for an unspread one.
            if ((p - aim).sqrMagnitude() == 0) continue;
            ++spread;
            EXPECT_NEAR((p - muzzle).magnitude(), 8, 1e-3);
            EXPECT_LE(FlatAngle(aim - muzzle, p - muzzle), 15 + 1e-3);
        }
        EXPECT_GE(spread, c.least);
        EXPECT_LE(spread, c.most);
    }
}

TEST_F(Gunner, ShootsFromItsMuzzleAtThirteenOfFortyFourFramesWithTheFlightOfTheTrueShot) {
    // The two rates are the ends of the roll: no shot deviates at 0 and every shot does at 99.
    for (float deviate : {0.0f, 99.0f}) {
        SCOPED_TRACE(deviate);
        onPlaced = [&] { static_cast<::Gunner*>(First())->DeviateRate = deviate; };
        Fight({Mine("D21", {0, 0, -10}, 2)}, {TargetAt({0, 0, -4})}, 4, kFrame);
        auto* g = static_cast<::Gunner*>(First());
        // The swing that ran to its end: a switch made while entering the chase is entered again
        // from the chase's next frame.
        const double cd = recorder->FirstSwitch(g, "+AttackCDState");
        double attack = -1;
        // Each match overwrites the last, so the attack time ends up as the latest entry before
        // the cool-down. An earlier entry would make the swing look too long.
        for (const auto& sw : recorder->SwitchesOf(g))
            if (sw.time < cd && sw.state.ends_with("+AttackState")) attack = sw.time;
        ASSERT_GT(attack, 0);
        ExpectSequenceLength(cd - attack, 44.0 / 30 / 2);
        const auto shots = Bullets();
        ASSERT_FALSE(shots.empty());
        // At rate 2 the shot is due after 13 / 60 s, about 0.217, of a swing lasting 44 / 60 s,
        // about 0.733.
        EXPECT_NEAR(shots[0].time - attack, 13.0 / 30 / 2, 1.5 * kFrame);
        const engine::Vector3 target = Side(BattleCamp::AI).at(0)->transform()->position();
        const float reach = g->soldierProperty->AttackDistance;
        for (const auto& s : shots) {
            EXPECT_NEAR((s.from - g->Muzzle()).magnitude(), 0, 1e-3);
            // The flight time is taken from the soldier's distance to the true target even when
            // the shot deviates. The end point of a deviated shot lies at full reach instead, so
            // the two need not agree.
            EXPECT_NEAR(s.flyTime, (target - g->transform()->position()).magnitude() / g->ShootSpeed(), 1e-3);
            if (deviate == 0) {
                EXPECT_NEAR((s.to - target).magnitude(), 0, 1e-3);
            } else {
                EXPECT_NEAR((s.to - s.from).magnitude(), reach, 1e-3);
                EXPECT_LE(FlatAngle(target - s.from, s.to - s.from), g->ShootRangeAngle + 1e-3);
            }
        }
        Again();
    }
}

TEST_F(Gunner, ChargesNeverHurtItAndStillOnlyHalvesItsMoveRate) {
    // Of 100 dealt, Dash must take nothing, while Remote and Near take the full 100.
    ExpectHealthLost("D21", {{DamageType::Dash, 100, false, 0},
                             {DamageType::Remote, 100, false, 100},
                             {DamageType::Near, 100, true, 100}});
    Again();
    float before = 0, during = 0;
    double used = -1;
    std::string stateBefore, stateAfter;
    onFrame = [&](double t) {
        BaseSoldier* g = First();
        if (used < 0 && t > 0.5) {
            used = t;
            // Rate and state are read right before and right after the skill in one callback, so
            // no frame passes between them and the change can only come from the skill.
            before = g->soldierProperty->MoveSpeedRate();
            stateBefore = g->curStateName;
            g->onUseSkill(g->transform()->position());
            stateAfter = g->curStateName;
            during = g->soldierProperty->MoveSpeedRate();
        }
    };
    Fight({Mine("D21", {0, 0, -10})}, {TargetAt({0, 0, 60})}, 8, kFrame);
    EXPECT_FLOAT_EQ(during, before / 2);
    EXPECT_EQ(stateAfter, stateBefore);
    // The skill starts just after 0.5 s and runs 6 s, so it is over well before the fight ends at
    // 8 s.
    EXPECT_FLOAT_EQ(First()->soldierProperty->MoveSpeedRate(), before);  // the 6 s are over
}

TEST_F(Gunner, MarchesAFlatThreeSecondsAndHasTheLinesStates) {
    // At a move rate of 0.5, a march that scaled with the rate would take 6 s; 3 s shows that it
    // does not.
    EXPECT_NEAR(MarchLength("D21", true, 0.5f), 3, 2 * kFrame);
    for (const char* state : {"IdleState", "MarchState", "TargetState", "ChaseState", "AttackState",
                              "AttackCDState", "DeadState", "NearAttackState", "FloatDead", "WinState",
                              "LieDownState", "LieDownAttackState", "LieDownAttackCDState"})
        EXPECT_NE(StateKeyRegistry::Find(std::string("GunnerAI+") + state), nullptr) << state;
    EXPECT_EQ(StateKeyRegistry::Find("GunnerAI+VolleyState"), nullptr);
}

using Infantry = Gunner;

// Infantry is an alias of the fixture, which gives the D22 tests a suite name of their own.
TEST_F(Infantry, DodgesThreeHitsInTenOfEveryTypeStandingOrProne) {
    for (bool prone : {false, true}) {
        SCOPED_TRACE(prone);
        onFrame = [&](double t) {
            // The skill is used on the opening frame alone, and the fight is cut off at 0.05 s,
            // while the unit is still prone.
            if (t > 0) return;
            BaseSoldier* u = First();
            if (prone) u->onUseSkill(u->transform()->position());
        };
        Fight({PlayerAt("D22", {0, 0, -10}, 1, 1e9)}, {TargetAt({0, 0, 60})}, 0.05, kFrame);
        BaseSoldier* u = First();
        EXPECT_EQ(u->curStateName.ends_with("+LieDownState"), prone);
        EXPECT_EQ(u->GetAIName(), "GunnerAI");
        engine::Random::InitState(5);
        const DamageType types[] = {DamageType::Near, DamageType::Remote, DamageType::Explosion,
                                    DamageType::Real};
        const BigNumber start = u->soldierProperty->CurHealth();
        // The four types take turns, 2500 hits each, and the health of 1e9 outlasts them all.
        for (int i = 0; i < 10000; ++i) u->onGetDamage(BigNumber(1), types[i % 4]);
        // Each hit is worth 1, so the health lost counts the hits that landed: 7000 lost means
        // 3000 dropped, a share of 0.3.
        const double dropped = 10000 - (start - u->soldierProperty->CurHealth()).ToDouble();
        EXPECT_NEAR(dropped / 10000, 0.3, 0.015);
        Again();
    }
}

TEST_F(Infantry, LiesDownMidAttackFiresOnlyInReachNeverMovesAndStandsUpAfter) {
    for (bool dies : {false, true}) {
        SCOPED_TRACE(dies);
        // Stays at -1 until the unit lies down, which also keeps the skill from being used twice.
        double lay = -1;
        engine::Vector3 at;
        float moved = 0;
        onFrame = [&](double) {
            BaseSoldier* u = First();
            // Into a second swing: the first one's entry repeats from the chase.
            if (lay < 0 && u->curStateName.ends_with("+AttackState") &&
                recorder->FirstSwitch(u, "+AttackCDState") > 0) {
                lay = engine::Time::time();
                at = u->transform()->position();
                u->onUseSkill(at);
            }
            // Keeps the largest distance from the spot where it lay down, so a move that is later
            // undone still counts.
            if (lay >= 0 && u->curStateName.find("LieDown") != std::string::npos)
                moved = std::max(moved, (u->transform()->position() - at).magnitude());
            // This unit can dodge Real damage too, so the blow is repeated frame after frame until
            // it is dead.
            if (dies && lay >= 0 && engine::Time::time() > lay + 2 && !u->isDead())
                u->onGetDamage(BigNumber(1, 12), DamageType::Real);
        };
        Fight({PlayerAt("D22", {0, 0, -10}, 30, 1e6)},
              testsupport::UnitBattleTest::ArmyOf(std::string(TINDELS_TEST_FIXTURES) +
                                                  "/battle/MixedArmy.json"),
              12, kFrame);
        BaseSoldier* u = First();
        ASSERT_GT(lay, 0);
        const double duration = 5;  // the row's
        EXPECT_EQ(moved, 0);
        // The window opens just after the moment of lying down and closes a hair before the 5 s
        // are up, so the switch that stands the unit up is not held against it. Dead states are
        // allowed for the pass in which it dies.
        bool onlyProne = true;
        for (const auto& s : recorder->SwitchesOf(u))
            if (s.time > lay && s.time < lay + duration - 1e-6 &&
                s.state.find("LieDown") == std::string::npos && s.state.find("Dead") == std::string::npos)
                onlyProne = false;
        EXPECT_TRUE(onlyProne);
        EXPECT_GT(recorder->FirstSwitch(u, "+LieDownAttackState", lay), 0);
        const double stood = recorder->FirstSwitch(u, "+TargetState", lay);
        if (dies) {
            EXPECT_TRUE(u->isDead());
            // Death comes about 2 s into the 5 s, and the end of the skill must not bring a dead
            // unit back to TargetState.
            EXPECT_LT(stood, 0);
        } else {
            EXPECT_NEAR(stood - lay, duration, 2 * kFrame);
        }
        Again();
    }
}

}  // namespace gunner_test

/*
 * Checks the sword units A1, D11 and F11 in simulated battles: damage taken, swing timing,
 * marching, victims per swing, the float on a kill, the rage skill and the AI's states. Most tests
 * run one fight and then compare the recorder's damage, triggers and state switches with numbers
 * from the unit's data. A test that fights more than once resets the battle holders and sets up
 * the standing target again in between, as a new battle needs both. Frame hooks stay set from one
 * fight to the next unless they are cleared.
 */
#include "units/ground/Swordman.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "MeleeLineBattle.h"
#include "battle/SoldierSkill/Powerful.h"
#include "battle/StateKeyRegistry.h"
#include "ui/SoundMgr.h"

namespace swordman_test {

using meleeline_test::kFrame;
using testsupport::Placement;

class Swordman : public meleeline_test::MeleeLineBattle {};

TEST_F(Swordman, TakesDamageByTheShieldAndTheDoubleBlast) {
    // A1: shield open, dmgRduRate 0.5; D11: doubleExplosion.
    ExpectHealthLost("A1", {{DamageType::Remote, 100, false, 50},
                            {DamageType::Near, 100, false, 100},
                            {DamageType::Explosion, 100, false, 100}});
    // The second unit needs a battle of its own, so the holders are emptied and the standing
    // target is set up again.
    battletest::ResetBattleHolders();
    StandingTarget(meleeline_test::kStanding);
    ExpectHealthLost("D11", {{DamageType::Explosion, 100, false, 200}, {DamageType::Remote, 100, false, 50}});
}

TEST_F(Swordman, SwingsInTheWindowOfEachRate) {
    struct Case {
        double rate, length, on, off;
    };
    // The blade is live from 0.4 to 19/30 s in a swing of 1 s; at rate 2 each of these times is
    // halved.
    for (const Case& c : {Case{1, 1, 0.4, 19.0 / 30}, Case{2, 0.5, 0.2, 19.0 / 60}}) {
        SCOPED_TRACE(c.rate);
        const Swing s = FirstSwing("A1", c.rate);
        ExpectSequenceLength(s.length, c.length);
        EXPECT_NEAR(s.on, c.on, 1.5 * kFrame);
        EXPECT_NEAR(s.off, c.off, 1.5 * kFrame);
        // The cool-down is divided by the rate as well, so a faster unit gains in both parts of
        // its cycle.
        EXPECT_NEAR(s.coolDown, First()->soldierProperty->AttackCD / c.rate, 2 * kFrame);
        battletest::ResetBattleHolders();
        StandingTarget(meleeline_test::kStanding);
    }
}

TEST_F(Swordman, EndsItsMarchWithinHalfAUnitOrAfterThreeSeconds) {
    // Held in place, the unit never gets near its point, so only the limit of 3 s ends the march.
    const double held = MarchLength("A1", true);
    EXPECT_NEAR(held, 3, 2 * kFrame);
    battletest::ResetBattleHolders();
    StandingTarget(meleeline_test::kStanding);
    // Free, it stops 0.5 short of the point 3 s of travel ahead.
    const double free = MarchLength("A1", false);
    // Stopping 0.5 short saves 0.5 / speed seconds: at a speed of 2 the march takes 3 - 0.25 =
    // 2.75 s. The two bounds accept speeds between 1 and 5.
    EXPECT_LT(free, 3 - 0.1);
    EXPECT_GT(free, 2.5);
    battletest::ResetBattleHolders();
    StandingTarget(meleeline_test::kStanding);
    // A point within reach from the start (move rate 0) ends the march in its first frame.
    EXPECT_NEAR(MarchLength("A1", false, 0), 0, 1.5 * kFrame);
}

TEST_F(Swordman, HurtsOneHostileASwingOrAllItTouchesWithAnAreaWeapon) {
    // Three standing targets side by side in front of the blade.
    const std::vector<Placement> row = {TargetAt({-0.5f, 0, -9.2f}), TargetAt({0, 0, -9.1f}),
                                        TargetAt({0.5f, 0, -9.2f})};
    // Maps each unit to the number of targets one swing may hurt: A1 stops at one, while F11 hits
    // the full row of three.
    for (const auto& [id, hurt] : std::map<std::string, size_t>{{"A1", 1}, {"F11", 3}}) {
        SCOPED_TRACE(id);
        Fight({Mine(id, {0, 0, -10})}, row, 1.1, kFrame);  // one swing, not the next
        // A set, so that a target hit twice would still count as one victim.
        std::set<BaseSoldier*> victims;
        for (const auto& d : recorder->damage)
            if (d.victim && d.victim->soldierCamp == BattleCamp::AI) {
                EXPECT_EQ(d.type, DamageType::Near);
                // Each victim takes the full attack value; the area weapon does not share it out.
                EXPECT_NEAR(d.amount, First()->soldierProperty->Attack.ToDouble(), 1e-9);
                victims.insert(d.victim.get());
            }
        EXPECT_EQ(victims.size(), hurt);
        battletest::ResetBattleHolders();
        StandingTarget(meleeline_test::kStanding);
    }
}

TEST_F(Swordman, AKilledVictimFloatsOnARollAboveItsFloatRate) {
    // An archer of 5 health dies at the first blow; a rate of -1 always floats, 99 never.
    for (const auto& [rate, state] :
         std::map<int, std::string>{{-1, "ArcherAI+FloatDead"}, {99, "ArcherAI+DeadState"}}) {
        SCOPED_TRACE(rate);
        // Set on the placed unit rather than in its data, so the change stays with this battle.
        onPlaced = [&, rate = rate] { static_cast<NearSoldier*>(First())->hitFloatRate = rate; };
        Fight({Mine("A1", {0, 0, -10})}, {EnemyAt("A2", {0, 0, -8.8f}, 1, 5)}, 6, kFrame);
        BaseSoldier* victim = Side(BattleCamp::AI).at(0);
        ASSERT_TRUE(victim->isDead());
        const auto switches = recorder->SwitchesOf(victim);
        ASSERT_FALSE(switches.empty());
        // The last switch tells how the victim died: FloatDead when the roll beat the rate,
        // DeadState when it did not.
        EXPECT_EQ(switches.back().state, state);
        onPlaced = nullptr;
        battletest::ResetBattleHolders();
        StandingTarget(meleeline_test::kStanding);
    }
}

TEST_F(Swordman, BeatsTheBowArmyWithArrowsHalvedByTheShield) {
    // Two rows of three, D11 and A1 in turn, 1.5 apart: i = 4 gives a D11 at x 0, z -1.5. Both
    // types halve arrows, so one expected amount serves for the whole army.
    std::vector<Placement> mine;
    for (int i = 0; i < 6; ++i)
        mine.push_back({i % 2 ? "A1" : "D11", {(i % 3) * 1.5f - 1.5f, 0, -(i / 3) * 1.5f}, 40, 900});
    int mostHits = 0;
    // The counter is sampled every frame and its highest value kept, because the value at the end
    // of the battle would show only the latest swing.
    onFrame = [&](double) {
        for (BaseSoldier* s : Side(BattleCamp::PC))
            if (HostWeapon* w = static_cast<NearSoldier*>(s)->weapon.get())
                mostHits = std::max(mostHits, w->damageCounter);
    };
    const auto result = Fight(mine, ArmyOf(std::string(TINDELS_TEST_FIXTURES) + "/battle/BowArmy.json"), 120);
    EXPECT_EQ(result.winner, "PC");
    EXPECT_EQ(mostHits, 1);  // one hostile a swing
    int arrows = 0;
    for (const auto& d : recorder->damage)
        if (d.victim && d.victim->soldierCamp == BattleCamp::PC && d.type == DamageType::Remote) {
            ++arrows;
            EXPECT_NEAR(d.amount, 15, 1e-9);  // the archers' 30, halved
        }
    EXPECT_GT(arrows, 0);
}

TEST_F(Swordman, RageShortensSwingAndCoolDownForItsDurationThenRestoresTheRates) {
    // Row A1: factor 2, move rate 1.5, 6 s.
    double used = -1;
    float rateBefore = 0;
    onFrame = [&](double t) {
        // One second in, normal swings have begun; used doubles as the flag that keeps the skill
        // to a single use.
        if (t >= 1 && used < 0) {
            used = engine::Time::time();
            rateBefore = First()->soldierProperty->BaseAttackSpeedRate;
            First()->onUseSkill({0, 0, 0});
            EXPECT_FLOAT_EQ(First()->soldierProperty->MoveSpeedRate(), 1.5f);
            EXPECT_TRUE(First()->GetComponent<::Swordman>()->skillEffect->activeSelf());
        }
    };
    Fight({Mine("A1", {0, 0, -10})}, {TargetAt({0, 0, -9.2f})}, 12, kFrame);
    BaseSoldier* a = First();
    ASSERT_GT(used, 0);
    const double ends = used + 6;
    // Swings started inside the skill last 0.5 s and their cool-downs AttackCD / 2.
    int inside = 0, after = 0;
    // Pairs each swing with the cool-down and the swing that follow it, and sorts the cycle by
    // whether it ran inside the skill or after it.
    for (const auto& s : recorder->SwitchesOf(a)) {
        if (!s.state.ends_with("+AttackState")) continue;
        const double cd = recorder->FirstSwitch(a, "+AttackCDState", s.time);
        // The tiny step past the start of the cool-down keeps the search moving forward; a result
        // below 0 means the fight ended before another swing.
        const double next = recorder->FirstSwitch(a, "+AttackState", cd + 1e-6);
        if (next < 0) continue;
        // A cycle counts as inside only if the next swing also starts before the skill ends. One
        // that straddles the start or the end mixes both rates and is left out.
        if (s.time > used + kFrame && next < ends - kFrame) {
            ++inside;
            ExpectSequenceLength(cd - s.time, 0.5);
            EXPECT_NEAR(next - cd, a->soldierProperty->AttackCD / 2, 2 * kFrame);
        } else if (s.time > ends + kFrame) {
            ++after;
            ExpectSequenceLength(cd - s.time, 1);
            EXPECT_NEAR(next - cd, a->soldierProperty->AttackCD, 2 * kFrame);
        }
    }
    EXPECT_GT(inside, 2);
    EXPECT_GT(after, 0);
    // Compared exactly: the rate has to be restored, not brought back by arithmetic that could
    // leave a small remainder.
    EXPECT_EQ(a->soldierProperty->BaseAttackSpeedRate, rateBefore);
    EXPECT_EQ(a->soldierProperty->MoveSpeedRate(), 1);
    EXPECT_FALSE(a->GetComponent<::Swordman>()->skillEffect->activeSelf());
    int rage = 0;
    for (const auto& p : SoundMgr::Played()) rage += p.path == "Sound/Skill_Rage";
    EXPECT_EQ(rage, 1);
}

TEST_F(Swordman, ItsAIHasTenStatesAndCheersAtTheEnd) {
    const auto result = Fight({Mine("A1", {0, 0, -10})}, {TargetAt({0, 0, -8.8f}, 25)}, 20, kFrame);
    EXPECT_EQ(result.winner, "PC");
    // The fight stops when the last hostile dies, so the winner needs a little more time to switch
    // to its cheer.
    After(0.5, kFrame);
    EXPECT_EQ(First()->curStateName, "SwordmanAI+WinState");
    for (const char* state : {"IdleState", "MarchState", "ChaseState", "AttackState", "AttackCDState",
                              "DeadState", "TargetState", "FloatDead", "RandomTargetState", "WinState"})
        EXPECT_NE(StateKeyRegistry::Find(std::string("SwordmanAI+") + state), nullptr) << state;
}

TEST_F(Swordman, ARandomTargetIsAnyLivingHostileFliersIncluded) {
    std::map<BaseSoldier*, int> picks;
    // The second hostile becomes a flier, which the random choice must still accept.
    onPlaced = [&] { Side(BattleCamp::AI).at(1)->inAir = true; };
    onFrame = [&](double t) {
        // Everything happens in the frame at time 0, with the three hostiles still where they were
        // placed.
        if (t > 0) return;
        Side(BattleCamp::AI).at(2)->onGetDamage(BigNumber(1, 10), DamageType::Near);
        First()->SwitchState("SwordmanAI+RandomTargetState");
        // Picks are counted per hostile. With two left to choose from, 400 picks give about 200
        // each, so the bound of 120 below leaves wide room for chance.
        for (int i = 0; i < 400; ++i) ++picks[static_cast<NearSoldier*>(First())->onRandomTarget()];
    };
    Fight({Mine("A1", {0, 0, -10})}, {TargetAt({0, 0, 20}), TargetAt({2, 0, 20}), TargetAt({4, 0, 20})}, 0.1,
          kFrame);
    // Has to come before the lookup below, since operator[] on a map would add a missing hostile
    // as a new entry.
    EXPECT_EQ(picks.size(), 2u);  // the dead one never
    EXPECT_GT(picks[Side(BattleCamp::AI).at(1)], 120);
    EXPECT_TRUE(First()->curStateName.ends_with("+ChaseState")) << First()->curStateName;
}

}  // namespace swordman_test

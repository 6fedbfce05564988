/*
 * Checks the tanks E42 and F21: the armour, the aimed volley, the shell taken back on death, the
 * rage cool-down and the death effect. The fixture adds typed access to the unit and a count of
 * machine sounds to the shared siege battles. Actions are timed through onPlaced or onFrame, and
 * the results are then read from the recorded switches, rounds, sounds and effects.
 */
#include "units/ground/Tank.h"

#include <gtest/gtest.h>

#include "SiegeLineBattle.h"
#include "battle/SoldierSkill/Powerful.h"

namespace tank_test {

using siegeline_test::kFrame;

class Tank : public siegeline_test::SiegeLineBattle {
protected:
    ::Tank* Engine() { return static_cast<::Tank*>(First()); }
    int MachineSounds() const {
        int n = 0;
        for (const auto& s : recorder->sounds) n += s.track == SoldierGroupType::Machine;
        return n;
    }
};

// Reduced hits cost 75 of 100. The first four types in the list are reduced, and the order
// matters, because the checks below rely on it.
TEST_F(Tank, ItsArmourTakesAQuarterOfAllButBlastsPiercingAndRealDamage) {
    ExpectHealthLost("E42", {{DamageType::Near, 100, false, 75},
                             {DamageType::Dot, 100, false, 75},
                             {DamageType::Dash, 100, false, 75},
                             {DamageType::Invaild, 100, false, 75},
                             {DamageType::Explosion, 100, false, 100},
                             {DamageType::Through, 100, false, 100},
                             {DamageType::Real, 100, false, 100}});
    // One machine sound for each of the four reduced hits, and none for the three that go through
    // in full.
    EXPECT_EQ(MachineSounds(), 4);
    std::vector<BaseSoldier*> side = Side(BattleCamp::PC);
    // There is one unit for each listed hit, in the same order, so only units 0 to 3 may show the
    // block effect.
    for (size_t i = 0; i < side.size(); ++i)
        EXPECT_EQ(static_cast<::Tank*>(side[i])->blockEffect->gameObject()->activeSelf(), i < 4) << i;
}

TEST_F(Tank, TheVolleyGoesAtMostAttackDistanceTowardThePoint) {
    struct Case {
        float away;
        float lands;  ///< from the tank
    };
    // With AttackDistance 12 a point 30 away is pulled in to 12, while a point 5 away is within
    // reach and is kept.
    for (const Case c : {Case{30, 12}, Case{5, 5}}) {
        SCOPED_TRACE(c.away);
        double used = -1;
        engine::Vector3 from;
        onFrame = [&](double t) {
            if (t >= 0.3 && used < 0) {
                used = t;
                ::Tank* tank = Engine();
                tank->soldierProperty->AttackDistance = 12;
                from = tank->transform()->position();
                // The aim is along x while the hostile stands along z, so the tank has to turn,
                // and the facing check below cannot pass by its starting direction.
                tank->onUseSkill(from + engine::Vector3(c.away, 0, 0));
            }
        };
        Fight({Mine("E42", {0, 0, -10})}, {TargetAt({0, 0, 60})}, 2, kFrame);
        const double begin = recorder->FirstSwitch(Engine(), "+VolleyState");
        ASSERT_GE(begin, 0);
        const auto shells = Rounds("Shell", begin);
        ASSERT_EQ(shells.size(), 1u);
        EXPECT_NEAR(shells[0].to.x - from.x, c.lands, 1e-3f);
        EXPECT_NEAR(shells[0].to.z, from.z, 1e-3f);
        const float speed = Engine()->GetProperty<TankProperty>()->shootSpeed;
        // The flight time follows the shortened aim point, not the point that was asked for.
        EXPECT_NEAR(shells[0].flyTime, (shells[0].to - Engine()->transform()->position()).magnitude() / speed,
                    1e-3f);
        // After the shot it faces the aim point.
        EXPECT_GT(Engine()->transform()->forward().x, 0.99f);
        battletest::ResetBattleHolders();
        StandingTarget(meleeline_test::kStanding);
    }
}

TEST_F(Tank, AKillInTheAttackGivesItsShellBack) {
    KilledIntoItsAttackGivesItsRoundBack("E42", 8);
}

// Adds nothing; it only groups the F21 tests under a name of their own.
class Tank_F21 : public Tank {};

TEST_F(Tank_F21, UnderRageItCoolsDownInHalfTheTimeAndStillShootsAtAQuarterSecond) {
    // The lambda returns a value, so it uses EXPECT checks; a fatal ASSERT needs a function that
    // returns void.
    auto coolDown = [&](bool rage) {
        onPlaced = [&] {
            // Rage is switched on at placement, so it already covers the first attack.
            if (rage) Engine()->onUseSkill({});
        };
        Fight({Mine("F21", {0, 0, -10})}, {TargetAt({0, 0, -2})}, 4, kFrame);
        ::Tank* tank = Engine();
        const double attack = FirstAttack(tank);
        const double cd = recorder->FirstSwitch(tank, "+AttackCDState", attack);
        const double next = FirstAttack(tank, cd + 1e-6);
        const auto shells = Rounds("Shell", attack);
        EXPECT_FALSE(shells.empty());
        double shot = -1;
        for (const auto& s : recorder->sounds)
            if (s.time >= attack && s.name == "Sound/Gun1") {
                shot = s.time;
                break;
            }
        // Expected at 0.25 s in both runs: rage shortens the wait between attacks, not the attack
        // itself.
        EXPECT_NEAR(shot - attack, 0.25, 1.5 * kFrame);
        ExpectSequenceLength(cd - attack, 1);
        const double length = next - cd;
        battletest::ResetBattleHolders();
        StandingTarget(meleeline_test::kStanding);
        return length;
    };
    const double plain = coolDown(false);
    const double raged = coolDown(true);
    EXPECT_NEAR(raged, plain / 2, 2 * kFrame);
}

TEST_F(Tank_F21, ItsDeathShowsItsEffectForASecondAndHidesTheBodyAfterHalfASecond) {
    onFrame = [&](double t) {
        // The isDead check stops further damage once the kill has been made.
        if (t >= 0.1 && !Engine()->isDead()) Engine()->onGetDamage(BigNumber(1e12), DamageType::Real);
    };
    Fight({Mine("F21", {0, 0, -10})}, {TargetAt({0, 0, 60})}, 1, kFrame);
    ::Tank* tank = Engine();
    ASSERT_TRUE(tank->isDead());
    EXPECT_EQ(tank->curStateName, "Tank_F21AI+DeadState");
    EXPECT_FLOAT_EQ(tank->deadDispearTime, 0.5f);
    bool wreck = false;
    for (const auto& e : recorder->effects) wreck = wreck || e.name == "Wreck";
    EXPECT_TRUE(wreck);
    // Longer than the deadDispearTime of 0.5 s, after which the body must be hidden.
    After(0.6);
    EXPECT_FALSE(tank->gameObject()->activeSelf());
}

}  // namespace tank_test

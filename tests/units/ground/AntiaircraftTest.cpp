/*
 * Checks the gun fielded as E41: the order of its barrels, its armour, its choice of targets, the
 * turning of its turret and its death. Some tests run a battle of a few frames just to have a
 * placed gun, then call Shoot or onSelectTarget on it directly; others steer a longer battle
 * through the hooks. Results come from the recorder or from the gun itself, which is still there
 * to be read after Fight returns.
 */
#include "units/ground/Antiaircraft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MeleeLineBattle.h"
#include "battle/StateKeyRegistry.h"
#include "engine/base/Random.h"

namespace antiaircraft_test {

using meleeline_test::kFrame;
using testsupport::Placement;

class Antiaircraft : public meleeline_test::MeleeLineBattle {
protected:
    // The hooks are cleared because they may capture a test's locals by reference and must not run
    // in a later battle.
    void Again() {
        onPlaced = nullptr;
        onFrame = nullptr;
        battletest::ResetBattleHolders();
        StandingTarget(meleeline_test::kStanding);
    }
    ::Antiaircraft* Gun() { return static_cast<::Antiaircraft*>(First()); }
    // Counts the sounds played on the Machine track; each comparison adds 0 or 1.
    int BlockSounds() const {
        int n = 0;
        for (const auto& s : recorder->sounds) n += s.track == SoldierGroupType::Machine;
        return n;
    }
};

TEST_F(Antiaircraft, FiresItsBarrelsInTurnFromTheFirstAfterAReset) {
    Fight({Mine("E41", {0, 0, -10})}, {TargetAt({0, 0, 60})}, 0.05, kFrame);
    ::Antiaircraft* gun = Gun();
    gun->DeviateRate = 0;
    std::vector<int> barrels;
    auto fire = [&] {
        gun->Shoot({0, 0, 20}, 1, false);
        // Takes the new round into the recorder at once, as no battle frame runs between these
        // shots. Without it, back() would not be the round just fired.
        recorder->Snapshot();
        const engine::Vector3 from = recorder->weapons.back().from;
        // The barrel is recognised by its position: the round must start within 1e-4 of it.
        for (int i = 0; i < 2; ++i)
            if ((gun->firePosition[i]->position() - from).magnitude() < 1e-4f) barrels.push_back(i);
    };
    fire();
    fire();
    fire();
    gun->Reset();
    fire();
    // The third shot wraps round to barrel 0, so barrel 1 would be next. The last 0 therefore
    // comes from Reset and not from the ordinary turn.
    EXPECT_EQ(barrels, (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(Antiaircraft, ItsArmourBlocksAllButBlastsPiercingAndRealDamage) {
    // In each row the second value is the damage dealt and the last the health that should go: 100
    // of Near damage costs 75, while 100 of Dash costs nothing.
    ExpectHealthLost("E41", {{DamageType::Near, 100, false, 75},
                             {DamageType::Remote, 100, false, 75},
                             {DamageType::Explosion, 100, false, 100},
                             {DamageType::Through, 100, false, 100},
                             {DamageType::Real, 100, false, 100},
                             {DamageType::Dash, 100, false, 0}});
    EXPECT_EQ(BlockSounds(), 3);  // Near, Remote and the dropped Dash
}

TEST_F(Antiaircraft, ASpreadShotStillDamagesItsTargetAsItFires) {
    onPlaced = [&] { Gun()->DeviateRate = 99; };
    Fight({Mine("E41", {0, 0, -10})}, {TargetAt({0, 0, -4})}, 3, kFrame);
    double shot = -1;
    for (const auto& w : recorder->weapons)
        if (w.name == "Bullet") {
            shot = w.time;
            break;
        }
    ASSERT_GT(shot, 0);
    BaseSoldier* target = Side(BattleCamp::AI).at(0);
    double hit = -1;
    for (const auto& d : recorder->damage)
        if (d.victim.get() == target) {
            hit = d.time;
            EXPECT_EQ(d.type, DamageType::Remote);
            EXPECT_NEAR(d.amount, 10, 1e-9);  // its Attack
            break;
        }
    // The damage bears the same time as the shot, so it does not wait for the bullet to arrive.
    EXPECT_NEAR(hit, shot, 1e-9);
}

TEST_F(Antiaircraft, ChoosesFliersAndGroundHostilesAlike) {
    onPlaced = [&] { Side(BattleCamp::AI).at(1)->inAir = true; };
    // Both targets are sqrt(4 + 36), about 6.3, from the gun, so distance favours neither.
    Fight({Mine("E41", {0, 0, -10})}, {TargetAt({-2, 0, -4}), TargetAt({2, 0, -4})}, 0.05, kFrame);
    BaseSoldier* flier = Side(BattleCamp::AI).at(1);
    // A fixed seed makes the 4000 draws the same on each run.
    engine::Random::InitState(3);
    int fliers = 0;
    for (int i = 0; i < 4000; ++i) fliers += Gun()->onSelectTarget() == flier;
    // For an even choice the standard deviation is sqrt(4000 × 0.25), about 32, so 150 leaves room
    // for more than four of them.
    EXPECT_NEAR(fliers, 2000, 150);
}

TEST_F(Antiaircraft, ItsTurretFollowsATargetCirclingItOnBothSides) {
    int left = 0, right = 0;
    float worst = 0;
    onFrame = [&](double t) {
        ::Antiaircraft* gun = Gun();
        BaseSoldier* target = Side(BattleCamp::AI).at(0);
        if (t > 0.5 && gun->curTarget.get() == target) {
            // The turn the last physics step gave it, against where the target stood.
            const engine::Vector3 dir = target->transform()->position() - gun->BaseGunObject->position();
            const float expected = engine::Vector3::SignedAngle(gun->transform()->forward(),
                                                                {dir.x, 0, dir.z}, engine::Vector3::up());
            // Euler angles are brought into the signed range that SignedAngle uses: 350 becomes
            // -10.
            float z = gun->BaseGunObject->localEulerAngles().z;
            if (z > 180) z -= 360;
            worst = std::max(worst, std::fabs(z - expected));
            (expected < 0 ? left : right) += std::fabs(expected) > 20;
        }
        const double a = t * M_PI / 2;  // a quarter turn a second
        const engine::Vector3 centre = gun->transform()->position();
        // The target moves after the measurement, because the turret has so far turned only to its
        // previous place. At t = 0 this gives (0, 0, -5), where it was placed, and a full circle
        // takes 4 s.
        target->transform()->position(centre + engine::Vector3{static_cast<float>(5 * std::sin(a)), 0,
                                                               static_cast<float>(5 * std::cos(a))});
    };
    Fight({Mine("E41", {0, 0, -10})}, {TargetAt({0, 0, -5})}, 4.5, kFrame);
    // Counts frames with the target more than 20 degrees off to that side, so a turret that was
    // hardly asked to turn cannot pass.
    EXPECT_GT(left, 10);
    EXPECT_GT(right, 10);
    EXPECT_LT(worst, 8);  // a quarter turn a second moves it 1.5 degrees a frame
}

TEST_F(Antiaircraft, FallsIntoItsDeathStateWithItsWreckAfterABlast) {
    onFrame = [&](double t) {
        if (t > 0.2 && !Gun()->isDead()) Gun()->onGetDamage(BigNumber(1, 9), DamageType::Explosion);
    };
    // The A1 keeps a living soldier on the player's side once the gun is dead.
    Fight({Mine("E41", {0, 0, -10}), Mine("A1", {3, 0, -10})}, {TargetAt({0, 0, 60})}, 1, kFrame);
    EXPECT_TRUE(Gun()->curStateName.ends_with("+DeadState"));
    EXPECT_FLOAT_EQ(Gun()->deadDispearTime, 0.5f);
    bool wreck = false;
    for (const auto& e : recorder->effects) wreck = wreck || e.name == "Wreck";
    EXPECT_TRUE(wreck);
    for (const char* state : {"IdleState", "MarchState", "TargetState", "ChaseState", "AttackState",
                              "AttackCDState", "DeadState"})
        EXPECT_NE(StateKeyRegistry::Find(std::string("AntiaircraftAI+") + state), nullptr) << state;
    // Find gives null for a state that was never registered; a blast therefore has no FloatDead to
    // lead to here.
    for (const char* state : {"FloatDead", "WinState", "NearAttackState"})
        EXPECT_EQ(StateKeyRegistry::Find(std::string("AntiaircraftAI+") + state), nullptr) << state;
}

}  // namespace antiaircraft_test

/*
 * Flies aircraft in whole simulated battles and checks their attack pass, cool-down circle, target
 * choice, dash skill and death. A test sets hooks first: onPlaced adjusts units before the fight,
 * onFrame watches or steers it. Fly then runs the battle, and the recorder's switches, weapons,
 * damage, sounds and effects are compared afterwards by time. States are recognised by the end of
 * their name, and a negative time from FirstSwitch means that the state was not entered.
 */
#include "units/special/Aircraft.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FlierBattle.h"
#include "battle/HostWeapon.h"
#include "engine/physics/SphereCollider.h"

namespace aircraft_test {

using flier_test::kFrame;
using testsupport::Placement;

// Empty, but needed: TEST_F takes the suite name from a class. It hides the unit class of the same
// name, hence ::Aircraft in the casts below.
class Aircraft : public flier_test::FlierBattle {};

TEST_F(Aircraft, APassShootsEveryOneOverTheBaseRateThenCircleAndTurnRateCarryOn) {
    struct Case {
        float rate;
        int shots;
    };
    for (const Case& c : std::vector<Case>{{1, 1}, {2, 2}, {0.5f, 0}}) {
        SCOPED_TRACE(c.rate);
        onPlaced = [&] { First()->soldierProperty->BaseAttackSpeedRate = c.rate; };
        float passTurn = 0, coolTurn = 0;
        onFrame = [&](double) {
            BaseSoldier* a = First();
            // Overwritten on each frame of the state, so the value compared later is the one from
            // the last frame seen in it.
            if (a->curStateName.ends_with("+AttackState")) passTurn = MoverOf(a)->AngleSpeed;
            if (a->curStateName.ends_with("+AttackCDState")) coolTurn = MoverOf(a)->AngleSpeed;
        };
        Fly({Mine("F31", {0, 0, -10})}, {TargetAt({0, 0, -3})}, 4);
        BaseSoldier* a = First();
        const double pass = recorder->FirstSwitch(a, "+AttackState");
        ASSERT_GT(pass, 0);
        const double cool = recorder->FirstSwitch(a, "+AttackCDState", pass);
        ASSERT_GT(cool, pass);
        EXPECT_NEAR(cool - pass, 1, 1.5 * kFrame);
        // The window includes both ends. That matters for rate 1, whose single shot falls at the
        // very moment of the switch to the cool-down.
        EXPECT_EQ(Handed("AirShot", pass, cool), c.shots);
        if (c.shots == 1) {
            EXPECT_EQ(Handed("AirShot", cool, cool), 1) << "in the pass's last frame";
        }
        // The mover turns at the circle's rate (radius 0.8 × 5 at Speed 4) through the cool-down.
        EXPECT_NEAR(passTurn, 360 / (4 * 6.2831855f / 4), 1e-3f);
        EXPECT_FLOAT_EQ(coolTurn, passTurn);
        Again();
    }
}

TEST_F(Aircraft, TheChaseRestoresTheTemplateTurnAndAShotPlaysOnTheMountTrack) {
    float chaseTurn = 0;
    onFrame = [&](double) {
        BaseSoldier* a = First();
        // Spoils the turn rate on purpose. If the chase left it alone, 1 would be read below
        // instead of 180.
        if (a->curStateName.ends_with("+AttackCDState")) MoverOf(a)->AngleSpeed = 1;
        if (a->curStateName.ends_with("+ChaseState") && recorder->FirstSwitch(a, "+AttackCDState") > 0)
            chaseTurn = MoverOf(a)->AngleSpeed;
    };
    // The target slips out of range during the cool-down, so a second chase follows.
    std::vector<Placement> theirs = {TargetAt({0, 0, -3})};
    // The init-capture copies the earlier handler before the assignment replaces it. Calling
    // onFrame by reference from inside would make the handler call itself without end.
    onFrame = [&, each = onFrame](double t) {
        each(t);
        if (t > 1.5 && t < 1.6) Side(BattleCamp::AI)[0]->transform()->position({0, 0, 20});
    };
    Fly({Mine("F31", {0, 0, -10})}, theirs, 6);
    EXPECT_FLOAT_EQ(chaseTurn, 180);
    bool mount = false;
    for (const auto& s : recorder->sounds)
        mount = mount || (s.track == SoldierGroupType::Mount &&
                          (s.name == "Sound/Plane1" || s.name == "Sound/Plane2"));
    EXPECT_TRUE(mount);
}

TEST_F(Aircraft, TakesTheNearestFlierBeforeNearerGroundUnits) {
    BaseSoldier* first = nullptr;
    // Marks the last target as the flier. From z −10 it is 10 away, while the ground units are 4
    // and about 5.1 away, so distance alone would not pick it.
    onPlaced = [&] { Side(BattleCamp::AI).back()->inAir = true; };
    onFrame = [&](double) {
        // Keeps the target of the first chase only; later choices, made after something has died,
        // would say nothing about the preference.
        if (!first && First()->curStateName.ends_with("+ChaseState")) first = First()->curTarget.get();
    };
    Fly({Mine("F31", {0, 0, -10})}, {TargetAt({0, 0, -6}), TargetAt({1, 0, -5}), TargetAt({0, 0, 0})}, 2,
        kFrame);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->inAir);
    EXPECT_EQ(first, Side(BattleCamp::AI).back());
}

TEST_F(Aircraft, ItsRunEndsNearThePointHurtingWhatItPassesOnceThenItsHitVolumeIsOff) {
    const engine::Vector3 point(0, 0, -4);
    std::vector<At> track;
    onFrame = [&](double) {
        // Repeats the order each frame until the dash is on record, so the test does not depend on
        // which frame first accepts it.
        if (recorder->FirstSwitch(First(), "+DashSwapState") < 0) First()->onUseSkill(point);
    };
    TrackFirst(track);
    // On the way, and far off to keep the battle going.
    Fly({Mine("F31", {0, 0, -10})}, {TargetAt({0, 0, -6.5f}, 1e9), TargetAt({0, 0, 60})}, 3);
    BaseSoldier* a = First();
    const double run = recorder->FirstSwitch(a, "+DashSwapState");
    // The reset's switch shares the skill's first frame.
    const double ended = recorder->FirstSwitch(a, "+TargetState", run + 1e-6);
    ASSERT_GT(run, 0);
    ASSERT_GT(ended, run);
    EXPECT_LT(ended - run, 2.5) << "ended by the point, not by the duration";
    const At* end = AtTime(track, ended);
    ASSERT_NE(end, nullptr);
    EXPECT_LE(BattleHelper::DistanceInArea(end->root, point), 0.2f);
    int hits = 0;
    for (const auto& d : recorder->damage)
        if (d.victim == Side(BattleCamp::AI)[0] && d.time <= ended) {
            ++hits;
            EXPECT_EQ(d.type, DamageType::Remote);
        }
    EXPECT_EQ(hits, 1);
    auto* plane = static_cast<::Aircraft*>(a);
    ASSERT_NE(plane->skillWeapon.get(), nullptr);
    EXPECT_FALSE(plane->skillWeapon->weaponCollider()->enabled());
}

TEST_F(Aircraft, FliesAtItsHeightAndDiesWithoutAClipLeavingItsEffect) {
    onFrame = [&](double t) {
        // The isDead check stops the damage once it has killed, so the single effect counted below
        // comes from one death.
        if (t > 0.5 && !First()->isDead()) First()->onGetDamage(BigNumber(1, 10), DamageType::Remote);
    };
    Fly({Mine("G32", {0, 0, -10}), Mine("F31", {3, 0, -10})}, {TargetAt({0, 0, 60})}, 1.5);
    auto* plane = static_cast<::Aircraft*>(First());
    EXPECT_FLOAT_EQ(plane->soliderModel->transform()->position().y, 2);
    auto* body = dynamic_cast<engine::SphereCollider*>(plane->modelCollider.get());
    ASSERT_NE(body, nullptr);
    // The collider is raised with the model: its centre sits at flying height 2 plus the unit's
    // own offset, although the unit's root is placed at height 0.
    EXPECT_FLOAT_EQ(body->center().y, 2 + plane->ColliderYOffset);
    EXPECT_TRUE(plane->isDead());
    EXPECT_FLOAT_EQ(plane->deadDispearTime, 0.5f);
    int effects = 0;
    for (const auto& e : recorder->effects) effects += e.name == "PlaneDown";
    EXPECT_EQ(effects, 1);
    for (const auto& t : recorder->triggers) EXPECT_FALSE(t.soldier == plane && t.name == "any2die");
}

// Aircraft and bombers against the mixed reference army with one flier behind it.
TEST_F(Aircraft, AMixedAirWingAgainstTheReferenceArmy) {
    std::vector<Placement> theirs = ArmyOf(std::string(TINDELS_TEST_FIXTURES) + "/battle/MixedArmy.json");
    theirs.push_back(EnemyAt("F31", {0, 0, 8}, 5, 300));
    std::vector<Placement> mine = {
        PlayerAt("F31", {-3, 0, -10}, 20, 600), PlayerAt("G32", {3, 0, -10}, 20, 600),
        PlayerAt("F32", {-1, 0, -11}, 40, 800), PlayerAt("F32", {1, 0, -11}, 40, 800)};
    std::vector<BaseSoldier*> firstTargets(4, nullptr);
    onFrame = [&](double) {
        std::vector<BaseSoldier*> side = Side(BattleCamp::PC);
        for (size_t i = 0; i < firstTargets.size(); ++i)
            if (!firstTargets[i] && side[i]->curStateName.ends_with("+ChaseState"))
                firstTargets[i] = side[i]->curTarget.get();
    };
    const auto result = Fly(mine, theirs, 40, 1.0 / 30.0);
    for (int i : {0, 1}) {
        ASSERT_NE(firstTargets[i], nullptr) << i;
        EXPECT_TRUE(firstTargets[i]->inAir) << i;
    }
    for (int i : {2, 3}) {
        ASSERT_NE(firstTargets[i], nullptr) << i;
        EXPECT_FALSE(firstTargets[i]->inAir) << i;
    }
    int blasts = 0;
    for (const auto& d : recorder->damage) blasts += d.type == DamageType::Explosion;
    EXPECT_GT(blasts, 0);
    EXPECT_GT(result.frames, 0);
}

}  // namespace aircraft_test

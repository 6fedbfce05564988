/*
 * Checks the airship's two attacks, a sweep over the ground and a beam at fliers, along with its
 * cool-down, death and reset. The sweep's path is tested on a bare state object; the rest runs in
 * simulated battles. Tune shortens or reshapes an attack from the onPlaced hook, and EnemiesInAir
 * leads the ship to the beam instead of the sweep. Lengths of states come from the recorder's
 * switch times, and pulses from the recorded damage by type.
 */
#include "units/special/Airship.h"

#include <gtest/gtest.h>

#include <vector>

#include "FlierBattle.h"
#include "engine/core/LayerMask.h"

namespace airship_test {

using flier_test::kFrame;
using testsupport::Placement;

class Airship : public flier_test::FlierBattle {
protected:
    ::Airship* Ship() { return static_cast<::Airship*>(First()); }
    // Writes to the stats of the placed ship, so it has to be called from onPlaced, once the ship
    // exists and before its first attack reads them.
    void Tune(float duration, float heap, float swap) {
        AirshipProperty* stats = Ship()->Stats();
        stats->damageDuration = duration;
        stats->damageHeap = heap;
        stats->swapDistance = swap;
    }
    // Counts over the whole battle and all victims, so it tells whether pulses fell but not whom
    // they hit.
    int Hits(DamageType type) const {
        int n = 0;
        for (const auto& d : recorder->damage) n += d.type == type;
        return n;
    }
};

// Each leg takes a quarter of the time. Share 0.125 of 2 s is 0.25 s, half of the first 0.5 s leg,
// so x is halfway to −2. Past the end, at share 2, the point rests on the centre.
TEST_F(Airship, TheGroundSweepGoesCentreLeftCentreRightCentre) {
    AirshipAI::AttackGroundState s;
    s.centerP = {0, 0, 5};
    s.leftP = {-2, 0, 5};
    s.rightP = {2, 0, 5};
    struct Case {
        float share;  ///< of the sweep's time
        float x;
    };
    for (const Case& c :
         std::vector<Case>{{0, 0}, {0.125f, -1}, {0.25f, -2}, {0.5f, 0}, {0.75f, 2}, {1, 0}, {2, 0}}) {
        SCOPED_TRACE(c.share);
        const engine::Vector3 p = s.PointAt(c.share * 2, 2);
        EXPECT_NEAR(p.x, c.x, 1e-4f);
        EXPECT_NEAR(p.z, 5, 1e-4f);
    }
    // A sweep of no time stays on the centre.
    EXPECT_NEAR(s.PointAt(0, 0).x, 0, 1e-6f);
}

TEST_F(Airship, AGroundSweepWithoutWidthStaysOnTheTargetsPlaceAndRunsItsTime) {
    std::vector<float> off;
    onPlaced = [&] { Tune(2, 0.5f, 0); };
    onFrame = [&](double) {
        // The second condition limits the samples to the first sweep, since a later one would
        // start with the weapon somewhere else.
        if (Ship()->curStateName.ends_with("+AttackGroundState") &&
            recorder->FirstSwitch(Ship(), "+AttackCDState") < 0) {
            const engine::Vector3 at = Ship()->weapon->transform()->position();
            // Sum of the offsets along x and z from the target's place at (0, 0, −4); it is zero
            // only when the weapon is exactly there.
            off.push_back(std::abs(at.x) + std::abs(at.z + 4));
        }
    };
    Fly({Mine("G31", {0, 0, -12})}, {TargetAt({0, 0, -4})}, 5, kFrame);
    const double sweep = recorder->FirstSwitch(Ship(), "+AttackGroundState");
    ASSERT_GE(sweep, 0);
    EXPECT_NEAR(recorder->FirstSwitch(Ship(), "+AttackCDState", sweep) - sweep, 2, 2 * kFrame);
    ASSERT_FALSE(off.empty());
    // From the sweep's first step on (the frame it starts in still has the weapon where it was).
    for (size_t i = 1; i < off.size(); ++i) EXPECT_NEAR(off[i], 0, 1e-3f) << i;
}

TEST_F(Airship, AirPulsesFallEveryHeapAndNoneWhenTheHeapOutlastsTheBeam) {
    struct Case {
        float duration, heap;
        bool pulses;
    };
    // A heap of 0.5 fits into a beam of 2 s, a heap of 3 does not. With duration 0 the state is
    // still entered but ends at once, before a first pulse is due.
    for (const Case& c : std::vector<Case>{{2, 0.5f, true}, {2, 3, false}, {0, 0.5f, false}}) {
        SCOPED_TRACE(c.heap);
        onPlaced = [&] {
            Tune(c.duration, c.heap, 2);
            EnemiesInAir();
        };
        Fly({Mine("G31", {0, 0, -12})}, {TargetAt({0, 0, -4})}, 4, kFrame);
        const double beam = recorder->FirstSwitch(Ship(), "+AttackAirState");
        ASSERT_GE(beam, 0);
        EXPECT_NEAR(recorder->FirstSwitch(Ship(), "+AttackCDState", beam) - beam, c.duration, 1.5 * kFrame);
        EXPECT_EQ(Hits(DamageType::Near) > 0, c.pulses) << Hits(DamageType::Near);
        Again();
    }
}

TEST_F(Airship, TheAirBeamEndsAtOnceWhenItsTargetDies) {
    double killed = -1;
    bool laserAfter = true;
    onPlaced = [&] { EnemiesInAir(); };
    onFrame = [&](double) {
        BaseSoldier* target = Side(BattleCamp::AI)[0];
        // Stands before the kill, so the first look at the laser comes in the frame after it. Once
        // the laser has been seen off, the flag stays false.
        if (killed > 0 && laserAfter) laserAfter = Ship()->laserRoot->gameObject()->activeSelf();
        const double beam = recorder->FirstSwitch(Ship(), "+AttackAirState");
        // At 0.3 s most of the beam is still to come, so an end within one frame of the kill
        // cannot be the normal one.
        if (killed < 0 && beam >= 0 && engine::Time::time() >= beam + 0.3) {
            target->onGetDamage(BigNumber(1e12), DamageType::Real);
            killed = engine::Time::time();
        }
    };
    // The far one keeps the battle going.
    Fly({Mine("G31", {0, 0, -12})}, {TargetAt({0, 0, -4}), TargetAt({0, 0, 90})}, 3, kFrame);
    ASSERT_GT(killed, 0);
    const double beam = recorder->FirstSwitch(Ship(), "+AttackAirState");
    // G31: a beam of 2 s, cut in the frame after the kill.
    EXPECT_NEAR(recorder->FirstSwitch(Ship(), "+AttackCDState", beam) - killed, 0, kFrame + 1e-6);
    EXPECT_FALSE(laserAfter);
}

// The enemy side's airship hits one hostile per pulse with its weapon (Near); the same contacts
// reach its own trigger hook, which deals Through to every one without limit.
TEST_F(Airship, ItsOwnTriggersDealThroughToEveryHostileTheWeaponTouches) {
    EnemyTemplateOnBothSides("G31");
    onPlaced = [&] {
        ASSERT_FALSE(Ship()->isAOE);
        EnemiesInAir();
    };
    // Two fliers side by side, both within the hit volume placed on the nearer one.
    Fly({Mine("G31", {0, 0, -12})}, {TargetAt({0, 0, -4}), TargetAt({0.9f, 0, -4})}, 4, kFrame);
    const double beam = recorder->FirstSwitch(Ship(), "+AttackAirState");
    ASSERT_GE(beam, 0);
    const double cd = recorder->FirstSwitch(Ship(), "+AttackCDState", beam);
    std::vector<BaseSoldier*> theirs = Side(BattleCamp::AI);
    int near = 0;
    std::vector<int> through(theirs.size());
    for (const auto& d : recorder->damage) {
        // Keeps this beam's damage only; the extra 0.2 s admits hits recorded just after the
        // switch to the cool-down.
        if (d.time < beam || d.time > cd + 0.2) continue;
        near += d.type == DamageType::Near;
        for (size_t i = 0; i < theirs.size(); ++i)
            through[i] += d.type == DamageType::Through && d.victim.get() == theirs[i];
    }
    // G31: pulses every 0.5 s over a 2 s beam.
    EXPECT_GE(near, 3);
    // The weapon deals one Near hit per pulse in total, while the hook deals one Through hit per
    // pulse to each flier. With four pulses that makes 4 Near, and 4 Through on either target.
    EXPECT_EQ(through[0], near);
    EXPECT_EQ(through[1], near);
}

TEST_F(Airship, TheCoolDownIgnoresTheAttackSpeedRate) {
    for (double rate : {1.0, 2.0}) {
        SCOPED_TRACE(rate);
        // A short attack of 0.5 s leaves room in the 5 s battle for the approach and the full
        // cool-down.
        onPlaced = [&] { Tune(0.5f, 0.2f, 1); };
        Fly({Mine("G31", {0, 0, -12}, rate)}, {TargetAt({0, 0, -4})}, 5, kFrame);
        const double cd = recorder->FirstSwitch(Ship(), "+AttackCDState");
        ASSERT_GE(cd, 0);
        // G31: AttackCD 2.
        EXPECT_NEAR(recorder->FirstSwitch(Ship(), "+ChaseState", cd) - cd, 2, 2 * kFrame);
        Again();
    }
}

TEST_F(Airship, DeathMovesItToTheGroundLayerAndResetBack) {
    onFrame = [&](double) {
        // Waits for the cool-down so that the ship has attacked before it dies, and stops once it
        // is dead.
        if (recorder->FirstSwitch(Ship(), "+AttackCDState") >= 0 && !Ship()->isDead())
            Ship()->onGetDamage(BigNumber(1e12), DamageType::Real);
    };
    Fly({Mine("G31", {0, 0, -12})}, {TargetAt({0, 0, -4})}, 5, kFrame);
    ASSERT_TRUE(Ship()->isDead());
    // The layer is the model's: its renderers carry it.
    ASSERT_FALSE(Ship()->renderers.empty());
    auto layer = [&] { return Ship()->renderers[0]->gameObject()->layer(); };
    EXPECT_EQ(layer(), engine::LayerMask::NameToLayer("BattleGround"));
    // The same object is used again after its death, so Reset must undo the layer change;
    // otherwise a revived ship would stay on the ground layer.
    Ship()->Reset();
    EXPECT_EQ(layer(), engine::LayerMask::NameToLayer("Default"));
    EXPECT_FALSE(Ship()->laserRoot->gameObject()->activeSelf());
}

}  // namespace airship_test

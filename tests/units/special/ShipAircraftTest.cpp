/*
 * Checks the aircraft that G71 launches: the climb, the preference for missiles and then fliers,
 * the direct hit, and the new choice after a lost target or a finished pass. Most tests limit the
 * carrier to one plane and follow it by its state names, either in a frame hook or through the
 * recorder. Hooks are chained by copying the earlier one, so the order in which they are set
 * matters.
 */
#include "units/special/ShipAircraft.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NavalBattle.h"
#include "units/special/AircraftCarrier.h"

namespace ship_aircraft_test {

using naval_test::kFrame;
using testsupport::Placement;

class ShipAircraft : public naval_test::NavalBattle {
protected:
    // G71 with one plane; its health 1000 and attack 100 give the plane 100 and 10.
    static Placement Carrier() { return PlayerAt("G71", {0, 0, -10}, 100, 1000); }
    // This replaces onPlaced outright, so a test with its own placement work must call it first
    // and then wrap the result; the other way round, that work would be lost.
    void OnePlane() {
        onPlaced = [this] { First()->GetProperty<AircraftCarrierProperty>()->airCount = 1; };
    }
    // Null until the carrier's list has an entry, so frame hooks must check the result before
    // using it.
    BaseSoldier* Plane() {
        auto* carrier = static_cast<::AircraftCarrier*>(First());
        return carrier->shipAirs.empty() ? nullptr : carrier->shipAirs[0].get();
    }
    // The plane's target each time it enters its chase, sampled before the next frame.
    std::vector<BaseSoldier*> chased;
    void RecordChases() {
        // The variable was lives inside the stored hook and carries the plane's last state from
        // frame to frame, so a chase is logged once, on entry, and not in each of its frames. An
        // earlier hook runs first if there is one; calling an empty std::function would throw.
        onFrame = [this, each = onFrame, was = std::string()](double t) mutable {
            if (each) each(t);
            BaseSoldier* p = Plane();
            if (!p) return;
            if (!was.ends_with("+ChaseState") && p->curStateName.ends_with("+ChaseState"))
                chased.push_back(p->curTarget.get());
            was = p->curStateName;
        };
    }
};

TEST_F(ShipAircraft, ClimbsStraightUpFromTheDeckToItsHeightThenMarches) {
    OnePlane();
    std::vector<engine::Vector3> climb;
    onFrame = [&](double) {
        if (BaseSoldier* p = Plane(); p && p->curStateName.ends_with("+TakeOffState"))
            climb.push_back(p->transform()->position());
    };
    Fight({Carrier()}, {TargetAt({0, 0, 40})}, 1, kFrame);
    BaseSoldier* p = Plane();
    ASSERT_NE(p, nullptr);
    const double took = recorder->FirstSwitch(p, "+TakeOffState");
    const double marched = recorder->FirstSwitch(p, "+MarchState");
    // TakeOffTime 0.4: the frame after the timer passes it.
    EXPECT_NEAR(marched - took, 0.4, 1.5 * kFrame);
    ASSERT_FALSE(climb.empty());
    // The first sample stands for the deck, and every later one is held against its x and z, so
    // sideways drift at any point of the climb fails the test.
    const engine::Vector3 deck = climb.front();
    for (const engine::Vector3& at : climb) {
        EXPECT_NEAR(at.x, deck.x, 1e-4f);
        EXPECT_NEAR(at.z, deck.z, 1e-4f);
    }
    EXPECT_NEAR(deck.y, 1.6f, 0.1f) << "from the deck";
    // The last sample of the climb is still below 2; the exact height is checked on the position
    // the plane has when the fight is over.
    EXPECT_LT(climb.back().y, 2);
    EXPECT_NEAR(p->transform()->position().y, 2, 1e-4f) << "YHeight 2, kept by the mover";
}

TEST_F(ShipAircraft, ChoosesAHostileMissileFirstAndHitsItDirectly) {
    // The enemy rocket ship attacks the carrier; a standing flier is nearer the plane.
    OnePlane();
    onPlaced = [this, each = onPlaced] {
        each();
        Side(BattleCamp::AI)[1]->inAir = true;
    };
    RecordChases();
    Fight({Carrier()}, {EnemyAt("G82", {0, 0, 6}, 10, 1e6), TargetAt({1, 0, -4})}, 6, kFrame);
    BaseSoldier* p = Plane();
    ASSERT_NE(p, nullptr);
    // Two chases are needed at least, as the first begins before a missile is out and goes to the
    // flier.
    ASSERT_GE(chased.size(), 2u);
    EXPECT_EQ(chased[0], Side(BattleCamp::AI)[1]) << "no missile yet: the flier";
    bool missileChased = false;
    for (BaseSoldier* t : chased) missileChased = missileChased || dynamic_cast<TrackingMissile*>(t);
    EXPECT_TRUE(missileChased);
    bool hit = false;
    // Real damage alone would not prove a hit by the plane, since scrapped missiles take it too.
    // The amount must also be 10, a tenth of the carrier's attack of 100.
    for (const auto& d : recorder->damage)
        hit = hit || (dynamic_cast<TrackingMissile*>(d.victim.get()) && d.type == DamageType::Real &&
                      std::abs(d.amount - 10) < 1e-6);
    EXPECT_TRUE(hit) << "the plane's attack as Real damage";
    int sparks = 0;
    for (const auto& e : recorder->effects) sparks += e.name == "BulletExplosionFire";
    EXPECT_GE(sparks, 1);
}

TEST_F(ShipAircraft, SkipsHiddenHostilesAndTakesFliersBeforeSurfaceUnits) {
    OnePlane();
    onPlaced = [this, each = onPlaced] {
        each();
        // Unit 0 is both a flier and the nearest, so only being hidden rules it out. Seen from the
        // carrier, the surface unit is 6 away and the visible flier about 10.2, so distance must
        // not decide between those two.
        std::vector<BaseSoldier*> ai = Side(BattleCamp::AI);
        ai[0]->isInvisable = true;
        ai[0]->inAir = true;
        ai[2]->inAir = true;
    };
    RecordChases();
    // Hidden flier nearest, then a surface unit, then a visible flier farthest.
    Fight({Carrier()}, {TargetAt({0, 0, -6}), TargetAt({0, 0, -4}), TargetAt({2, 0, 0})}, 1.5, kFrame);
    ASSERT_FALSE(chased.empty());
    EXPECT_EQ(chased[0], Side(BattleCamp::AI)[2]);
}

TEST_F(ShipAircraft, DropsATargetThatDiesAndChoosesAfreshAfterEveryPass) {
    OnePlane();
    BaseSoldier* gone = nullptr;
    onFrame = [&](double) {
        BaseSoldier* p = Plane();
        // The test on gone limits the kill to the first target, which leaves the second unit for
        // the plane to attack.
        if (!gone && p && p->curStateName.ends_with("+ChaseState")) {
            gone = p->curTarget.get();
            gone->onGetDamage(BigNumber(1e12), DamageType::Real);
        }
    };
    Fight({Carrier()}, {TargetAt({0, 0, -4}), TargetAt({0, 0, -2})}, 5, kFrame);
    BaseSoldier* p = Plane();
    ASSERT_NE(gone, nullptr);
    const double chase = recorder->FirstSwitch(p, "+ChaseState");
    // The target dies after the frame in which the chase was entered, so the return to the target
    // state is expected one frame later, give or take half a frame.
    EXPECT_NEAR(recorder->FirstSwitch(p, "+TargetState", chase) - chase, kFrame, 0.5 * kFrame)
        << "the chase gives up in its next frame";
    const double cool = recorder->FirstSwitch(p, "+AttackCDState");
    ASSERT_GT(cool, 0);
    std::string next;
    // The strict comparison skips the switch into the cooldown itself. If nothing followed it,
    // next stays empty and the check below fails.
    for (const auto& s : recorder->SwitchesOf(p))
        if (s.time > cool) {
            next = s.state;
            break;
        }
    EXPECT_TRUE(next.ends_with("+TargetState")) << next;
}

// At sea, a rocket ship against a carrier: the planes shoot its missiles down, and once the scene
// is left every missile is back in its pool.
TEST_F(ShipAircraft, AtSeaThePlanesHuntTheRocketShipsMissilesAndEveryMissileGoesBack) {
    // The fixture's SetUp turns atSea off, so it has to be turned on here before Fight.
    atSea = true;
    std::vector<TrackingMissile*> missiles;
    onFrame = [&](double) {
        // Missiles returns the whole list again in every frame, so only pointers not yet held are
        // added.
        for (TrackingMissile* m : Missiles())
            if (std::find(missiles.begin(), missiles.end(), m) == missiles.end()) missiles.push_back(m);
    };
    const ::BattleRunner::Result result =
        Fight({Carrier()}, {EnemyAt("G82", {0, 0, 8}, 10, 1e6)}, 15, kFrame);
    EXPECT_TRUE(BattleManager::Instance()->inSea);
    EXPECT_GT(result.battleSeconds, 10) << "no side lost in the time";
    ASSERT_FALSE(missiles.empty()) << "the rocket ship fired";
    int downed = 0;
    for (const auto& d : recorder->damage)
        downed += dynamic_cast<TrackingMissile*>(d.victim.get()) && d.type == DamageType::Real &&
                  std::abs(d.amount - 10) < 1e-6;
    EXPECT_GE(downed, 1) << "a plane hit a missile";
    // Missiles may still be flying when Fight returns, so the pool is checked only after the scene
    // has been left and another second has run.
    BattleManager::Instance()->ExitBattleScene(false, false);
    After(1);
    for (TrackingMissile* m : missiles) EXPECT_TRUE(Pooled(m));
}

}  // namespace ship_aircraft_test

/*
 * Fights short battles in which a G72 carrier launches one helicopter, and checks its climb, its
 * choice of target, its drift when it finds none, its bomb and its reveal at sea. The hooks
 * onPlaced and onFrame are set before Fight runs; the frame hook samples the live helicopter, and
 * the assertions afterwards compare those samples with the recorder's times. The helicopter exists
 * only once the carrier has launched it, so the hooks reach it through Heli and must cope with
 * null. Where a test loops over cases, Again separates the battles.
 */
#include "units/special/ShipHele.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NavalBattle.h"
#include "battle/BattleHelper.h"
#include "battle/FallDownWeapon.h"
#include "units/special/AircraftCarrier.h"

namespace ship_hele_test {

using naval_test::kFrame;
using testsupport::Placement;

class ShipHele : public naval_test::NavalBattle {
protected:
    // G72 launching one helicopter; attack 1e4 gives it 1e3.
    static Placement Carrier(engine::Vector3 at = {0, 0, -10}) { return PlayerAt("G72", at, 1e4, 1000); }
    // Replaces whatever onPlaced held, so it has to come before HideEnemies, which wraps the hook
    // already there.
    void OneHelicopter() {
        onPlaced = [this] { First()->GetProperty<AircraftCarrierProperty>()->airCount = 1; };
    }
    ::ShipHele* Heli() {
        // The casts are unchecked and rely on the tests placing a G72 first. Before the launch
        // shipAirs is empty and the result is null.
        auto* carrier = static_cast<::AircraftCarrier*>(First());
        return carrier->shipAirs.empty() ? nullptr : static_cast<::ShipHele*>(carrier->shipAirs[0].get());
    }
    // Null whenever the machine is in another state, so targetPos may be read only behind a check.
    static ShipHeleAI::TargetState* Choosing(::ShipHele* h) {
        return dynamic_cast<ShipHeleAI::TargetState*>(h->cFSM.CurState());
    }
    // The enemies at those places in their army hidden: on land never revealed, so never chosen.
    void HideEnemies(std::vector<size_t> which) {
        // The former hook is captured by value because onPlaced itself is being overwritten; it
        // runs first. The call to at() throws if an index lies beyond the army.
        onPlaced = [this, which, each = onPlaced] {
            if (each) each();
            for (size_t i : which) Side(BattleCamp::AI).at(i)->isInvisable = true;
        };
    }
};

TEST_F(ShipHele, ClimbsStraightUpFromTheDeckInItsTakeOffTimeThenMarches) {
    OneHelicopter();
    std::vector<engine::Vector3> climb;
    onFrame = [&](double) {
        if (::ShipHele* h = Heli(); h && h->curStateName.ends_with("+TakeOffState"))
            climb.push_back(h->transform()->position());
    };
    Fight({Carrier()}, {TargetAt({0, 0, 40})}, 1, kFrame);
    ::ShipHele* h = Heli();
    ASSERT_NE(h, nullptr);
    // The climb lasts from the switch into take-off to the switch into the march; the slack of one
    // and a half frames allows for switches landing on frames.
    EXPECT_NEAR(recorder->FirstSwitch(h, "+MarchState") - recorder->FirstSwitch(h, "+TakeOffState"), 0.4,
                1.5 * kFrame);
    ASSERT_FALSE(climb.empty());
    EXPECT_LT(climb.front().y, 0.1f) << "from the deck at 0";
    // Comparing with the first sample, not with fixed coordinates, shows a vertical path wherever
    // on the deck the launch takes place.
    for (const engine::Vector3& at : climb) {
        EXPECT_NEAR(at.x, climb.front().x, 1e-4f);
        EXPECT_NEAR(at.z, climb.front().z, 1e-4f);
    }
    EXPECT_NEAR(h->transform()->position().y, 2, 1e-4f);
    int triggers = 0;
    for (const auto& t : recorder->triggers)
        triggers += t.soldier.get() == h && t.time < recorder->FirstSwitch(h, "+MarchState");
    EXPECT_EQ(triggers, 1) << "only the idle at launch: the climb fires none";
}

TEST_F(ShipHele, WithNothingToAttackItDriftsOnceTowardTheMiddleFromFarAndStaysNear) {
    const engine::Vector3 center = FlyLine::kSceneCenter;
    struct Case {
        float away;
        bool drifts;
    };
    for (const Case& c : std::vector<Case>{{25, true}, {8, false}}) {
        SCOPED_TRACE(c.away);
        OneHelicopter();
        HideEnemies({0});
        const engine::Vector3 put{center.x + c.away, 2, center.z};
        bool placed = false;
        engine::Vector3 drift = BattleHelper::INVALID_POINT;
        onFrame = [&, each = onFrame](double t) {
            if (each) each(t);
            ::ShipHele* h = Heli();
            if (!h || !h->curStateName.ends_with("+TargetState")) return;
            // The first frame of choosing moves the helicopter to the case's spot and stops it, so
            // the drift starts from a known place. Later frames keep the last targetPos, which
            // stays INVALID_POINT if no drift was chosen.
            if (!placed) {
                placed = true;
                h->transform()->position(put);
                h->StopMove();
            } else if (ShipHeleAI::TargetState* s = Choosing(h)) {
                drift = s->targetPos;
            }
        };
        Fight({Carrier()}, {TargetAt({0, 0, 40})}, 12, kFrame);
        ::ShipHele* h = Heli();
        ASSERT_TRUE(placed);
        if (c.drifts) {
            ASSERT_LT(engine::Vector3::Distance(drift, center), FlyLine::kDriftReach + 1e-4f);
            // On the line from the middle toward where it was.
            const engine::Vector3 way = (put - center).normalized();
            // With put 25 along x from the middle, way is (1, 0, 0), so a drift point at distance
            // d must lie at center + (d, 0, 0), to within 0.05.
            EXPECT_LT((center + way * engine::Vector3::Distance(drift, center) - drift).magnitude(), 0.05f);
            EXPECT_LT(BattleHelper::DistanceInArea(h->transform()->position(), drift), 2);
        } else {
            EXPECT_LT((drift - BattleHelper::INVALID_POINT).magnitude(), 1e-3f);
            EXPECT_LT(BattleHelper::DistanceInArea(h->transform()->position(), put), 1e-3f);
        }
        Again();
    }
}

TEST_F(ShipHele, AfterACoolDownTheDriftIsRefusedButItsPointIsSet) {
    OneHelicopter();
    HideEnemies({1});
    // The only target it can see dies from the first bomb; the next choice finds nothing, frozen.
    std::vector<engine::Vector3> after;
    engine::Vector3 drift = BattleHelper::INVALID_POINT;
    onFrame = [&](double) {
        ::ShipHele* h = Heli();
        // FirstSwitch is negative for a switch that has not happened, so nothing is sampled before
        // the first cool-down.
        if (!h || recorder->FirstSwitch(h, "+AttackCDState") < 0) return;
        if (ShipHeleAI::TargetState* s = Choosing(h)) {
            drift = s->targetPos;
            after.push_back(h->transform()->position());
        }
    };
    Fight({Carrier({0, 0, -30}), Mine("G42", {0, 0, -40})}, {TargetAt({0, 0, -14}, 10), TargetAt({0, 0, 40})},
          7, kFrame);
    ::ShipHele* h = Heli();
    ASSERT_NE(h, nullptr);
    const double cool = recorder->FirstSwitch(h, "+AttackCDState");
    ASSERT_GT(cool, 0);
    // The third argument starts the search at the cool-down, so the choice made before the attack
    // is not mistaken for this one.
    EXPECT_GT(recorder->FirstSwitch(h, "+TargetState", cool), cool);
    // Enough samples for the comparison of first and last to say something about standing still.
    ASSERT_GE(after.size(), 10u);
    EXPECT_LT(engine::Vector3::Distance(drift, FlyLine::kSceneCenter), FlyLine::kDriftReach + 1e-4f);
    EXPECT_LT((after.back() - after.front()).magnitude(), 1e-4f) << "frozen: the move is refused";
}

TEST_F(ShipHele, ItsBombFallsFromTheBayToTheTargetsPositionAndItsAttackIs44FramesOverTheRate) {
    for (double rate : {1.0, 2.0}) {
        SCOPED_TRACE(rate);
        OneHelicopter();
        struct Bomb {
            double at = -1;
            engine::Vector3 from, to, heli;
            float flyTime = 0;
        } bomb;
        onFrame = [&](double) {
            ::ShipHele* h = Heli();
            if (!h) return;
            // Written during the chase so that the rate is in place before the attack, whose
            // length depends on it.
            if (h->curStateName.ends_with("+ChaseState"))
                h->soldierProperty->AtkSpdModRate = static_cast<float>(rate);
            if (bomb.at >= 0) return;
            // Takes the first bomb together with the helicopter's position in the frame that finds
            // it, since the bay and the flight time are both checked against that position.
            for (const auto& w : recorder->weapons)
                if (auto* b = dynamic_cast<FallDownWeapon*>(w.weapon.get()); b && w.name == "AerialBomb") {
                    bomb = {w.time, b->startPosition, b->endPosition, h->transform()->position(), b->flyTime};
                    break;
                }
        };
        Fight({Carrier()}, {TargetAt({1, 0, 0})}, 6, kFrame);
        ::ShipHele* h = Heli();
        const double attack = recorder->FirstSwitch(h, "+AttackState");
        ASSERT_GT(attack, 0);
        // At rate 1 this is 44 / 30 = 1.467 s and at rate 2 it is 0.733 s; the bomb is due 0.433 s
        // and 0.217 s into the attack.
        ExpectSequenceLength(recorder->FirstSwitch(h, "+AttackCDState", attack) - attack, 44.0 / 30 / rate);
        ASSERT_GE(bomb.at, 0);
        EXPECT_NEAR(bomb.at - attack, 13.0 / 30 / rate, 1.5 * kFrame);
        const engine::Vector3 target = Side(BattleCamp::AI)[0]->transform()->position();
        EXPECT_LT((bomb.to - target).magnitude(), 1e-4f) << "the target's full position";
        EXPECT_LT((bomb.from - (bomb.heli + engine::Vector3(0, -0.3f, 0))).magnitude(), 1e-3f) << "the bay";
        // G72_f: shootSpeed 8.
        EXPECT_NEAR(bomb.flyTime, (bomb.heli - target).magnitude() / 8, 1e-3f);
        Again();
    }
}

TEST_F(ShipHele, AtSeaItRevealsHiddenHostilesAroundItAndPrefersThem) {
    atSea = true;
    OneHelicopter();
    // OneHelicopter has just set the hook, so each can be called without a check.
    onPlaced = [this, each = onPlaced] {
        each();
        Side(BattleCamp::AI)[0]->isInvisable = true;
    };
    bool revealedEarly = false, revealed = false;
    BaseSoldier* chosen = nullptr;
    onFrame = [&](double) {
        BaseSoldier* sub = Side(BattleCamp::AI)[0];
        ::ShipHele* h = Heli();
        // A reveal before the launch cannot be the helicopter's work, so it is kept in a flag of
        // its own; both flags stay set once true.
        if (!h) {
            revealedEarly = revealedEarly || sub->invisableStatus();
            return;
        }
        revealed = revealed || sub->invisableStatus();
        if (!chosen && h->curStateName.ends_with("+ChaseState")) chosen = h->curTarget.get();
    };
    // The hidden one 3.4 from the climbed helicopter, a plain one just as near.
    Fight({Carrier()}, {TargetAt({0, 0, -6}), TargetAt({3, 0, -7})}, 2, kFrame);
    EXPECT_FALSE(revealedEarly);
    EXPECT_TRUE(revealed);
    EXPECT_EQ(chosen, Side(BattleCamp::AI)[0]);
}

}  // namespace ship_hele_test

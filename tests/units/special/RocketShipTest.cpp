/*
 * Checks the rocket ship's timed attack, its choice of targets, its minimum range and its volley
 * skill. Where a test needs hooks, it sets onPlaced and onFrame before Fight, then reads switches,
 * damage and effects from the recorder, mostly relative to the moment the attack began. Tests that
 * fight several rounds end each with Again and set their hooks anew in the next.
 */
#include "units/special/RocketShip.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "NavalBattle.h"
#include "battle/SoldierGroup.h"

namespace rocket_ship_test {

using naval_test::kFrame;
using testsupport::Placement;

// Seconds from the start of an attack: three missiles load at 0.9, the first leaves at 1.1, the
// second at about 1.73, and the attack ends at 3.5.
constexpr double kLoad = 27.0 / 30, kFirst = 33.0 / 30, kSecond = 52.0 / 30, kLength = 3.5;

class RocketShip : public naval_test::NavalBattle {
protected:
    static Placement Ship(double atkSpd = 1) { return Mine("G82", {0, 0, -10}, atkSpd); }
};

TEST_F(RocketShip, LoadsThreeFiresTwoAndScrapsTheThirdOnFixedTimesAtAnyRate) {
    // The same constants are expected at both rates, so a doubled attack rate must not shorten the
    // sequence.
    for (double rate : {1.0, 2.0}) {
        SCOPED_TRACE(rate);
        Fight({Ship(rate)}, {TargetAt({0, 0, 2})}, 6, kFrame);
        BaseSoldier* ship = First();
        const double attack = recorder->FirstSwitch(ship, "+AttackState");
        ASSERT_GE(attack, 0);
        const double cd = recorder->FirstSwitch(ship, "+AttackCDState", attack);
        ExpectSequenceLength(cd - attack, kLength);

        std::vector<double> loaded;
        // Only idle switches before the first launch, 1.1 s into the attack, are kept, so missiles
        // loaded for a later attack don't enter the count of three.
        for (double t : MissileSwitches("+IdleState", attack))
            if (t < attack + kFirst) loaded.push_back(t);
        ASSERT_EQ(loaded.size(), 3u);
        for (double t : loaded) EXPECT_NEAR(t - attack, kLoad, 1.5 * kFrame);
        std::vector<double> fired = MissileSwitches("+TakeOffState", attack);
        ASSERT_GE(fired.size(), 2u);
        EXPECT_NEAR(fired[0] - attack, kFirst, 1.5 * kFrame);
        EXPECT_NEAR(fired[1] - attack, kSecond, 1.5 * kFrame);
        // The fight lasts 6 s, long enough for another attack to begin, so a third launch is
        // allowed as long as it comes after this attack has ended.
        if (fired.size() > 2) {
            EXPECT_GT(fired[2], cd) << "only two leave in one attack";
        }

        // The third dies on its launch point as the attack ends: no blast, its death effect.
        EXPECT_EQ(MissilesScrapped(cd - 2 * kFrame, cd + 2 * kFrame), 1);
        int shown = 0;
        for (const auto& e : recorder->effects)
            shown += e.name == "PlaneDown" && std::abs(e.time - cd) <= 2 * kFrame;
        EXPECT_EQ(shown, 1);
        // This window closes 4 s after the attack began. Two blasts in it match the two missiles
        // fired, and the next check shows that neither came as the third was scrapped.
        EXPECT_EQ(Handed("Blast", attack, attack + kLength + 0.5), 2);
        EXPECT_EQ(Handed("Blast", cd - 2 * kFrame, cd + 2 * kFrame), 0);
        Again();
    }
}

TEST_F(RocketShip, SkipsHiddenAndFlyingHostilesAndIdlesWhenOnlyTheyRemain) {
    struct Case {
        bool withPlain;
        const char* why;
    };
    for (const Case& c : std::vector<Case>{{true, "the plain one far off"}, {false, "idle"}}) {
        SCOPED_TRACE(c.why);
        // From the ship at z -10 these stand 4, about 5.1 and 6 away, while the plain target is 14
        // away, so the ship must pass over three nearer hostiles to choose it.
        std::vector<Placement> theirs = {TargetAt({0, 0, -6}), TargetAt({1, 0, -5}), TargetAt({0, 0, -4})};
        if (c.withPlain) theirs.push_back(TargetAt({0, 0, 4}));
        onPlaced = [&] {
            std::vector<BaseSoldier*> ai = Side(BattleCamp::AI);
            ai[0]->isInvisable = true;
            ai[1]->isInvisable = true;
            ai[2]->inAir = true;
        };
        // Unit 1 is revealed in every frame and unit 0 is left alone here, so being revealed must
        // not make a hidden unit a target either.
        onFrame = [&](double) { Side(BattleCamp::AI)[1]->ISeeYou(); };
        BaseSoldier* chosen = nullptr;
        // The init capture copies the earlier hook before onFrame is overwritten. Calling onFrame
        // by reference from inside would make the new hook call itself without end.
        onFrame = [&, reveal = onFrame](double t) {
            reveal(t);
            if (!chosen && First()->curStateName.ends_with("+ChaseState")) chosen = First()->curTarget.get();
        };
        Fight({Ship()}, theirs, 1.5, kFrame);
        BaseSoldier* ship = First();
        if (c.withPlain) {
            EXPECT_EQ(chosen, Side(BattleCamp::AI).at(3));
        } else {
            EXPECT_EQ(chosen, nullptr);
            // The inner lookup starts the search at the first target state, so an idle state from
            // before the ship looked for a target doesn't count.
            EXPECT_GT(recorder->FirstSwitch(ship, "+IdleState", recorder->FirstSwitch(ship, "+TargetState")),
                      0);
            EXPECT_TRUE(ship->curStateName.ends_with("+IdleState"));
        }
        Again();
    }
}

// The centres are 2.5 apart, which leaves 1.1 once both bodies are taken off, short of the minimum
// of 3.
TEST_F(RocketShip, WaitsWhileItsTargetIsInsideTheMinimumRange) {
    // G82: minAttackDistance 3; the bodies (1 and 0.4) are subtracted.
    Fight({Ship()}, {TargetAt({0, 0, -7.5f})}, 1, kFrame);
    BaseSoldier* ship = First();
    EXPECT_GT(recorder->FirstSwitch(ship, "+TargetState"), 0);
    // FirstSwitch gives a negative time for a state that was not entered, so these two checks say
    // the ship neither chased nor attacked.
    EXPECT_LT(recorder->FirstSwitch(ship, "+ChaseState"), 0);
    EXPECT_LT(recorder->FirstSwitch(ship, "+AttackState"), 0);
    EXPECT_TRUE(ship->curStateName.ends_with("+TargetState"));
}

TEST_F(RocketShip, AnAttackCutShortScrapsWhatIsLoadedAndNothingBeforeTheLoad) {
    struct Case {
        double cutAt;  ///< seconds into the attack when the volley takes over
        int scrapped;
    };
    // A cut at 0.5 s comes before the load at 0.9 s, so there is nothing to scrap. A cut at 1.0 s
    // falls between the load and the first launch at 1.1 s, so all three missiles are lost.
    for (const Case& c : std::vector<Case>{{0.5, 0}, {1.0, 3}}) {
        SCOPED_TRACE(c.cutAt);
        double attack = -1;
        onFrame = [&](double) {
            BaseSoldier* ship = First();
            if (attack < 0) attack = recorder->FirstSwitch(ship, "+AttackState");
            // The order is repeated each frame until the volley state shows up in the recorder,
            // then it stops.
            if (attack >= 0 && engine::Time::time() >= attack + c.cutAt &&
                recorder->FirstSwitch(ship, "+VolleyState") < 0)
                ship->onUseSkill({0, 0, 2});
        };
        Fight({Ship()}, {TargetAt({0, 0, 2})}, 2, kFrame);
        const double volley = recorder->FirstSwitch(First(), "+VolleyState");
        ASSERT_GT(volley, attack);
        EXPECT_EQ(MissilesScrapped(attack, volley + kFrame), c.scrapped);
        EXPECT_TRUE(MissileSwitches("+TakeOffState", attack).empty() ||
                    MissileSwitches("+TakeOffState", attack)[0] > volley)
            << "nothing left the cut attack";
        Again();
    }
}

TEST_F(RocketShip, AVolleySendsBothToOnePointDetachedWhileHomingOnesStayInTheGroup) {
    // Values are copied as a flight begins, because a pooled missile may fly again and its fields
    // would then describe the later flight.
    struct Seen {
        bool isFellow;
        bool underGroup;
        engine::Vector3 aim;
    };
    std::vector<std::pair<TrackingMissile*, Seen>> seen;
    std::map<TrackingMissile*, bool> flyingBefore;
    bool used = false;
    onFrame = [&](double t) {
        // An attack needs 1.1 s before its first launch, so an order just after 0.2 s puts the
        // volley's missiles first in seen.
        if (!used && t > 0.2) {
            used = true;
            First()->onUseSkill({3, 0, 2});
        }
        // Pooled missiles come back: each flight is seen once, as it begins.
        for (TrackingMissile* m : Missiles()) {
            const bool flying = m->curStateName.ends_with("+FlyState");
            // A missile met for the first time gets a false entry from the map, so one already
            // flying then still counts as a new flight.
            bool& was = flyingBefore[m];
            if (flying && !was) {
                const engine::Transform* parent = m->transform()->parent();
                seen.push_back(
                    {m, {m->isFellow, parent && parent->GetComponent<SoldierGroup>(), m->targetPos}});
            }
            was = flying;
        }
    };
    Fight({Ship()}, {TargetAt({0, 0, 2})}, 10, kFrame);
    const double volley = recorder->FirstSwitch(First(), "+VolleyState");
    ASSERT_GT(volley, 0);
    const double cd = recorder->FirstSwitch(First(), "+AttackCDState", volley);
    ASSERT_GE(seen.size(), 4u) << "the volley's two and the next attack's two";
    const Seen& a = seen[0].second;
    const Seen& b = seen[1].second;
    EXPECT_FALSE(a.isFellow);
    EXPECT_FALSE(a.underGroup);
    EXPECT_FALSE(b.underGroup);
    // Both missiles share one scattered point: their aims must agree almost exactly, though that
    // point may lie up to 2 from the one ordered.
    EXPECT_LT((a.aim - b.aim).magnitude(), 1e-5f);
    // G82's volley scatters within 2 of the chosen point.
    EXPECT_LE(BattleHelper::DistanceInArea(a.aim, {3, 0, 2}), 2 + 1e-4f);
    EXPECT_GT(recorder->FirstSwitch(First(), "+AttackState", cd), cd);
    EXPECT_TRUE(seen[2].second.isFellow);
    EXPECT_TRUE(seen[2].second.underGroup);
}

}  // namespace rocket_ship_test

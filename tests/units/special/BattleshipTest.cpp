/*
 * Checks how a battleship picks targets, times its gun and holds fire. Its fights run through the
 * shared siege-line fixture, whose recorder supplies state switches, shells and sounds. Target
 * choice is tested by calling onSelectTarget directly in the middle of a fight, the rest by
 * comparing recorded times. Alert and attack range decide whether the ship can act at all, so
 * tests either place targets to suit them or widen them in onPlaced.
 */
#include "units/special/Battleship.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "units/ground/SiegeLineBattle.h"

namespace battleship_test {

using siegeline_test::kFrame;
using testsupport::Placement;

class Battleship : public siegeline_test::SiegeLineBattle {
protected:
    // This name refers to the placement recipe, not to a live unit; the unit itself is reached
    // through First() once the fight has begun.
    static Placement Ship(double atkSpd = 1) { return Mine("G81", {0, 0, -10}, atkSpd); }
};

TEST_F(Battleship, TakesAVisibleSurfaceHostileInAlertRangeAtRandomElseTheNearest) {
    // G81: AlertDistance 16. From z −10: a hidden one and a flier nearest, three plain ones in
    // range, one farther off.
    std::map<int, int> drawn;
    BaseSoldier* nearest = nullptr;
    onPlaced = [&] {
        std::vector<BaseSoldier*> ai = Side(BattleCamp::AI);
        ai[0]->isInvisable = true;
        ai[0]->ISeeYou();
        ai[1]->inAir = true;
    };
    int frame = 0;
    onFrame = [&](double) {
        std::vector<BaseSoldier*> ai = Side(BattleCamp::AI);
        ++frame;
        if (frame == 2) {
            // Many draws in one frame, so nothing moves between them. Each of the three should get
            // 1000 of 3000; the standard deviation is about 26, so a margin of 120 rarely fails by
            // chance.
            for (int n = 0; n < 3000; ++n) {
                BaseSoldier* s = First()->onSelectTarget();
                for (int i = 0; i < 6; ++i) drawn[i] += s == ai[i];
            }
            // With the three out of range (seen from the next frame), the nearest of the rest.
            for (int i = 2; i < 5; ++i) ai[i]->transform()->position({0, 0, 30.0f + i});
        }
        // Two frames after the move, so the ship has had time to see the new positions.
        if (frame == 4) nearest = First()->onSelectTarget();
    };
    Fight({Ship()},
          {TargetAt({0, 0, -8}), TargetAt({1, 0, -8}), TargetAt({-3, 0, -2}), TargetAt({0, 0, 0}),
           TargetAt({3, 0, 2}), TargetAt({0, 0, 20})},
          0.1, kFrame);
    ASSERT_GE(frame, 4);
    for (int i = 2; i < 5; ++i) EXPECT_NEAR(drawn[i], 1000, 120) << i;
    EXPECT_EQ(drawn[0] + drawn[1] + drawn[5], 0);
    EXPECT_EQ(nearest, Side(BattleCamp::AI).at(5));
}

TEST_F(Battleship, AOneSecondAttackFiresAtAQuarterSecondWhateverTheRateAndOnlyTheCoolDownShortens) {
    for (double rate : {1.0, 2.0}) {
        SCOPED_TRACE(rate);
        // The target 20 ahead of the ship's root, seen and in range from where it stands.
        onPlaced = [this] {
            // The target is 20 away, beyond the template's alert range of 16. Widening both ranges
            // lets the ship fire without moving up, which keeps the shell's flight at exactly 20.
            First()->soldierProperty->AlertDistance = 30;
            First()->soldierProperty->AttackDistance = 25;
        };
        Fight({Ship(rate)}, {TargetAt({0, 0, 10})}, 8, kFrame);
        BaseSoldier* ship = First();
        const double attack = FirstAttack(ship);
        ASSERT_GT(attack, 0);
        const double cd = recorder->FirstSwitch(ship, "+AttackCDState", attack);
        ExpectSequenceLength(cd - attack, 1);
        // The small offset starts the search just after the cool-down begins, so the first attack
        // is not found again.
        const double next = FirstAttack(ship, cd + 1e-6);
        // G81: AttackCD 2.
        EXPECT_NEAR(next - cd, 2 / rate, 2 * kFrame);
        const auto shells = Rounds("NavalShell", attack);
        ASSERT_FALSE(shells.empty());
        // 20 at shootSpeed 10.
        EXPECT_NEAR(shells[0].flyTime, 2, 0.01f) << "less the march's first step";
        EXPECT_NEAR(shells[0].to.z, 10, 1e-3f) << "at the target's root";
        bool sound = false;
        for (const auto& s : recorder->sounds)
            sound = sound || (s.name == "Sound/NavalGun1" && s.track == SoldierGroupType::None &&
                              std::abs(s.time - attack - 0.25) < 1.5 * kFrame);
        EXPECT_TRUE(sound) << "the shot at 0.25 s on the single track";
        Again();
    }
}

TEST_F(Battleship, ATargetInsideTheMinimumRangeIsNeverAttackedAndNoTargetNeverIdles) {
    struct Case {
        bool close;  ///< the only visible hostile inside minAttackDistance; else only a hidden one
    };
    for (const Case& c : std::vector<Case>{{true}, {false}}) {
        SCOPED_TRACE(c.close);
        // Both cases use the same target, 3 away from the ship; hiding it turns "too close" into
        // "nothing to see".
        onPlaced = [&] {
            if (!c.close) Side(BattleCamp::AI)[0]->isInvisable = true;
        };
        // Without an alert the march lasts its 3 s.
        Fight({Ship()}, {TargetAt({0, 0, -7})}, 4, kFrame);
        BaseSoldier* ship = First();
        EXPECT_GT(recorder->FirstSwitch(ship, "+TargetState"), 0);
        EXPECT_LT(FirstAttack(ship), 0);
        // Ending in this state shows that the ship keeps looking for a target instead of settling
        // into idling.
        EXPECT_TRUE(ship->curStateName.ends_with("+TargetState")) << ship->curStateName;
        Again();
    }
}

TEST_F(Battleship, AnAttackCutBeforeItsShotGivesTheShellBack) {
    // The course of the fight and its checks live in the base fixture, so a change there alters
    // this test too.
    KilledIntoItsAttackGivesItsRoundBack("G81", 12);
}

}  // namespace battleship_test

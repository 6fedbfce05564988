/*
 * Checks a bomber's runs: how many bombs fall and when, where they land, where it goes without
 * ground targets and how its raid skill starts a run. Tests steer the battle through onPlaced and
 * onFrame, let Fly run it, then match the recorded weapons against state switches. TrackFirst must
 * be called before Fly, because it gathers the path that AtTime later searches for the bomber's
 * root at a release.
 */
#include "units/special/Bomber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FlierBattle.h"
#include "battle/FallDownWeapon.h"

namespace bomber_test {

using flier_test::kFrame;
using testsupport::Placement;

class Bomber : public flier_test::FlierBattle {};

// The rate is cut to its whole part, not rounded: 1.9 still drops one bomb. At 2.5 two bombs fall,
// at 0.5 s and 1 s into the run.
TEST_F(Bomber, ARunDropsTheWholeBaseRateInBombsEvenlyTheLastAtItsEnd) {
    struct Case {
        float rate;
        int bombs;
    };
    for (const Case& c : std::vector<Case>{{1.9f, 1}, {2.5f, 2}, {3, 3}, {0.5f, 0}}) {
        SCOPED_TRACE(c.rate);
        onPlaced = [&] { First()->soldierProperty->BaseAttackSpeedRate = c.rate; };
        Fly({Mine("F32", {0, 0, -10})}, {TargetAt({0, 0, -6})}, 4);
        BaseSoldier* b = First();
        const double run = recorder->FirstSwitch(b, "+AttackState");
        ASSERT_GT(run, 0);
        const double cool = recorder->FirstSwitch(b, "+AttackCDState", run);
        EXPECT_NEAR(cool - run, 1, 1.5 * kFrame);
        EXPECT_EQ(Handed("AerialBomb", run, cool), c.bombs);
        // Evenly spaced, the last at the run's end (frame sums may put it one frame early).
        std::vector<double> drops;
        // Collects drops from the entire battle, measured from the first run. The 4 s must
        // therefore hold one run only, as bombs of a second would be held against times meant for
        // the first.
        for (const auto& w : recorder->weapons)
            if (w.name == "AerialBomb") drops.push_back(w.time - run);
        for (size_t i = 0; i < drops.size(); ++i)
            EXPECT_NEAR(drops[i], (i + 1) / std::trunc(c.rate), 1.5 * kFrame);
        Again();
    }
}

TEST_F(Bomber, BombsLandWhereTheRootWasAtReleaseOneSecondLater) {
    std::vector<At> track;
    TrackFirst(track);
    Fly({Mine("F32", {0, 0, -10})}, {TargetAt({0, 0, -6}), TargetAt({0, 0, 60})}, 5);
    int bombs = 0;
    for (const auto& w : recorder->weapons) {
        if (w.name != "AerialBomb") continue;
        ++bombs;
        auto* bomb = dynamic_cast<FallDownWeapon*>(w.weapon.get());
        ASSERT_NE(bomb, nullptr);
        const At* at = AtTime(track, w.time);
        ASSERT_NE(at, nullptr);
        // Read after the battle, so the object must still hold the values of its own drop. The
        // landing point is the root at the release, not the place the bomber has flown on to by
        // the time of the blast.
        EXPECT_TRUE(engine::Approximately(bomb->endPosition, at->root, 1e-4f));
        EXPECT_FLOAT_EQ(bomb->startPosition.y, 2.1f);  // the bay under the model
        int blasts = 0;
        for (const auto& b : recorder->weapons)
            blasts += b.name == "BombBlast" && std::abs(b.time - w.time - 1) <= 1.5 * kFrame;
        EXPECT_EQ(blasts, 1) << "a blast 1 s after the release at " << w.time;
    }
    EXPECT_GE(bombs, 2);
    bool hurt = false;
    for (const auto& d : recorder->damage) hurt = hurt || d.type == DamageType::Explosion;
    EXPECT_TRUE(hurt);
}

TEST_F(Bomber, WithoutGroundTargetsItHeadsOnceForAPointNearTheMiddleOnItsSide) {
    struct Case {
        engine::Vector3 from;  ///< world, where it starts choosing
        bool moves;
    };
    const engine::Vector3 centre(0, 0, 10);
    // Distances to the centre are 15, exactly 10 and about 15.3. The middle case sits on the limit
    // of 10 and counts as near enough, so no move is ordered.
    for (const Case& c : std::vector<Case>{{{0, 0, -5}, true}, {{6, 0, 2}, false}, {{3, 0, 25}, true}}) {
        SCOPED_TRACE(c.from.z);
        onPlaced = [&] { EnemiesInAir(); };
        std::vector<engine::Vector3> points;
        bool placed = false;
        onFrame = [&](double) {
            BaseSoldier* b = First();
            if (!placed) {
                placed = true;
                b->transform()->position(c.from);
                // Cancels any move begun from the original place, then enters the choosing state
                // anew. Without this, a point drawn from the old position could end up among the
                // samples.
                b->StopMove();
                b->SwitchState("BomberAI+TargetState");
            }
            // Sampled every frame of the flight, so a point drawn again on the way would show up
            // as a differing entry.
            if (MoverOf(b)->isMoving) points.push_back(MoverOf(b)->targetPos);
        };
        Fly({Mine("F32", {0, 0, -10})}, {TargetAt({0, 0, 60})}, 3);
        BaseSoldier* b = First();
        EXPECT_EQ(b->curTarget.get(), nullptr) << "fliers are no targets";
        if (!c.moves) {
            EXPECT_TRUE(points.empty());
            EXPECT_TRUE(engine::Approximately(b->transform()->position(), c.from));
        } else {
            ASSERT_FALSE(points.empty());
            for (const engine::Vector3& p : points) EXPECT_EQ(p, points.front()) << "drawn once";
            const engine::Vector3 p = points.front();
            EXPECT_LE(engine::Vector3::Distance(p, centre), 10 + 1e-4f);
            // On the line from the middle toward the bomber.
            const engine::Vector3 toward = (c.from - centre).normalized();
            // A product of zero or more puts the point on the bomber's side of the centre. From
            // (0, 0, −5) that leaves z between 0 and 10.
            EXPECT_GE(engine::Vector3::Dot(p - centre, toward), -1e-4f);
            // The direction has length 1, so the size of the cross product is the point's distance
            // from the line.
            EXPECT_NEAR(engine::Vector3::Cross(p - centre, toward).magnitude(), 0, 1e-3f);
        }
        Again();
    }
}

TEST_F(Bomber, APinpointRaidStartsARunWithinReachOfThePointKeepingItsTarget) {
    const engine::Vector3 point(4, 0, -2);
    std::vector<At> track;
    BaseSoldier* chased = nullptr;
    onFrame = [&](double) {
        BaseSoldier* b = First();
        if (!chased && b->curStateName.ends_with("+ChaseState")) {
            // Also serves as the flag that lets the skill be used once. It is stored before the
            // order, so a target changed by the skill would be noticed below.
            chased = b->curTarget.get();
            b->onUseSkill(point);
        }
    };
    TrackFirst(track);
    Fly({Mine("F32", {0, 0, -10})}, {TargetAt({0, 0, 1})}, 6);
    BaseSoldier* b = First();
    ASSERT_NE(chased, nullptr);
    const double raid = recorder->FirstSwitch(b, "+PinpointBombingState");
    ASSERT_GT(raid, 0);
    const double run = recorder->FirstSwitch(b, "+AttackState", raid);
    ASSERT_GT(run, raid);
    const At* at = AtTime(track, run);
    ASSERT_NE(at, nullptr);
    EXPECT_LE(BattleHelper::DistanceInArea(at->root, point), b->soldierProperty->AttackDistance);
    // Together with the upper limit this pins the start to the first moment within reach: a bomber
    // that flew on toward the point before starting its run would be too close.
    EXPECT_GT(BattleHelper::DistanceInArea(at->root, point), b->soldierProperty->AttackDistance - 0.2f);
    EXPECT_EQ(b->curTarget.get(), chased);
    // After the run's cool-down it chases that target again.
    EXPECT_GT(recorder->FirstSwitch(b, "+ChaseState", run), run);
}

}  // namespace bomber_test

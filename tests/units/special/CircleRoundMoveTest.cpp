/*
 * Checks motion on a circle around an anchor against values worked out by hand: how radius and
 * turning speed are set up, how a position is asked for or advanced, and what a start on the
 * anchor gives.
 */
#include "units/special/CircleRoundMove.h"

#include <gtest/gtest.h>

namespace circle_round_move_test {

TEST(CircleRoundMove, AngularSpeedFromTheForwardSpeed) {
    ::CircleRoundMove c;
    // Radius 4 at forward speed 2 turns 2 / 4 = 0.5 rad/s, which is 28.6479 degrees a second.
    c.Init({4, 0, 0}, {0, 0, 0}, 4, 2);
    EXPECT_NEAR(c.roundSpeed(), 28.6479f, 1e-3f);
    ::CircleRoundMove byDistance;
    // With no radius given, the start's distance is taken: sqrt(3² + 4²) = 5.
    byDistance.Init({0, 3, 4}, {0, 0, 0}, 2);
    EXPECT_FLOAT_EQ(byDistance.radius, 5);
    ::CircleRoundMove given;
    given.InitWithAngleSpeed({1, 0, 0}, {0, 0, 0}, 3, 45);
    EXPECT_FLOAT_EQ(given.roundSpeed(), 45);
    EXPECT_FLOAT_EQ(given.radius, 3);
}

TEST(CircleRoundMove, TurnsAboutUpAndFollowsAMovingAnchor) {
    ::CircleRoundMove c;
    c.InitWithAngleSpeed({0, 0, 2}, {0, 0, 0}, 2, 90);
    // A quarter turn about up takes +z to +x in this frame.
    const engine::Vector3 quarter = c.GetRoundPosition({0, 0, 0}, 1);
    EXPECT_NEAR(quarter.x, 2, 1e-5f);
    EXPECT_NEAR(quarter.z, 0, 1e-5f);
    EXPECT_FLOAT_EQ(c.roundAngle, 90);
    // Asking for the position at a given time sets the angle but must not advance the timer that
    // UpdateRoundPosition runs on.
    EXPECT_FLOAT_EQ(c.innerTimer, 0);

    // A start above the anchor keeps its height offset; the radius holds while the anchor moves.
    ::CircleRoundMove m;
    m.Init({3, 4, 0}, {0, 0, 0}, 2);
    const engine::Vector3 velocity(1.5f, 0, -0.5f);
    for (int i = 1; i <= 200; ++i) {
        const engine::Vector3 anchor = velocity * (i * 0.05f);
        const engine::Vector3 p = m.UpdateRoundPosition(anchor, 0.05f);
        ASSERT_NEAR(engine::Vector3::Distance(p, anchor), 5, 1e-4f) << i;
        ASSERT_NEAR(p.y - anchor.y, 4, 1e-4f) << i;
    }
    EXPECT_NEAR(m.innerTimer, 10, 1e-4f);
}

TEST(CircleRoundMove, AStartOnTheAnchorGivesAZeroDirection) {
    ::CircleRoundMove c;
    // An offset of 5e-6 is too short to normalize, so the radius of 4 multiplies a zero direction
    // and the result is the anchor itself.
    c.Init({1, 2, 3.000005f}, {1, 2, 3}, 4, 2);
    EXPECT_EQ(c.startDir, engine::Vector3::zero());
    EXPECT_EQ(c.UpdateRoundPosition({5, 0, 5}, 0.3f), engine::Vector3(5, 0, 5));
}

}  // namespace circle_round_move_test

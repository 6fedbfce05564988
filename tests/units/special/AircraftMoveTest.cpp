/*
 * Drives a flier's movement component one physics step at a time and checks how far it turns, when
 * it stops and what can hold it back. The fixture builds one object that carries stats, soldier
 * and mover, and links them before the first step. A test then sets the pose, calls Move with a
 * world point and steps until isMoving drops or a step limit ends the loop. Position and heading
 * are read between steps, so a limit can be checked on each one.
 */
#include "units/special/AircraftMove.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/BaseSoldier.h"
#include "battle/SoldierProperty.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace aircraft_move_test {

constexpr float kStep = 0.02f;

// The fixture bears the name of the component under test and hides it in here, so the component
// has to be written ::AircraftMove.
class AircraftMove : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Time::fixedDeltaTime(kStep);
        engine::GameObject* go = engine::GameObject::Create("Flier");
        stats = go->AddComponent<SoldierProperty>();
        stats->Speed = 2;
        soldier = go->AddComponent<BaseSoldier>();
        mover = go->AddComponent<::AircraftMove>();
        mover->InitMove(soldier);
        soldier->soldierMove = mover;
        go->transform()->position({0, 3, 0});
        Step();  // started, so each later frame is one physics step
    }
    // One frame of exactly one physics step.
    void Step() { Frames(1, kStep); }
    engine::Transform* t() { return soldier->transform(); }
    // Degrees of the heading on the ground plane, clockwise from +z seen from above.
    float Heading() {
        // With x as the first argument, +z reads 0 and +x reads 90. The result jumps between 180
        // and −180 straight behind, which callers must allow for when they subtract two headings.
        const engine::Vector3 f = t()->forward();
        return std::atan2(f.x, f.z) * engine::kRad2Deg;
    }

    SoldierProperty* stats = nullptr;
    ::BaseSoldier* soldier = nullptr;
    ::AircraftMove* mover = nullptr;
};

TEST_F(AircraftMove, TurnsAtMostItsLimitEachStepTowardEitherSideAndStaysLevel) {
    struct Case {
        float degrees;  ///< the target's bearing, clockwise from the heading (+z)
        float sign;     ///< the first step's turn
    };
    // Straight behind turns about (0, -1, 0): toward −x, counter-clockwise.
    const std::vector<Case> cases = {{30, 1}, {-30, -1}, {179, 1}, {-179, -1}, {180, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        t()->position({0, 3, 0});
        t()->rotation(engine::Quaternion::identity());
        const float r = c.degrees * engine::kDeg2Rad;
        // The point is 6 away over the ground at height 1 while the flier holds height 3, so the
        // 3D distance cannot fall below 2 wherever it flies.
        const engine::Vector3 target(6 * std::sin(r), 1, 6 * std::cos(r));
        mover->Move(target);
        float before = Heading();
        bool first = true;
        int steps = 0;
        while (mover->isMoving && steps < 600) {
            Step();
            ++steps;
            float turned = Heading() - before;
            // Undoes the jump at ±180: going from 179 to −177.4 gives −356.4, and adding 360
            // leaves the real turn of 3.6.
            if (turned > 180) turned -= 360;
            if (turned < -180) turned += 360;
            ASSERT_LE(std::fabs(turned), 180 * kStep + 1e-3f) << "step " << steps;
            if (first) {
                // At 180 degrees a second a 0.02 s step turns 3.6 degrees. The smallest bearing
                // here is 30, so the first step uses the full limit in each case.
                EXPECT_NEAR(turned, c.sign * 180 * kStep, 1e-3f);
            }
            first = false;
            before = Heading();
            ASSERT_FLOAT_EQ(t()->position().y, 3);
            ASSERT_NEAR(t()->forward().y, 0, 1e-6f);
        }
        // 1 below the flier: the 3D test ends the flight within 0.1 of the point only if the
        // heights agree, so it never arrives and keeps circling.
        EXPECT_EQ(steps, 600);
        mover->Stop();
    }
}

TEST_F(AircraftMove, ArrivesWithinATenthInThreeDimensionsAndStillMovesThatStep) {
    for (float bearing : {0.0f, 90.0f, -120.0f}) {
        SCOPED_TRACE(bearing);
        t()->position({0, 3, 0});
        t()->rotation(engine::Quaternion::identity());
        const float r = bearing * engine::kDeg2Rad;
        const engine::Vector3 target(4 * std::sin(r), 3, 4 * std::cos(r));
        mover->Move(target);
        int steps = 0;
        engine::Vector3 last = t()->position();
        while (mover->isMoving && steps < 2000) {
            // Taken before the step, so after the loop it holds the place from which arrival was
            // detected, not the place reached by the final move.
            last = t()->position();
            Step();
            ++steps;
        }
        ASSERT_LT(steps, 2000);
        EXPECT_LE((last - target).sqrMagnitude(), ::AircraftMove::kArrival2);
        EXPECT_NEAR(engine::Vector3::Distance(last, t()->position()), 2 * kStep, 1e-4f);
        const engine::Vector3 stopped = t()->position();
        // One more step shows that the extra 0.04 of the arriving step is not repeated.
        Step();
        EXPECT_EQ(t()->position(), stopped);
    }
}

TEST_F(AircraftMove, SpeedFollowsTheRateAndEnableKeepsThePoint) {
    stats->MoveSpeedRate(1.5f);
    // The 100 does not last: the next step flies at Speed 2 × rate 1.5 = 3, which moves it 0.06.
    mover->SetSpeed(100);
    mover->Move({0, 3, 50});
    Step();
    EXPECT_FLOAT_EQ(mover->speed, 3);
    EXPECT_NEAR(t()->position().z, 3 * kStep, 1e-5f);

    soldier->FreezeMove(true);
    mover->Move({0, 3, -50});  // refused while it cannot move
    Step();
    EXPECT_NEAR(t()->position().z, 3 * kStep, 1e-5f);
    soldier->FreezeMove(false);
    // No new Move is given after the thaw. The flight resumes toward z 50, so the refused call
    // neither replaced the point nor cleared the order.
    Step();
    EXPECT_NEAR(t()->position().z, 6 * kStep, 1e-5f);
    EXPECT_EQ(mover->targetPos, engine::Vector3(0, 3, 50));

    mover->SetAngleSpeed(10);
    EXPECT_FLOAT_EQ(mover->AngleSpeed, 10);
    mover->ResetAngleSpeed();
    EXPECT_FLOAT_EQ(mover->AngleSpeed, 180);
}

TEST_F(AircraftMove, WithoutAHostNothingMoves) {
    mover->hostSoldier = nullptr;
    mover->Move({0, 3, 5});
    Step();
    EXPECT_EQ(t()->position(), engine::Vector3(0, 3, 0));
}

}  // namespace aircraft_move_test

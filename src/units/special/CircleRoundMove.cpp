/*
 * Yields points on a circle from a start direction, a radius and an angular speed. Both Init
 * overloads and InitWithAngleSpeed go through Start and then set the speed, so one of them must
 * run before a position is asked for.
 */
#include "units/special/CircleRoundMove.h"

namespace {
constexpr float kCircleTwoPi = 6.2831855f;
}

void CircleRoundMove::Start(engine::Vector3 selfPos, engine::Vector3 anchorPos, float r) {
    const engine::Vector3 d = selfPos - anchorPos;
    const float length = d.magnitude();
    startDir = length > 0.00001f ? d / length : engine::Vector3::zero();
    radius = r;
    roundAngle = 0;
    innerTimer = 0;
}

void CircleRoundMove::Init(engine::Vector3 selfPos, engine::Vector3 anchorPos, float forwardSpeed) {
    Init(selfPos, anchorPos, engine::Vector3::Distance(selfPos, anchorPos), forwardSpeed);
}

void CircleRoundMove::Init(engine::Vector3 selfPos, engine::Vector3 anchorPos, float r, float forwardSpeed) {
    Start(selfPos, anchorPos, r);
    // 360 degrees over the time of one turn: radius 2 at speed 6.2831855 takes 2 s, so 180 degrees
    // a second.
    roundSpeed_ = 360 / (radius * kCircleTwoPi / forwardSpeed);
}

void CircleRoundMove::InitWithAngleSpeed(engine::Vector3 selfPos, engine::Vector3 anchorPos, float r,
                                         float angleSpeed) {
    Start(selfPos, anchorPos, r);
    roundSpeed_ = angleSpeed;
}

engine::Vector3 CircleRoundMove::GetRoundPosition(engine::Vector3 anchorPos, float timer) {
    roundAngle = roundSpeed_ * timer;
    // Turning about the up axis leaves startDir's vertical part alone; a zero startDir gives the
    // anchor itself.
    return anchorPos + engine::Quaternion::AngleAxis(roundAngle, engine::Vector3::up()) * startDir * radius;
}

engine::Vector3 CircleRoundMove::UpdateRoundPosition(engine::Vector3 anchorPos, float timeHeap) {
    innerTimer += timeHeap;
    return GetRoundPosition(anchorPos, innerTimer);
}

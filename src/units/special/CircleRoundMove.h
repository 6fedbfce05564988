// Points on a circle about a moving anchor at a fixed angular speed: attacking fliers fly
// through them to circle their target. The anchor comes in at every call, so the circle follows
// it and keeps its height offset.
#pragma once

#include "engine/core/Math.h"

class CircleRoundMove {
public:
    float roundAngle = 0;      ///< degrees of the last point
    engine::Vector3 startDir;  ///< anchor to unit at the start; zero when they were closer than 0.00001
    float radius = 0;
    float innerTimer = 0;  ///< seconds since the start, advanced by UpdateRoundPosition

    float roundSpeed() const { return roundSpeed_; }  ///< degrees a second
    void roundSpeed(float degrees) { roundSpeed_ = degrees; }

    // Radius from the 3D distance of the two points.
    void Init(engine::Vector3 selfPos, engine::Vector3 anchorPos, float forwardSpeed);
    // One turn in the time the circumference takes at forwardSpeed.
    void Init(engine::Vector3 selfPos, engine::Vector3 anchorPos, float radius, float forwardSpeed);
    void InitWithAngleSpeed(engine::Vector3 selfPos, engine::Vector3 anchorPos, float radius,
                            float angleSpeed);
    // The point `timer` seconds after the start; innerTimer stays.
    engine::Vector3 GetRoundPosition(engine::Vector3 anchorPos, float timer);
    engine::Vector3 UpdateRoundPosition(engine::Vector3 anchorPos, float timeHeap);

private:
    void Start(engine::Vector3 selfPos, engine::Vector3 anchorPos, float radius);

    float roundSpeed_ = 0;
};

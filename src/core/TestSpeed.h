// A developer's component that throws its object from pointA to pointB in `time` seconds along
// a parabola under the vertical acceleration g, on the fixed step.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

class TestSpeed : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "TestSpeed";

    float time = 3;  ///< seconds of flight
    engine::Vector3 pointA;
    engine::Vector3 pointB;
    float g = -10;  ///< vertical acceleration, units/s²
    engine::Vector3 speed;
    engine::Vector3 Gravity;  ///< the fall speed gathered so far
    float dTime = 0;          ///< seconds of flight so far

    void Start() override;
    void FixedUpdate() override;

    ENGINE_COMPONENT_FIELDS(TestSpeed, engine::MonoBehaviour, time, pointA, pointB, g, speed, Gravity, dTime)
};

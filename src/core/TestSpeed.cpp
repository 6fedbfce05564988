/*
 * Start places the object and works out its launch velocity; FixedUpdate then moves it by that
 * velocity plus the gathered fall speed.
 */
#include "core/TestSpeed.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void TestSpeed::Start() {
    transform()->position(pointA);
    Gravity = engine::Vector3(0, 0, 0);
    // Solves B = A + v·t + g·t²/2 for v, so time must not be 0. At equal heights, g -10 and time 3
    // give y 15.
    speed = engine::Vector3((pointB.x - pointA.x) / time, (pointB.y - pointA.y) / time - g * time / 2,
                            (pointB.z - pointA.z) / time);
}

void TestSpeed::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    dTime += dt;
    Gravity.y = g * dTime;
    engine::Transform* t = transform();
    t->position(t->position() + speed * dt + Gravity * dt);
}

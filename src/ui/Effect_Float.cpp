/*
 * Moves the object a little per frame and reverses once its local y has left the allowed band.
 */
#include "ui/Effect_Float.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Effect_Float::Awake() {
    moveDir = 1;
    initY = transform()->localPosition().y;
}

void Effect_Float::Update() {
    engine::Transform* t = transform();
    float step = speed * engine::Time::deltaTime() * (moveDir == 1 ? 1.0f : -1.0f);
    engine::Vector3 up = t->localRotation() * engine::Vector3{0, 1, 0};
    engine::Vector3 p = t->localPosition();
    t->localPosition({p.x + up.x * step, p.y + up.y * step, p.z + up.z * step});
    float dy = t->localPosition().y - initY;
    // The direction is set, not toggled, so staying past the limit for several frames cannot make
    // it jitter.
    if (dy > heightDifference) moveDir = 2;
    if (dy < -heightDifference) moveDir = 1;
}

/*
 * Computes straight flights for projectiles and clears their trails. Launch sets isFly, but Step
 * neither tests nor clears it, so the caller must stop on a true result.
 */
#include "battle/FiredWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/TrailRenderer.h"
#include "engine/core/Transform.h"

void LinearFlight::Launch(engine::Vector3 start, engine::Vector3 target, float t) {
    startPos = start;
    targetPos = target;
    flyTime = t;
    flyTimer = 0;
    disFlyTimer = 0;
    isFly = true;
}

engine::Vector3 LinearFlight::At(float timer) const {
    // Testing flyTime first avoids a division by zero, and returning targetPos itself makes the
    // landing exact.
    if (flyTime <= 0 || timer >= flyTime) return targetPos;
    return startPos + (targetPos - startPos) * (timer / flyTime);
}

bool LinearFlight::Step(engine::Transform* transform, float dt) {
    flyTimer += dt;
    disFlyTimer = flyTimer;
    transform->position(At(flyTimer));
    return flyTimer >= flyTime;
}

void FiredWeapon::ClearTrails(engine::GameObject* root) {
    if (!root) return;
    root->ForEachComponentInChildren<engine::TrailRenderer>(
        true, [](engine::TrailRenderer* trail) { trail->Clear(); });
}

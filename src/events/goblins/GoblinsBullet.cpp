/*
 * Moves bullets along a timed path and ends them by the clock, not by collision. Fire sets the
 * path and starts the timer; each FixedUpdate calls Advance first and moves only if it returns
 * true. When time runs out, Advance plays the hit effect and destroys the bullet's object.
 */
#include "events/goblins/GoblinsBullet.h"

#include <algorithm>

#include "boot/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void GoblinsBullet::OnFlyEnd() {
    if (!endShowEffect || hitEffect.empty()) return;
    engine::GameObject* effect =
        AssetsManager::Instance()->ApplyEffect("Prefabs/" + hitEffect, effectDuration, true);
    if (!effect) return;
    effect->transform()->position(transform()->position());
    if (syncEffectToward)
        effect->transform()->rotation(engine::Quaternion::LookRotation(transform()->forward()));
    // Shown only after it has been placed and turned, so it does not appear elsewhere first.
    effect->SetActive(true);
}

bool GoblinsBullet::Advance(float step) {
    flyTimer += step;
    disFlyTimer = flyTimer;
    if (flyTimer < flyTime) return true;
    // Must come before the destruction, since the effect takes its position and direction from
    // this transform.
    OnFlyEnd();
    isFly = false;
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
    return false;
}

void GParabolaBullet::Fire(engine::Vector3 startPosition, engine::Vector3 targetPostion, float time) {
    transform()->position(startPosition);
    flyTime = time;
    const engine::Vector3 d = targetPostion - startPosition;
    const float t = time > 0 ? time : 1;
    // Solves d.y = v * t + g * t^2 / 2 for the launch speed. With g = -10, t = 2 and level ground,
    // v is 10, and gravity brings it to -10 by landing.
    speed = {d.x / t, d.y / t - 0.5f * g * t, d.z / t};
    Gravity = {};
    flyTimer = 0;
    isFly = true;
}

void GParabolaBullet::FixedUpdate() {
    if (!isFly) return;
    const float step = engine::Time::fixedDeltaTime();
    if (!Advance(step)) return;
    Gravity.y = g * flyTimer;
    const engine::Vector3 move = (speed + Gravity) * step;
    const engine::Vector3 next = transform()->position() + move;
    // A zero move has no direction to look along, so the rotation is kept.
    if (move.magnitude() > 0) transform()->rotation(engine::Quaternion::LookRotation(move));
    transform()->position(next);
}

void GStraightBullet::Fire(engine::Vector3 startPosition, engine::Vector3 targetPostion, float time) {
    start = startPosition;
    end = {targetPostion.x, startPosition.y, targetPostion.z};
    flyTime = time;
    transform()->position(start);
    if ((end - start).magnitude() > 0) transform()->rotation(engine::Quaternion::LookRotation(end - start));
    flyTimer = 0;
    isFly = true;
}

void GStraightBullet::FixedUpdate() {
    if (!isFly) return;
    if (!Advance(engine::Time::fixedDeltaTime())) return;
    const float k = flyTime > 0 ? std::clamp(flyTimer / flyTime, 0.0f, 1.0f) : 1.0f;
    // Interpolating from the fixed start avoids the rounding drift of summed steps.
    transform()->position(start + (end - start) * k);
}

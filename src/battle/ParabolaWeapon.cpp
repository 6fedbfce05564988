/*
 * Flies a projectile along a parabola solved in advance. Fire computes the start speed, each
 * FixedUpdate moves it one step, and the last step runs OnFlyEnd before the projectile returns to
 * its pool. CannonballWeapon extends that end with its blast and can bring it forward on contact.
 */
#include "battle/ParabolaWeapon.h"

#include <exception>

#include "battle/BaseSoldier.h"
#include "engine/base/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void BallisticFlight::Launch(engine::Vector3 start, engine::Vector3 target, float t) {
    flyTime = t;
    flyTimer = 0;
    disFlyTimer = 0;
    Gravity = engine::Vector3(0, 0, 0);
    isFly = true;
    // Solves distance = v * t + g * t * t / 2 for v, so t must not be zero. With t = 2, g = -10
    // and a level target, y starts at 10 and has fallen to -10 on landing.
    speed = engine::Vector3((target.x - start.x) / t, (target.y - start.y) / t - g * t / 2,
                            (target.z - start.z) / t);
}

bool BallisticFlight::Step(engine::Transform* transform, float dt) {
    flyTimer += dt;
    disFlyTimer = flyTimer;
    // The ending step returns before moving, so the projectile stays where the step before left it
    // and is not snapped to the target.
    if (flyTimer >= flyTime) return true;
    Gravity.y = flyTimer * g;  // set, not summed: speed + Gravity is the speed at this time
    const engine::Vector3 move = (speed + Gravity) * dt;
    if (move.sqrMagnitude() > 1e-12f) transform->rotation(engine::Quaternion::LookRotation(move));
    transform->position(transform->position() + move);
    return false;
}

void ParabolaWeapon::Fire(SoldierGroupType groupType, engine::Vector3 startPosition,
                          engine::Vector3 targetPostion, float flyTime) {
    hostGroupType = groupType;
    transform()->position(startPosition);
    flight.g = g;
    flight.Launch(startPosition, targetPostion, flyTime);
}

void ParabolaWeapon::Reset() {
    FiredWeapon::Reset();
    flight.isFly = false;
    flight.flyTimer = 0;
    flight.disFlyTimer = 0;
    // The largest int serves as no limit on hits.
    damageCount = OpenAOE ? 2147483647 : 1;
}

void ParabolaWeapon::FixedUpdate() {
    if (!flight.isFly) return;
    if (flight.Step(transform(), engine::Time::deltaTime())) EndFlight();
}

void ParabolaWeapon::EndFlight() {
    try {
        OnFlyEnd();
    } catch (const std::exception& e) {
        // The projectile still goes back to its pool.
        engine::Debug::LogWarning(std::string("flight end: ") + e.what());
    }
    flight.isFly = false;
    BackToPool();
}

void ParabolaWeapon::OnFlyEnd() {
    if (endShowEffect) ShowEffectAt(transform()->position());
}

void CannonballWeapon::OnTriggerEnter(engine::Collider* other) {
    if (!TriggerExpose || !flight.isFly) return;
    // AheadEnd only advances the timer, so several touches before the next step still give one
    // blast.
    if (HostileOf(other)) AheadEnd();
}

void CannonballWeapon::OnFlyEnd() {
    ParabolaWeapon::OnFlyEnd();
    SpawnExplosion(explosionWeapon, ExSyncToward);
}

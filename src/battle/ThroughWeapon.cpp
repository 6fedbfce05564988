/*
 * Carries a bolt along a set direction until its hits or its flight time run out, and adds pushes
 * and the dead state to the base hit handling when FloatDead is on.
 */
#include "battle/ThroughWeapon.h"

#include "battle/BaseSoldier.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ThroughWeapon::Fire(SoldierGroupType groupType, engine::Vector3 dir, float speed, float time) {
    hostGroupType = groupType;
    flyDir = dir;
    flySpeed = speed;
    flyTime = time;
    flyTimer = 0;
    isFly = true;
    if (dir.sqrMagnitude() > 1e-12f) transform()->rotation(engine::Quaternion::LookRotation(dir));
}

void ThroughWeapon::Reset() {
    FiredWeapon::Reset();
    flyTimer = 0;
    isFly = false;
}

void ThroughWeapon::FixedUpdate() {
    if (!isFly) return;
    if (damageCounter >= damageCount) {
        EndFlight();
        return;
    }
    const float dt = engine::Time::deltaTime();
    flyTimer += dt;
    if (flyTimer >= flyTime) {
        EndFlight();
        return;
    }
    // flyDir is not normalized here, so its length scales the speed: a direction of length 2 at
    // flySpeed 5 covers 10 units per second.
    transform()->position(transform()->position() + flyDir * flySpeed * dt);
}

void ThroughWeapon::EndFlight() {
    isFly = false;
    BackToPool();
}

void ThroughWeapon::OnTriggerEnter(engine::Collider* other) {
    // Runs first, so a soldier killed by this hit already counts as dead in the test below.
    FiredWeapon::OnTriggerEnter(other);
    if (!InBattle() || !FloatDead) return;
    BaseSoldier* soldier = HostileOf(other);
    if (!soldier) return;
    const engine::Vector3 forward = transform()->forward();
    if (isHitPush) soldier->PushPosition(forward, pushDistance, pushTime);
    if (!soldier->isDead()) return;
    soldier->LookAt(forward * -1.0f);
    SwitchToDeadState(soldier);
}

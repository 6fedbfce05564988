/*
 * Moves a strike from start to target in fixed steps, then spawns its blast and returns to the
 * pool. Reset clears isFly, so it has to come before Fire, not after.
 */
#include "battle/FallDownWeapon.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void FallDownWeapon::Fire(SoldierGroupType groupType, engine::Vector3 start, engine::Vector3 target,
                          float time) {
    hostGroupType = groupType;
    startPosition = start;
    endPosition = target;
    flyDir = target - start;
    flyDistance = flyDir.magnitude();
    flyTime = time;
    flyTimer = 0;
    disFlyTimer = 0;
    isFly = true;
    transform()->position(start);
    gameObject()->SetActive(true);
}

void FallDownWeapon::Reset() {
    FiredWeapon::Reset();
    isFly = false;
    flyTimer = 0;
    disFlyTimer = 0;
    damageCount = 2147483647;
}

void FallDownWeapon::FixedUpdate() {
    if (!isFly) return;
    flyTimer += engine::Time::deltaTime();
    disFlyTimer = flyTimer;
    // A flight time of 0 lands on the first step. Otherwise, falling from height 10 to 0 in 2 s,
    // the share after 0.5 s is 0.25 and the height 7.5.
    const float share = flyTime > 0 ? std::min(flyTimer / flyTime, 1.0f) : 1.0f;
    transform()->position(startPosition + flyDir * share);
    if (flyTimer < flyTime) return;
    isFly = false;
    OnFlyEnd();
}

void FallDownWeapon::OnFlyEnd() {
    SpawnExplosion(explosionWeapon, true);
    BackToPool();
}

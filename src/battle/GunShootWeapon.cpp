/*
 * Runs one shot from launch to pool: Fire starts the flight, FixedUpdate advances it until Step
 * reports the end, and the following physics step hands the object back.
 */
#include "battle/GunShootWeapon.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void GunShootWeapon::Fire(SoldierGroupType groupType, engine::Vector3 start, engine::Vector3 target,
                          float time) {
    hostGroupType = groupType;
    ClearTrails(weaponModel.get());
    transform()->position(start);
    flight.Launch(start, target, time);
}

void GunShootWeapon::Reset() {
    FiredWeapon::Reset();
    dispose = false;
    flight.isFly = false;
    flight.flyTimer = 0;
}

void GunShootWeapon::FixedUpdate() {
    if (dispose) {
        // Cleared before the hand-back, so one arrival returns the object once.
        dispose = false;
        BackToPool();
        return;
    }
    if (!flight.isFly) return;
    if (!flight.Step(transform(), engine::Time::deltaTime())) return;
    flight.isFly = false;
    dispose = true;
}

// A bullet: moves on the straight line from start to target over its flight time, hitting the
// first enemy it touches; at the target it is given back on the next physics step.
#pragma once

#include "battle/FiredWeapon.h"

class GunShootWeapon : public FiredWeapon {
public:
    static constexpr const char* kTypeName = "GunShootWeapon";

    bool dispose = false;  ///< back to the pool on the next physics step
    LinearFlight flight;

    using FiredWeapon::Fire;
    void Fire(SoldierGroupType groupType, engine::Vector3 startPosition, engine::Vector3 targetPostion,
              float flyTime) override;
    void Reset() override;
    void FixedUpdate() override;

    ENGINE_COMPONENT(GunShootWeapon, FiredWeapon)
};

// A rocket: flies straight from start to target over its flight time and ends at the first enemy
// it touches, or, homing, chases its target soldier at followSpeed (on to the last point once the
// target is dead). Either way it leaves a blast where it ends.
#pragma once

#include <string>

#include "battle/FiredWeapon.h"
#include "engine/core/TrailRenderer.h"

class BaseSoldier;

class StraightWeapon : public FiredWeapon {
public:
    static constexpr const char* kTypeName = "StraightWeapon";

    std::string explosionWeapon;  ///< the blast's template name
    LinearFlight flight;
    engine::Ref<BaseSoldier> target;  ///< homing only
    float followSpeed = 0;            ///< homing speed, units per second
    bool isFellow = false;            ///< homing mode
    engine::Ref<engine::TrailRenderer> trail;

    using FiredWeapon::Fire;
    void Fire(SoldierGroupType groupType, engine::Vector3 startPosition, engine::Vector3 targetPostion,
              float flyTime) override;
    // The homing launch.
    void Fire(SoldierGroupType groupType, engine::Vector3 startPosition, BaseSoldier* targetSoldier,
              float flySpeed);
    void Reset() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

    ENGINE_COMPONENT_FIELDS(StraightWeapon, FiredWeapon, explosionWeapon, trail)

private:
    void HomingStep(float dt);
    void EndFlight();
};

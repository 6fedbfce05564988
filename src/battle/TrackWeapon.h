// A tracking missile: turns toward its target's model every physics step and flies forward at
// `speed`; it hits that or another enemy once and is given back, and goes back without damage as
// soon as its target is dead.
#pragma once

#include "battle/FiredWeapon.h"

class BaseSoldier;

class TrackWeapon : public FiredWeapon {
public:
    static constexpr const char* kTypeName = "TrackWeapon";

    bool isFly = false;
    float speed = 0;  ///< units per second
    engine::Ref<BaseSoldier> targetEnemy;
    engine::Ref<engine::GameObject> Renderer;  ///< carries the trail

    using FiredWeapon::Fire;
    // Placed at the start; the flight time is not used.
    void Fire(SoldierGroupType groupType, engine::Vector3 startPosition, BaseSoldier* target, float flyTime);
    void Reset() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

    ENGINE_COMPONENT_FIELDS(TrackWeapon, FiredWeapon, speed, Renderer)

private:
    void EndFlight();
};

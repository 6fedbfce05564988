// A piercing bolt: flies along a direction at a speed for its flight time, hits up to damageCount
// enemies on the way and ends as soon as its hits are used up; with FloatDead it knocks back what
// it hits and knocks up what it kills.
#pragma once

#include "battle/FiredWeapon.h"

class ThroughWeapon : public FiredWeapon {
public:
    static constexpr const char* kTypeName = "ThroughWeapon";

    float flyTime = 0;
    bool isFly = false;
    float flyTimer = 0;
    engine::Vector3 flyDir;
    float flySpeed = 0;
    bool FloatDead = false;  ///< knock-back and knock-up on hit
    bool isHitPush = false;
    float pushDistance = 1;
    float pushTime = 0.5f;  ///< seconds of game time

    using FiredWeapon::Fire;
    void Fire(SoldierGroupType groupType, engine::Vector3 dir, float flySpeed, float flyTime) override;
    void Reset() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

    ENGINE_COMPONENT_FIELDS(ThroughWeapon, FiredWeapon, FloatDead, isHitPush, pushDistance, pushTime)

private:
    void EndFlight();
};

// A beam carried by its unit: once fired its capsule grows forward from the weapon at 12.5 ×
// attackSpeed units per second of game time until fireDuration has passed, then keeps its length.
#pragma once

#include "battle/HostWeapon.h"
#include "engine/core/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"

class ElectricWeapon : public HostWeapon {
public:
    static constexpr const char* kTypeName = "ElectricWeapon";
    static constexpr float kGrowth = 12.5f;  ///< units per second at attackSpeed 1

    bool OpenAoe = false;  ///< hits every soldier the beam touches
    engine::Ref<engine::CapsuleCollider> Collider;
    engine::Ref<engine::ParticleSystem> attackSystem;
    float fireDuration = 0;  ///< seconds the beam grows
    float fireTime = 0;
    float attackSpeed = 1;  ///< the owner's attack speed

    void Reset() override;
    // Starts a beam that grows for `duration` seconds.
    void setFireDuration(float duration);
    void Update() override;

    ENGINE_COMPONENT_FIELDS(ElectricWeapon, HostWeapon, OpenAoe, Collider, attackSystem, attackSpeed)
};

// A blast: takes victims during its first colliderTime seconds, once each, and is gone at
// lifeTime. An Explosion kill turns its victim by deadDir and picks the death state.
#pragma once

#include "battle/DepartWeapon.h"

enum class DeadDir { ToCenter = 0, ToForward = 1 };

class ExplosionWeapon : public DepartWeapon {
public:
    static constexpr const char* kTypeName = "ExplosionWeapon";

    float lifeTime = 2;
    float colliderTime = 0.5f;  ///< seconds it takes new victims
    bool cameraShake = true;
    DeadDir deadDir = DeadDir::ToCenter;
    bool openAOE = true;
    float timer = 0;

    void Reset() override;
    void OnEnable() override;
    void Update() override { FrameStep(); }
    void OnTriggerEnter(engine::Collider* other) override;
    // The frame's step: the timer on the scaled delta, the collider off from colliderTime, back to
    // the pool at lifeTime.
    virtual void FrameStep();

    ENGINE_COMPONENT_FIELDS(ExplosionWeapon, DepartWeapon, lifeTime, colliderTime, cameraShake, deadDir,
                            openAOE)
};

// A burning area: damages each soldier on entry and every damageHeap seconds while it stays.
class DotWeapon : public ExplosionWeapon {
public:
    static constexpr const char* kTypeName = "DotWeapon";

    float damageHeap = 1;  ///< seconds between pulses
    float damageTimer = 0;
    bool damageAllCamp = false;
    std::vector<engine::Ref<BaseSoldier>> damageTargets;  ///< the soldiers inside

    void Reset() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void FrameStep() override;
    // One pulse on one soldier.
    void DamageOnce(BaseSoldier* soldier);

    ENGINE_COMPONENT_FIELDS(DotWeapon, ExplosionWeapon, damageHeap, damageAllCamp)
};

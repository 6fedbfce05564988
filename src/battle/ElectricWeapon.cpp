/*
 * Grows a beam's capsule collider with the time since firing; setFireDuration restarts that time
 * and Update resizes the capsule from it.
 */
#include "battle/ElectricWeapon.h"

#include "engine/core/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"

void ElectricWeapon::Reset() {
    HostWeapon::Reset();
    fireTime = 0;
    // The largest int stands in for no hit limit.
    damageCount = OpenAoe ? 2147483647 : 1;
    if (engine::ParticleSystem* p = attackSystem.get()) p->main().startLifetime = 0;
}

void ElectricWeapon::setFireDuration(float duration) {
    fireTime = 0;
    fireDuration = duration;
    if (engine::ParticleSystem* p = attackSystem.get()) {
        p->Play();
        p->main().startLifetime = duration;
    }
}

void ElectricWeapon::Update() {
    if (fireDuration >= fireTime) fireTime += engine::Time::deltaTime();
    engine::CapsuleCollider* capsule = Collider.get();
    if (!capsule) return;
    const float length = attackSpeed * fireTime * kGrowth;
    // Centring at half the length keeps the rear end at the weapon: 0.4 s at attackSpeed 1 gives
    // length 5, centre 2.5.
    capsule->center(engine::Vector3(0, 0, length * 0.5f));
    capsule->height(length);
}

/*
 * Sends a detached projectile back to its pool once it passes the open, canBeObs, camp and chance
 * tests; the draw comes last, so random numbers are spent only on projectiles that could be
 * stopped.
 */
#include "battle/Obs_AntiWeapon.h"

#include "battle/BattleHelper.h"
#include "battle/DepartWeapon.h"
#include "boot/AssetsManager.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

bool Obs_AntiWeapon::Stops(float antiRate) {
    return static_cast<float>(engine::Random::Range(0, 100)) <= antiRate;
}

void Obs_AntiWeapon::Block(engine::Collider* other) {
    if (!isOpen || !other) return;
    auto* weapon = other->GetComponent<DepartWeapon>();
    if (!weapon || !weapon->canBeObs) return;
    if (BattleHelper::IgnoreObs_AntiWeapon(weapon->weaponCamp, weapon->hostGroupType)) return;
    if (!Stops(antiRate)) return;
    // Read before BackToPool, since a pooled projectile's transform may no longer mark the place
    // of contact.
    const engine::Vector3 at = weapon->transform()->position();
    weapon->BackToPool();
    if (DispearEffect.empty()) return;
    if (engine::GameObject* effect = AssetsManager::Instance()->ApplyEffect(DispearEffect, kEffectTime)) {
        effect->transform()->position(at);
        effect->SetActive(true);
    }
}

#include "battle/StraightExWeapon.h"

#include "boot/AssetsManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void StraightExWeapon::Fire(SoldierGroupType groupType, engine::Vector3 start, engine::Vector3 target,
                            float time) {
    hostGroupType = groupType;
    transform()->position(start);
    flight.Launch(start, target, time);
}

void StraightExWeapon::FixedUpdate() {
    if (!flight.isFly || !flight.Step(transform(), engine::Time::deltaTime())) return;
    flight.isFly = false;
    gameObject()->SetActive(false);
    AssetsManager* assets = AssetsManager::Instance();
    // Out of the pool's books for good, then gone.
    assets->instancedWeapons.erase(AssetsManager::ObjectKey(gameObject()));
    engine::Object::Destroy(gameObject());
    auto* blast = dynamic_cast<DepartWeapon*>(assets->CreateWeaponCopy(explosionWeapon));
    if (!blast) return;
    blast->transform()->position(transform()->position());
    blast->weaponAttack = weaponAttack;
    blast->weaponCamp = weaponCamp;
    blast->gameObject()->SetActive(true);
}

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

void StraightExWeapon::Reset() {
    FiredWeapon::Reset();
    flight.isFly = false;
    flight.flyTimer = 0;
}

void StraightExWeapon::FixedUpdate() {
    if (!flight.isFly || !flight.Step(transform(), engine::Time::deltaTime())) return;
    flight.isFly = false;
    const engine::Vector3 at = transform()->position();
    // Hidden and out of the handed-out books for good; its object waits in the pool as a
    // fresh shell would.
    BackToPool();
    auto* blast = dynamic_cast<DepartWeapon*>(AssetsManager::Instance()->CreateWeaponCopy(explosionWeapon));
    if (!blast) return;
    blast->transform()->position(at);
    blast->weaponAttack = weaponAttack;
    blast->weaponCamp = weaponCamp;
    blast->gameObject()->SetActive(true);
}

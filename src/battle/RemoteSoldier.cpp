/*
 * Takes a projectile from AssetsManager, gives it the shooter's camp and Attack, launches it and
 * only then activates it, so activation finds all of these set.
 */
#include "battle/RemoteSoldier.h"

#include "battle/FiredWeapon.h"
#include "battle/SoldierProperty.h"
#include "boot/AssetsManager.h"
#include "ui/SoundMgr.h"

FiredWeapon* RemoteSoldier::Shoot(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                  float flyTime, bool playSound) {
    auto* shot = AssetsManager::Instance()->ApplyWeapon<FiredWeapon>(weapon);
    if (!shot) return nullptr;
    shot->weaponCamp = soldierCamp;
    // A unit without a property still fires, with a default BigNumber as its attack.
    shot->weaponAttack = soldierProperty ? soldierProperty->Attack : BigNumber();
    shot->Fire(soldierGroupType, startPosition, targetPosition, flyTime);
    shot->gameObject()->SetActive(true);
    if (playSound) SoundMgr::Instance()->PlayRandomTrackSound(soldierGroupType, ShootSound);
    return shot;
}

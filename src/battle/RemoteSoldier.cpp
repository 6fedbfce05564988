#include "battle/RemoteSoldier.h"

#include "battle/FiredWeapon.h"
#include "battle/SoldierProperty.h"
#include "boot/AssetsManager.h"
#include "engine/base/Random.h"
#include "ui/SoundMgr.h"

FiredWeapon* RemoteSoldier::Shoot(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                  float flyTime, bool playSound) {
    auto* shot = AssetsManager::Instance()->ApplyWeapon<FiredWeapon>(weapon);
    if (!shot) return nullptr;
    shot->weaponCamp = soldierCamp;
    shot->weaponAttack = soldierProperty ? soldierProperty->Attack : BigNumber();
    shot->Fire(soldierGroupType, startPosition, targetPosition, flyTime);
    shot->gameObject()->SetActive(true);
    if (playSound && !ShootSound.empty())
        SoundMgr::Instance()->PlayTrackSound(
            soldierGroupType, ShootSound[engine::Random::Range(0, static_cast<int>(ShootSound.size()))]);
    return shot;
}

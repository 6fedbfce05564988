// A weapon that flies or sits on its own and deals the attack copied into it when fired, so it
// needs no shooter once it is out. Taken from its pool by template name and given back there.
#pragma once

#include <string>
#include <vector>

#include "battle/BaseWeapon.h"
#include "battle/DamageType.h"
#include "battle/SoldierGroupType.h"
#include "core/BigNumber.h"

class DepartWeapon : public BaseWeapon {
public:
    static constexpr const char* kTypeName = "DepartWeapon";

    SoldierGroupType hostGroupType = SoldierGroupType::Remote;  ///< the shooter's group, set at firing
    DamageType weaponDamageType = DamageType::Remote;
    BigNumber weaponAttack;  ///< damage per hit: the shooter's Attack when fired
    int damageCount = 1;     ///< hits allowed
    int damageCounter = 0;
    std::string hitEffect;        ///< effect template name shown at each hit
    float effectDuration = 0.5f;  ///< seconds the hit effect lives
    bool syncEffectToward = false;
    bool closeToPoint = true;  ///< the effect on the victim's surface nearest the weapon
    SoldierGroupType soundPlayTrack = SoldierGroupType::None;
    std::vector<std::string> hitSounds;  ///< one at random per hit
    bool canBeObs = true;                ///< anti-weapon obstacles may destroy it

    void Reset() override { damageCounter = 0; }
    // The standard hit.
    void OnTriggerEnter(engine::Collider* other) override;
    void PlayEffect(engine::Collider* other);
    void PlaySound();
    // The hit effect at a point, turned like the weapon when syncEffectToward; `lifeTime` < 0
    // takes effectDuration.
    void ShowEffectAt(engine::Vector3 position, float lifeTime = -1);

    ENGINE_COMPONENT_FIELDS(DepartWeapon, BaseWeapon, hostGroupType, weaponDamageType, damageCount, hitEffect,
                            effectDuration, syncEffectToward, closeToPoint, soundPlayTrack, hitSounds,
                            canBeObs)

    // Hidden and given back to its pool (a one-off copy to the asset manager's kept copies).
    void BackToPool();

protected:
    // A soldier of another camp that passes the filters; null for anything else.
    BaseSoldier* HostileOf(engine::Collider* other) const;
    // Whether the battle manager says a battle runs.
    static bool InBattle();
    // A blast of the named template from its pool at this weapon's place, with its attack and camp.
    void SpawnExplosion(const std::string& templateName, bool syncToward) const;
};

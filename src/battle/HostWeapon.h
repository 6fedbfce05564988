// A weapon that stays on its unit: its collider is on only during swings, and every contact that
// passes the air and hiding filters goes to the unit, labelled with this weapon.
#pragma once

#include <string>

#include "battle/BaseWeapon.h"

class IHostWeaponSoldier;

class HostWeapon : public BaseWeapon {
public:
    static constexpr const char* kTypeName = "HostWeapon";

    std::string weaponUsage = "Default";  ///< tells an owner with several weapons which one hit
    int damageCount = 1;                  ///< hits allowed per swing
    int damageCounter = 0;
    IHostWeaponSoldier* hostSoldier = nullptr;
    bool Ignore_isInvisable = false;  ///< hidden soldiers need no reveal

    // Stores the owner and takes its camp.
    void SetHost(IHostWeaponSoldier* host);
    bool canDamage() const { return damageCounter < damageCount; }
    void UpdateDamageCount() { ++damageCounter; }
    void ResetDamageCount() { damageCounter = 0; }
    void ActiveWeapon() { EnableCollider(true); }
    void InactiveWeapon() { EnableCollider(false); }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    ENGINE_COMPONENT_FIELDS(HostWeapon, BaseWeapon, weaponUsage, damageCount, Ignore_isInvisable)

private:
    void EnableCollider(bool enabled);
    // A soldier contact that flies past a weapon that is not anti-air, or hides from it.
    bool Dropped(engine::Collider* other) const;
};

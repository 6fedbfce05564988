// A unit that carries weapons: they report their contacts to it, and the unit does the camp
// checks and the damage.
#pragma once

#include "battle/BattleCamp.h"

namespace engine {
class Collider;
}
class HostWeapon;

class IHostWeaponSoldier {
public:
    virtual ~IHostWeaponSoldier() = default;
    virtual BattleCamp GetSoldierCamp() const = 0;
    virtual void OnWeaponEnter(HostWeapon* weapon, engine::Collider* other) = 0;
    virtual void OnWeaponStay(HostWeapon* weapon, engine::Collider* other) = 0;
    virtual void OnWeaponExit(HostWeapon* weapon, engine::Collider* other) = 0;
};

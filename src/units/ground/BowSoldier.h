// The body the archer and the crossbowman share: a ranged foot soldier with an optional melee
// weapon for hostiles that come too close, the volley as its skill, the march at battle begin
// and the cheer at its end.
#pragma once

#include <memory>

#include "battle/HostWeapon.h"
#include "battle/IHostWeaponSoldier.h"
#include "battle/RemoteSoldier.h"
#include "units/ground/BowLine.h"

class BowSoldier : public BowLine::BowUnit<RemoteSoldier>, public IHostWeaponSoldier {
public:
    static constexpr const char* kTypeName = "BowSoldier";

    engine::Ref<HostWeapon> near_weapon;  ///< optional; without it melee attacks are shot instead
    bool isAOE = false;                   ///< with a melee weapon: the projectile template hits without limit
    bool shotRefusedLogged = false;       ///< a shot refused for a divisor not above 0 was logged

    // The melee weapon's host set and its object hidden; an area unit's projectile unlimited.
    void CustomAwake() override;

    BattleCamp GetSoldierCamp() const override { return soldierCamp; }
    // Attack × the melee rate as Near damage to a hostile soldier, while the swing can still hurt.
    void OnWeaponEnter(HostWeapon* weapon, engine::Collider* other) override;
    void OnWeaponStay(HostWeapon*, engine::Collider*) override {}
    void OnWeaponExit(HostWeapon*, engine::Collider*) override {}

    void ActiveWeapon();
    void InactiveWeapon();
    void ShowNearWeapon(bool shown);
    void ResetNearDamageCount();
    // The factor on Attack of a melee hit: the property record's nearAtkRate.
    virtual float NearAtkRate() const { return 0.5f; }

    ENGINE_COMPONENT_FIELDS(BowSoldier, BowLine::BowUnit<RemoteSoldier>, near_weapon, isAOE)
};

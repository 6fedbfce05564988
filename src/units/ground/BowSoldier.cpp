/*
 * Drives the optional melee weapon of a bow unit. The attack states show or hide it, switch its
 * hits on and off and reset its hit count through these methods, and its contacts come back
 * through OnWeaponEnter. With near_weapon null, the setup and the weapon switches do nothing.
 */
#include "units/ground/BowSoldier.h"

#include <climits>

#include "battle/BaseWeapon.h"
#include "battle/DepartWeapon.h"
#include "boot/AssetsManager.h"
#include "units/ground/BowLine.h"

void BowSoldier::CustomAwake() {
    HostWeapon* melee = near_weapon.get();
    if (!melee) return;
    melee->SetHost(this);
    if (isAOE)
        if (engine::GameObject* tpl = AssetsManager::Instance()->GetWeaponTemplate(weapon))
            if (auto* shot = tpl->GetComponent<DepartWeapon>()) shot->damageCount = INT_MAX;
    // Off until a swing: a shown weapon would otherwise hurt from its first frame.
    melee->InactiveWeapon();
    ShowNearWeapon(false);
}

void BowSoldier::OnWeaponEnter(HostWeapon* hit, engine::Collider* other) {
    if (!hit || !hit->canDamage()) return;
    BaseSoldier* victim = BaseWeapon::SoldierOf(other);
    if (!victim || victim->soldierCamp == soldierCamp || !soldierProperty) return;
    victim->onGetDamage(soldierProperty->Attack * NearAtkRate(), DamageType::Near);
    // Counted only after damage is dealt, so touching an ally or something that is no soldier uses
    // up none of the swing's hits.
    hit->UpdateDamageCount();
}

void BowSoldier::ActiveWeapon() {
    if (HostWeapon* melee = near_weapon.get()) melee->ActiveWeapon();
}

void BowSoldier::InactiveWeapon() {
    if (HostWeapon* melee = near_weapon.get()) melee->InactiveWeapon();
}

void BowSoldier::ShowNearWeapon(bool shown) {
    if (HostWeapon* melee = near_weapon.get()) melee->gameObject()->SetActive(shown);
}

void BowSoldier::ResetNearDamageCount() {
    if (HostWeapon* melee = near_weapon.get()) melee->ResetDamageCount();
}

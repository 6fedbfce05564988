/*
 * Passes trigger contacts from the weapon's collider to its owner, after Dropped has filtered
 * them. Without an owner, contacts are ignored.
 */
#include "battle/HostWeapon.h"

#include "battle/BaseSoldier.h"
#include "battle/IHostWeaponSoldier.h"
#include "engine/physics/Collider.h"

void HostWeapon::SetHost(IHostWeaponSoldier* host) {
    hostSoldier = host;
    if (host) weaponCamp = host->GetSoldierCamp();
}

void HostWeapon::EnableCollider(bool enabled) {
    if (engine::Collider* collider = weaponCollider()) collider->enabled(enabled);
}

bool HostWeapon::Dropped(engine::Collider* other) const {
    const BaseSoldier* soldier = SoldierOf(other);
    // Contacts that are not soldiers pass the filter, so the owner has to check what it was
    // handed.
    if (!soldier) return false;
    if (soldier->inAir && !antiAir) return true;
    // Without antiInvisable a hidden soldier is always dropped; with it, the soldier must also
    // have invisableStatus() true, unless Ignore_isInvisable waives that.
    if (soldier->isInvisable && (!antiInvisable || (!Ignore_isInvisable && !soldier->invisableStatus())))
        return true;
    return false;
}

void HostWeapon::OnTriggerEnter(engine::Collider* other) {
    if (hostSoldier && !Dropped(other)) hostSoldier->OnWeaponEnter(this, other);
}

void HostWeapon::OnTriggerStay(engine::Collider* other) {
    if (hostSoldier && !Dropped(other)) hostSoldier->OnWeaponStay(this, other);
}

void HostWeapon::OnTriggerExit(engine::Collider* other) {
    if (hostSoldier && !Dropped(other)) hostSoldier->OnWeaponExit(this, other);
}

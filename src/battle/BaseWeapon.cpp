/*
 * Decides what a weapon may hit and how its victim dies. A contact's collider is first resolved to
 * a soldier, which is then checked against the weapon's filters; camp is not checked here, so
 * callers must compare it themselves.
 */
#include "battle/BaseWeapon.h"

#include "battle/BaseSoldier.h"
#include "battle/StateKeyRegistry.h"
#include "engine/core/Renderer.h"
#include "engine/physics/Collider.h"

engine::Collider* BaseWeapon::weaponCollider() {
    if (!_weaponCollider) _weaponCollider = GetComponent<engine::Collider>();
    return _weaponCollider.get();
}

void BaseWeapon::CustomAwake() {
    if (engine::GameObject* model = weaponModel.get())
        model->ForEachComponentInChildren<engine::Renderer>(
            true, [](engine::Renderer* renderer) { renderer->receiveShadows(false); });
}

bool BaseWeapon::PassesFilters(const BaseSoldier& soldier) const {
    // The filters add up: a hidden flying soldier needs both antiAir and antiInvisable, and must
    // be revealed at that moment.
    if (soldier.inAir && !antiAir) return false;
    if (soldier.isInvisable && !(antiInvisable && soldier.invisableStatus())) return false;
    return true;
}

BaseSoldier* BaseWeapon::SoldierOf(engine::Collider* other) {
    // The soldier must sit on the collider's own object, since parents are not searched.
    if (!other || !other->gameObject()->CompareTag("Soldier")) return nullptr;
    return other->GetComponent<BaseSoldier>();
}

void BaseWeapon::SwitchToDeadState(BaseSoldier* soldier, bool preferFloat) {
    if (!soldier) return;
    if (preferFloat && StateKeyRegistry::Find(soldier->StateKey("FloatDead"))) {
        soldier->SwitchState(soldier->StateKey("FloatDead"));
        return;
    }
    soldier->SwitchState(soldier->StateKey("DeadState"));
}

/*
 * Passes trigger contacts to a helper made in CustomAwake, and drops Dash damage before it reaches
 * the unit's property.
 */
#include "battle/AntiChargeSoldier.h"

#include "battle/SoldierProperty.h"

void AntiChargeSoldier::CustomAwake() {
    NearSoldier::CustomAwake();
    // The helper takes a copy of isAntiCharge, so changing the field later has no effect on it.
    antiCharge = std::make_unique<AntiChargeHelper>(isAntiCharge);
}

void AntiChargeSoldier::OnTriggerEnter(engine::Collider* other) {
    if (antiCharge) antiCharge->OnChargeEnter(other, soldierCamp);
}

void AntiChargeSoldier::OnTriggerStay(engine::Collider* other) {
    if (antiCharge) antiCharge->OnChargeStay(other, soldierCamp);
}

void AntiChargeSoldier::onGetDamage(const BigNumber& atk_dmg, DamageType damageType) {
    if (AntiChargeHelper::isAvoidDmg(damageType)) return;
    if (SoldierProperty* property = soldierProperty.get()) property->Damage(damageType, atk_dmg);
}

#include "units/ground/Gunner.h"

void Gunner::CustomAwake() {
    RemoteSoldier::CustomAwake();
    antiCharge = std::make_unique<AntiChargeHelper>(isAntiCharge);
}

void Gunner::OnTriggerEnter(engine::Collider* other) {
    if (antiCharge) antiCharge->OnChargeEnter(other, soldierCamp);
}

void Gunner::OnTriggerStay(engine::Collider* other) {
    if (antiCharge) antiCharge->OnChargeStay(other, soldierCamp);
}

void Gunner::onGetDamage(const BigNumber& atk_dmg, DamageType damageType) {
    if (AntiChargeHelper::isAvoidDmg(damageType)) return;
    RemoteSoldier::onGetDamage(atk_dmg, damageType);
}

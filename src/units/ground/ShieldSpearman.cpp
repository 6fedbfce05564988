/*
 * Filters incoming hits through the Still skill and the shield before they reach the health
 * record, and resets the shield's effect for reuse.
 */
#include "units/ground/ShieldSpearman.h"

#include "battle/AntiChargeHelper.h"
#include "battle/BattleManager.h"
#include "battle/ShieldSoldier.h"
#include "engine/core/ParticleSystem.h"

void ShieldSpearman::onGetDamage(const BigNumber& atk_dmg, DamageType damageType) {
    SoldierProperty* property = soldierProperty.get();
    if (!property || AntiChargeHelper::isAvoidDmg(damageType)) return;
    BigNumber amount = atk_dmg;
    // The two reductions multiply: a Remote hit of 100 with dmgRate 0.8 becomes 80, and an open
    // shield with dmgRduRate 0.5 lets 40 through. Other damage types skip the shield and its
    // reaction.
    if (const SoldierSkill::Still* still = RunningStill()) amount = amount * BigNumber(still->dmgRate);
    if (damageType == DamageType::Remote && isOpenShield) {
        property->Damage(DamageType::Remote, amount * BigNumber(dmgRduRate));
        onShield();
        return;
    }
    property->Damage(damageType, amount);
}

void ShieldSpearman::Reset() {
    Spearman::Reset();
    if (engine::GameObject* effect = shieldEffect.get()) {
        effect->SetActive(false);
        BattleManager::PrepareEffect(effect->GetComponent<engine::ParticleSystem>());
    }
}

void ShieldSpearman::onShield() {
    ShieldSoldier::ShieldReaction(shieldEffect.get(), shieldSounds);
}

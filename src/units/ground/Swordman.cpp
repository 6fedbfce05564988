/*
 * Supplies the swordsman's AI and rage skill, and adjusts explosion damage before the shield rule
 * sees it.
 */
#include "units/ground/Swordman.h"

#include "battle/SoldierSkill/Powerful.h"

std::unique_ptr<BaseAI> Swordman::GetAI() {
    return std::make_unique<SwordmanAI>();
}

void Swordman::onGetDamage(const BigNumber& atk_dmg, DamageType damageType) {
    // With the flag set, an explosion of 40 goes on as 80.
    if (damageType == DamageType::Explosion && doubleExplosion) {
        ShieldSoldier::onGetDamage(atk_dmg * BigNumber(2), damageType);
        return;
    }
    ShieldSoldier::onGetDamage(atk_dmg, damageType);
}

std::shared_ptr<BaseSkill> Swordman::GetSkill() {
    return MeleeLine::SkillWithEffect<SoldierSkill::Powerful>(skillEffect.get());
}

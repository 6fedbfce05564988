/*
 * Switches the unit to its area state and sets a boosted attack, keeping the base value in this
 * object for the end call.
 */
#include "battle/SoldierSkill/AreaShoot.h"

#include "battle/BaseSoldier.h"
#include "battle/SoldierProperty.h"

namespace SoldierSkill {

void AreaShoot::onUseSkill(BaseSoldier* soldier, engine::Vector3 target) {
    ContinousSkill::onUseSkill(soldier, target);
    targetPos = target;
    if (!soldier) return;
    soldier->SwitchState(soldier->StateKey("AreaShootState"));
    // Saved before the boost: a base of 100 stays 100 here while 150 is set.
    if (SoldierProperty* property = soldier->soldierProperty.get()) baseAttack = property->BaseAttack;
    soldier->SetSoldierAtk(baseAttack * 1.5);
}

void AreaShoot::onSkillEnd(BaseSoldier* soldier) {
    ContinousSkill::onSkillEnd(soldier);
    if (soldier) soldier->SetSoldierAtk(baseAttack);
}

}  // namespace SoldierSkill

/*
 * Halves the unit's move rate on use and doubles it at the end, while the other two rates are only
 * stored here.
 */
#include "battle/SoldierSkill/Still.h"

#include "battle/BaseSoldier.h"
#include "battle/SoldierProperty.h"

namespace SoldierSkill {

void Still::onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) {
    ContinousSkill::onUseSkill(soldier, targetPos);
    atkDisRate = SkillParam(soldier, 0, 1);
    dmgRate = SkillParam(soldier, 1, 0.5f);
    // Scales the current rate instead of setting a fixed one: 1.2 becomes 0.6, and the end makes
    // it 1.2 again.
    if (SoldierProperty* property = soldier ? soldier->soldierProperty.get() : nullptr)
        property->MoveSpeedRate(property->MoveSpeedRate() * 0.5f);
}

void Still::onSkillEnd(BaseSoldier* soldier) {
    ContinousSkill::onSkillEnd(soldier);
    if (SoldierProperty* property = soldier ? soldier->soldierProperty.get() : nullptr)
        property->MoveSpeedRate(property->MoveSpeedRate() * 2);
}

}  // namespace SoldierSkill

/*
 * Puts the stop distance here and the target on the soldier before the switch, so both are current
 * when the move state is entered.
 */
#include "battle/SoldierSkill/MoveTo.h"

#include "battle/BaseSoldier.h"

namespace SoldierSkill {

void MoveTo::onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) {
    BaseSkill::onUseSkill(soldier, targetPos);
    stopDistance = SkillParam(soldier, 0, 0.5f);
    if (!soldier) return;
    soldier->skillTargetPos = targetPos;
    soldier->SwitchState(soldier->StateKey("MoveToState"));
}

}  // namespace SoldierSkill

/*
 * Stores the point before the state switch, so it is already current when the bombing state is
 * entered.
 */
#include "battle/SoldierSkill/PinpointBombing.h"

#include "battle/BaseSoldier.h"

namespace SoldierSkill {

void PinpointBombing::onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) {
    BaseSkill::onUseSkill(soldier, targetPos);
    bombingPos = targetPos;
    if (soldier) soldier->SwitchState(soldier->StateKey("PinpointBombingState"));
}

}  // namespace SoldierSkill

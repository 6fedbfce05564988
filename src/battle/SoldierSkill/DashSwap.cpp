/*
 * Stores the point, logs it and enters the swap state; ending the skill switches the unit to its
 * target state.
 */
#include "battle/SoldierSkill/DashSwap.h"

#include "battle/BaseSoldier.h"
#include "core/LogMgr.h"
#include "engine/base/NetFormat.h"

namespace SoldierSkill {

void DashSwap::onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) {
    ContinousSkill::onUseSkill(soldier, targetPos);
    skillTargetPos = targetPos;
    // F2 rounds to two decimals in the log only; skillTargetPos keeps the full value.
    Fennick::LogMgr::Log(engine::NetFormat::Format("target pos = ({0:F2}, {1:F2}, {2:F2})", targetPos.x,
                                                   targetPos.y, targetPos.z));
    if (soldier) soldier->SwitchState(soldier->StateKey("DashSwapState"));
}

void DashSwap::onSkillEnd(BaseSoldier* soldier) {
    ContinousSkill::onSkillEnd(soldier);
    if (soldier) soldier->SwitchState(soldier->StateKey("TargetState"));
}

}  // namespace SoldierSkill

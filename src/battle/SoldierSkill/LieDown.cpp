#include "battle/SoldierSkill/LieDown.h"

#include "battle/BaseSoldier.h"

namespace SoldierSkill {

void LieDown::onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) {
    ContinousSkill::onUseSkill(soldier, targetPos);
    if (soldier) soldier->SwitchState(soldier->GetAIName() + "+LieDownState");
}

void LieDown::onSkillEnd(BaseSoldier* soldier) {
    ContinousSkill::onSkillEnd(soldier);
    if (soldier) soldier->SwitchState(soldier->GetAIName() + "+TargetState");
}

int LieDown::DodgeValue(const BaseSoldier* soldier) {
    return static_cast<int>(SkillParam(soldier, 0, 3));
}

}  // namespace SoldierSkill

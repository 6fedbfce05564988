#include "battle/SoldierSkill/LieDown.h"

#include "battle/BaseSoldier.h"

namespace SoldierSkill {

void LieDown::onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) {
    ContinousSkill::onUseSkill(soldier, targetPos);
    if (soldier) soldier->SwitchState(soldier->StateKey("LieDownState"));
}

void LieDown::onSkillEnd(BaseSoldier* soldier) {
    // Only a run that ends stands the unit up; a reset of an idle skill switches nothing.
    const bool running = inSkill;
    ContinousSkill::onSkillEnd(soldier);
    if (running && soldier) soldier->SwitchState(soldier->StateKey("TargetState"));
}

int LieDown::DodgeValue(const BaseSoldier* soldier) {
    return static_cast<int>(SkillParam(soldier, 0, 3));
}

}  // namespace SoldierSkill

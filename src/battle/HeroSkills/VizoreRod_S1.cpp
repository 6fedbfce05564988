/*
 * Stores the target point on the hero, then switches it to its first skill state.
 */
#include "battle/HeroSkills/VizoreRod_S1.h"

#include "battle/BaseSoldier.h"

namespace HeroSkills {

void VizoreRod_S1::onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) {
    BaseSkill::onUseSkill(soldier, targetPos);
    if (!soldier) return;
    // Must precede the switch, so the state finds this point on entry.
    soldier->skillTargetPos = targetPos;
    soldier->SwitchState(soldier->GetAIName() + "+SkillState1");
}

}  // namespace HeroSkills

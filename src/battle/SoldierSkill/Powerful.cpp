/*
 * Multiplies the attack-speed rate on use and divides by the same stored factor at the end, so
 * other multipliers applied meanwhile survive; the move rate is set outright instead.
 */
#include "battle/SoldierSkill/Powerful.h"

#include "battle/BaseSoldier.h"
#include "battle/SoldierProperty.h"
#include "ui/SoundMgr.h"

namespace SoldierSkill {

void Powerful::onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) {
    ContinousSkill::onUseSkill(soldier, targetPos);
    atkspd = SkillParam(soldier, 0, 1);
    float moveRate = SkillParam(soldier, 1, 1);
    if (SoldierProperty* property = soldier ? soldier->soldierProperty.get() : nullptr) {
        property->BaseAttackSpeedRate *= atkspd;
        property->MoveSpeedRate(moveRate);
    }
    SoundMgr::PlaySound("Skill_Rage", SoundMgr::Instance()->GlobalSoundVolume);
}

void Powerful::onSkillEnd(BaseSoldier* soldier) {
    ContinousSkill::onSkillEnd(soldier);
    if (SoldierProperty* property = soldier ? soldier->soldierProperty.get() : nullptr) {
        property->MoveSpeedRate(1);
        // With a factor of 1.5, a rate of 2 became 3 on use and is 2 again here.
        property->BaseAttackSpeedRate /= atkspd;
    }
}

}  // namespace SoldierSkill

// Standing firm: for its duration the unit moves at half its rate, and its states read the range
// and damage rates (params 0 and 1).
#pragma once

#include "battle/ContinousSkill.h"

namespace SoldierSkill {

class Still : public ContinousSkill {
public:
    float atkDisRate = 1;  ///< attack-range factor for the unit's states
    float dmgRate = 0.5f;  ///< damage factor for the unit's states

    void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) override;
    // Doubles the move-speed rate back, so it composes with other changes by multiplication.
    void onSkillEnd(BaseSoldier* soldier) override;
};

}  // namespace SoldierSkill

// Rage: for its duration the unit attacks faster by param 0 and moves at the rate param 1.
#pragma once

#include "battle/ContinousSkill.h"

namespace SoldierSkill {

class Powerful : public ContinousSkill {
public:
    float atkspd = 1;  ///< the factor applied at the last use

    void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) override;
    void onSkillEnd(BaseSoldier* soldier) override;
};

}  // namespace SoldierSkill

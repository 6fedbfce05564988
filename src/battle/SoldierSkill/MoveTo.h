// A move order: the unit's move state goes to the point and stops within param 0 of it; a unit
// that moves faster on the way takes param 1 as its move rate.
#pragma once

#include "battle/BaseSkill.h"

namespace SoldierSkill {

class MoveTo : public BaseSkill {
public:
    float stopDistance = 0.5f;

    void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) override;
    // Param 1 of the unit's row; 1, logged once, without it.
    float MoveRate(const BaseSoldier* soldier) { return SkillParam(soldier, 1, 1); }
};

}  // namespace SoldierSkill

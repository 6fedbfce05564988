// A move order: the unit's move state goes to the point and stops within param 0 of it.
#pragma once

#include "battle/BaseSkill.h"

namespace SoldierSkill {

class MoveTo : public BaseSkill {
public:
    float stopDistance = 0.5f;

    void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) override;
};

}  // namespace SoldierSkill

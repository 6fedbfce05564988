// A strafing run: the aircraft's swap state flies through the stored point for the duration,
// then the unit goes back to its target state.
#pragma once

#include "battle/ContinousSkill.h"

namespace SoldierSkill {

class DashSwap : public ContinousSkill {
public:
    engine::Vector3 skillTargetPos;

    void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) override;
    void onSkillEnd(BaseSoldier* soldier) override;
};

}  // namespace SoldierSkill

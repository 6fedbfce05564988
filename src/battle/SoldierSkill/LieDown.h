// Taking cover: the unit lies down for the duration, then goes back to its target state.
#pragma once

#include "battle/ContinousSkill.h"

namespace SoldierSkill {

class LieDown : public ContinousSkill {
public:
    void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) override;
    void onSkillEnd(BaseSoldier* soldier) override;
};

}  // namespace SoldierSkill

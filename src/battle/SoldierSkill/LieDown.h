// Taking cover: the unit lies down for the duration, then goes back to its target state. Its row's
// parameter 0 is the unit's dodge chance in tenths.
#pragma once

#include "battle/ContinousSkill.h"

namespace SoldierSkill {

class LieDown : public ContinousSkill {
public:
    void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) override;
    void onSkillEnd(BaseSoldier* soldier) override;
    // Parameter 0 of the row as a whole number; 3, logged once, without a row or a number there.
    int DodgeValue(const BaseSoldier* soldier);
};

}  // namespace SoldierSkill

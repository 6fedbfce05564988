// A charge: the unit runs through other units toward the target point for the skill's duration,
// or until it is within param 0 (on the ground) of it; -1 runs the whole duration. Anti-charge
// units and obstacles end it early through onSkillEnd.
#pragma once

#include "battle/ContinousSkill.h"

namespace SoldierSkill {

class Dash : public ContinousSkill {
public:
    static constexpr float kNoStopRange = -1;

    engine::Vector3 dashTargtePos;
    engine::Vector3 dashDir;  ///< horizontal and normalised; zero when the unit stands on the point
    float dashDuration = 0;
    float dashStopRange = kNoStopRange;

    void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) override;
    void Tick() override;
    // Only while running: the run ends, the body collider goes into trigger mode, and the unit
    // goes back to its target state.
    void onSkillEnd(BaseSoldier* soldier) override;
};

}  // namespace SoldierSkill

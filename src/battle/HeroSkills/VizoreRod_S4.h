// The hero's skill 4: its skill state 4 acts on the stored point.
#pragma once

#include "battle/BaseSkill.h"

namespace HeroSkills {

class VizoreRod_S4 : public BaseSkill {
public:
    void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) override;
};

}  // namespace HeroSkills

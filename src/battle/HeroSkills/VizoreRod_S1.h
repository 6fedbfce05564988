// The hero's skill 1: its skill state 1 acts on the stored point.
#pragma once

#include "battle/BaseSkill.h"

namespace HeroSkills {

class VizoreRod_S1 : public BaseSkill {
public:
    void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) override;
};

}  // namespace HeroSkills

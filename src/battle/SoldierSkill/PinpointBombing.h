// A pinpoint raid: the bomber's bombing state drops on the stored point.
#pragma once

#include "battle/BaseSkill.h"

namespace SoldierSkill {

class PinpointBombing : public BaseSkill {
public:
    engine::Vector3 bombingPos;

    void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) override;
};

}  // namespace SoldierSkill

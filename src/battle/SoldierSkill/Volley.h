// A volley: the unit's volley state shoots at a point scattered within param 0 of the target.
#pragma once

#include "battle/BaseSkill.h"

namespace SoldierSkill {

class Volley : public BaseSkill {
public:
    engine::Vector3 shootPos;  ///< where the volley of the last use lands

    void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) override;
};

}  // namespace SoldierSkill

// Covering fire: for its duration the unit's area state shoots at the target with 1.5 times its
// attack (through SetSoldierAtk, so the card rate applies); the end puts the saved attack back.
#pragma once

#include "battle/ContinousSkill.h"
#include "core/BigNumber.h"

namespace SoldierSkill {

class AreaShoot : public ContinousSkill {
public:
    engine::Vector3 targetPos;
    BigNumber baseAttack;  ///< the BaseAttack at the last use; zero before the first

    void onUseSkill(BaseSoldier* soldier, engine::Vector3 target) override;
    void onSkillEnd(BaseSoldier* soldier) override;
};

}  // namespace SoldierSkill

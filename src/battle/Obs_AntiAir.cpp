#include "battle/Obs_AntiAir.h"

#include "battle/BaseSoldier.h"
#include "battle/BaseWeapon.h"
#include "battle/BattleHelper.h"
#include "battle/SoldierProperty.h"

void Obs_AntiAir::Slow(engine::Collider* other, float rate) const {
    if (!isOpen) return;
    BaseSoldier* soldier = BaseWeapon::SoldierOf(other);
    if (!soldier || !soldier->inAir || !soldier->soldierProperty) return;
    if (BattleHelper::IgnoreObs_AntiAir(soldier->soldierCamp, soldier->soldierGroupType)) return;
    // Written on every contact step, so a skill's rate inside does not outlast the next step.
    soldier->soldierProperty->MoveSpeedRate(rate);
}

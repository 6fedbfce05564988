/*
 * Kills a homing missile through its own onGetDamage, as a unit is killed, instead of sending it
 * back to a pool.
 */
#include "battle/Obs_AntiMissile.h"

#include "battle/BattleHelper.h"
#include "battle/DamageType.h"
#include "battle/Obs_AntiWeapon.h"
#include "battle/SoldierProperty.h"
#include "engine/physics/Collider.h"
#include "units/special/TrackingMissile.h"

void Obs_AntiMissile::Block(engine::Collider* other) {
    if (!isOpen || !other) return;
    auto* missile = other->GetComponent<TrackingMissile>();
    // A dead missile is skipped, so a further contact neither draws a chance nor hits it again.
    if (!missile || !missile->soldierProperty || missile->isDead()) return;
    if (BattleHelper::IgnoreObs_AntiWeapon(missile->soldierCamp, missile->soldierGroupType)) return;
    if (!Obs_AntiWeapon::Stops(antiRate)) return;
    missile->onGetDamage(missile->soldierProperty->Health, DamageType::Real);
}

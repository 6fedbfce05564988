/*
 * Ends the running Dash of a hostile soldier whose collider is passed in.
 */
#include "battle/AntiChargeHelper.h"

#include "battle/BaseSoldier.h"
#include "battle/IDashHelper.h"
#include "battle/SoldierSkill/Dash.h"
#include "engine/physics/Collider.h"

void AntiChargeHelper::AntiCharge(engine::Collider* other, BattleCamp soldierCamp) const {
    if (!isAntiCharge || !other) return;
    auto* soldier = other->GetComponent<BaseSoldier>();
    // Colliders without a soldier and units of the same camp are left alone.
    if (!soldier || soldier->soldierCamp == soldierCamp) return;
    // Every charging unit is a dash helper's host.
    auto* charger = engine::CachedCast<IDashHelper>(soldier);
    if (!charger) return;
    // GetDash() may give null; then there is nothing to end.
    if (SoldierSkill::Dash* dash = charger->GetDash()) dash->onSkillEnd(soldier);
}

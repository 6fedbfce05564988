/*
 * Narrows each contact to a unit of one of three cavalry classes, ends its running charge and,
 * with continuious, keeps its charge damage off from the first contact to the exit.
 */
#include "battle/Obs_AntiDash.h"

#include "battle/BaseSoldier.h"
#include "battle/BattleHelper.h"
#include "battle/SoldierSkill/Dash.h"
#include "engine/physics/Collider.h"
#include "units/ground/ArcherCavalry.h"
#include "units/ground/Cavalry.h"
#include "units/ground/ShieldCavalry.h"

IDashHelper* Obs_AntiDash::ChargerOf(engine::Collider* other, BaseSoldier*& soldier) const {
    if (!isOpen || !other) return nullptr;
    soldier = other->GetComponent<BaseSoldier>();
    if (!soldier) return nullptr;
    if (!isForce && BattleHelper::IgnoreObs_AntiDash(soldier->soldierCamp, soldier->soldierGroupType))
        return nullptr;
    // Only these classes are converted to IDashHelper; any other soldier yields null and passes
    // untouched.
    if (auto* c = dynamic_cast<Cavalry*>(soldier)) return c;
    if (auto* c = dynamic_cast<ShieldCavalry*>(soldier)) return c;
    if (auto* c = dynamic_cast<ArcherCavalry*>(soldier)) return c;
    return nullptr;
}

void Obs_AntiDash::Contact(engine::Collider* other, bool inside) {
    BaseSoldier* soldier = nullptr;
    IDashHelper* charger = ChargerOf(other, soldier);
    if (!charger) return;
    // Stay contacts arrive here too, so a charge begun inside is ended at the next one. GetDash
    // may give null.
    if (inside)
        if (SoldierSkill::Dash* dash = charger->GetDash()) dash->onSkillEnd(soldier);
    if (continuious) charger->SetCanDamage(!inside);
}

void Obs_AntiDash::OnTriggerExit(engine::Collider* other) {
    Contact(other, false);
}

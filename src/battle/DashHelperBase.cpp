/*
 * Turns a charging unit's trigger contacts into Dash damage. OnTriggerEnter filters each contact,
 * Hit deals the charger's Attack times damageRate, and a hit outside a Dash starts the cool-down
 * that CheckHurtCD later clears. A victim that dies is switched to its FloatDead state where one
 * is registered.
 */
#include "battle/DashHelperBase.h"

#include <string>
#include <typeinfo>

#include "battle/BaseSoldier.h"
#include "battle/BaseWeapon.h"
#include "battle/IDashHelper.h"
#include "battle/SoldierProperty.h"
#include "battle/SoldierSkill/Dash.h"
#include "battle/StateKeyRegistry.h"
#include "engine/core/Transform.h"

DashHelperBase::DashHelperBase(BaseSoldier* charger, IDashHelper* host) : hostDash(host), charger_(charger) {}

void DashHelperBase::CheckHurtCD(float heap) {
    if (!inHurtCD_) return;
    hurtTimer += heap;
    // The timer restarts from 0 afterwards, so time beyond the cool-down is not carried over.
    if (hurtTimer < hostDash->GetHurtCD()) return;
    inHurtCD_ = false;
    hurtTimer = 0;
}

void DashHelperBase::SetCanDamage(bool canDamage) {
    _canDashDamage = canDamage;
    if (!canDamage)
        if (engine::GameObject* effect = hostDash->GetSkillEffect()) effect->SetActive(false);
}

bool DashHelperBase::InDash() const {
    SoldierSkill::Dash* dash = hostDash->GetDash();
    return dash && dash->GetInSkill();
}

void DashHelperBase::Hit(BaseSoldier* victim, engine::Collider* other) {
    PlayHitFeedback(other);
    BaseSoldier* charger = charger_.get();
    const BigNumber attack =
        charger && charger->soldierProperty ? charger->soldierProperty->Attack : BigNumber();
    victim->onGetDamage(attack * BigNumber(hostDash->damageRate()), DamageType::Dash);
}

void DashHelperBase::OnTriggerEnter(engine::Collider* other) {
    BaseSoldier* charger = charger_.get();
    if (!charger || !hostDash->isBeginBattle() || !_canDashDamage) return;
    const bool inDash = InDash();
    // A running Dash ignores the cool-down, which is how it can hit several enemies in a row.
    if (!inDash && inHurtCD_) return;
    BaseSoldier* victim = BaseWeapon::SoldierOf(other);
    // Rejected contacts leave before the cool-down starts, so brushing an ally does not use up the
    // next hit.
    if (!victim || victim->soldierCamp == charger->soldierCamp) return;
    Hit(victim, other);
    if (!inDash) inHurtCD_ = true;
    if (!victim->isDead()) return;
    const std::type_info* floatDead = StateKeyRegistry::Find(victim->StateKey("FloatDead"));
    if (!floatDead) return;
    // A charge throws the victim away from the charger.
    if (inDash) {
        const engine::Vector3 v = victim->transform()->position(), c = charger->transform()->position();
        // Passes the level offset from victim to charger; height is dropped so the victim does not
        // tilt.
        victim->LookAt(engine::Vector3(c.x - v.x, 0, c.z - v.z));
    }
    victim->SwitchState(*floatDead);
}

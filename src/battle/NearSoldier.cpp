/*
 * Turns weapon contacts into damage, feedback and a possible knock-up death. CustomAwake binds the
 * weapon to the unit, ActiveWeapon and InactiveWeapon open and close its collider, and
 * OnWeaponEnter handles the hits that arrive in between.
 */
#include "battle/NearSoldier.h"

#include <vector>

#include "battle/BattleManager.h"
#include "battle/SoldierProperty.h"
#include "battle/StateKeyRegistry.h"
#include "boot/AssetsManager.h"
#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "ui/SoundMgr.h"

void NearSoldier::CustomAwake() {
    BaseSoldier::CustomAwake();
    if (HostWeapon* w = weapon.get()) {
        w->SetHost(this);
        // The largest int, so canDamage stays true for any realistic number of hits.
        if (isAOE) w->damageCount = 2147483647;
    }
}

void NearSoldier::Start() {
    BaseSoldier::Start();
    InactiveWeapon();
}

void NearSoldier::Reset() {
    BaseSoldier::Reset();
    InactiveWeapon();
}

// Only the collider changes here; damageCounter keeps its value, so a new swing also needs
// ResetDamageCount before it can hit again.
void NearSoldier::ActiveWeapon() {
    if (HostWeapon* w = weapon.get()) w->ActiveWeapon();
}

void NearSoldier::InactiveWeapon() {
    if (HostWeapon* w = weapon.get()) w->InactiveWeapon();
}

void NearSoldier::OnWeaponEnter(HostWeapon* dmgWeapon, engine::Collider* other) {
    if (!dmgWeapon || !dmgWeapon->canDamage()) return;
    BaseSoldier* victim = BaseWeapon::SoldierOf(other);
    // Leaving before the count means that allies and non-soldiers do not use up the swing's hits.
    if (!victim || victim->soldierCamp == soldierCamp) return;
    victim->onGetDamage(soldierProperty ? soldierProperty->Attack : BigNumber(), nearDamageType);
    dmgWeapon->UpdateDamageCount();
    PlayHitSound();
    PlayHitEffect(other);
    // Comes after the damage, since it tests whether this hit left the victim dead.
    CheckHitDeath(victim);
}

void NearSoldier::PlayHitSound() {
    SoundMgr::Instance()->PlayRandomTrackSound(soldierGroupType, HitSounds);
}

void NearSoldier::PlayHitEffect(engine::Collider* other) {
    PlayEffectAt(HitEffect, HitEffectDuration, weapon ? weapon->transform() : transform(), other);
}

void NearSoldier::PlayEffectAt(const std::string& name, float duration, const engine::Transform* from,
                               engine::Collider* other) {
    if (name.empty() || !other) return;
    engine::GameObject* effect = AssetsManager::Instance()->ApplyEffect(name, duration);
    if (!effect) return;
    const engine::Vector3 at = from ? from->position() : transform()->position();
    // ClosestPoint gives the spot on the victim nearest the weapon; otherwise the effect sits at
    // the victim's origin.
    effect->transform()->position(CloseToPoint ? other->ClosestPoint(at) : other->transform()->position());
    if (TowardForward) effect->transform()->rotation(transform()->rotation());
    effect->SetActive(true);
}

void NearSoldier::CheckHitDeath(BaseSoldier* otherSoldier) {
    if (!otherSoldier || !otherSoldier->isDead()) return;
    // The integer draw excludes 100, so with a rate of 49 the draws 50 to 99 pass, half of all
    // kills. A rate of 99 or more turns the knock-up off.
    if (engine::Random::Range(0, 100) <= hitFloatRate) return;
    const std::string& key = otherSoldier->StateKey("FloatDead");
    if (StateKeyRegistry::Find(key)) otherSoldier->SwitchState(key);
}

BaseSoldier* NearSoldier::onRandomTarget() {
    std::vector<BaseSoldier*> living;
    BattleManager::Instance()->GetHostilitySoldiers(soldierCamp).ForEach([&](BaseSoldier* s) {
        if (s && !s->isDead()) living.push_back(s);
    });
    if (living.empty()) return nullptr;
    // The upper bound is exclusive, so the index stays inside the list.
    return living[engine::Random::Range(0, static_cast<int>(living.size()))];
}

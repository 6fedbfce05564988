/*
 * Hurts hostile soldiers through trigger events, either once per blast entry or in timed pulses
 * for a burning area. Reset prepares a pooled weapon, OnEnable restarts its clock, and FrameStep
 * advances that clock until the weapon goes back to the pool. The burning area replaces the entry
 * handling but keeps the blast's clock, so colliderTime and lifeTime govern it as well.
 */
#include "battle/ExplosionWeapon.h"

#include <algorithm>

#include "battle/BaseSoldier.h"
#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "ui/SoundMgr.h"

void ExplosionWeapon::Reset() {
    DepartWeapon::Reset();
    timer = 0;
    // FrameStep switches this collider off at colliderTime, so a reused blast would find no
    // victims unless it is switched on again here.
    if (engine::Collider* collider = weaponCollider()) collider->enabled(true);
    damageCount = openAOE ? 2147483647 : 1;
}

void ExplosionWeapon::OnEnable() {
    timer = 0;
    if (cameraShake) BattleHelper::ShakeCamera();
    SoundMgr::Instance()->PlayRandomTrackSound(SoldierGroupType::Machine, hitSounds);
}

void ExplosionWeapon::FrameStep() {
    timer += engine::Time::deltaTime();
    if (timer >= colliderTime)
        if (engine::Collider* collider = weaponCollider(); collider && collider->enabled())
            collider->enabled(false);
    if (timer >= lifeTime) BackToPool();
}

void ExplosionWeapon::OnTriggerEnter(engine::Collider* other) {
    if (!InBattle() || damageCounter >= damageCount) return;
    BaseSoldier* victim = HostileOf(other);
    // Soldiers already dead are refused before the hit, so a dead victim further down means that
    // this hit killed it.
    if (!victim || victim->isDead()) return;
    victim->onGetDamage(weaponAttack, weaponDamageType);
    ++damageCounter;
    PlayEffect(other);
    if (weaponDamageType != DamageType::Explosion || !victim->isDead()) return;
    // ToCenter faces the blast: with the blast at x = 5 and the victim at x = 2, the direction is
    // +3 along x.
    if (deadDir == DeadDir::ToForward)
        victim->LookAt(transform()->forward());
    else
        victim->LookAt(transform()->position() - victim->transform()->position());
    SwitchToDeadState(victim);
}

void DotWeapon::Reset() {
    ExplosionWeapon::Reset();
    damageTimer = 0;
    damageTargets.clear();
}

void DotWeapon::OnTriggerEnter(engine::Collider* other) {
    BaseSoldier* soldier = SoldierOf(other);
    if (!soldier || !PassesFilters(*soldier)) return;
    // Listed without a camp or death test, because DamageOnce repeats those tests at each pulse.
    damageTargets.emplace_back(soldier);
    DamageOnce(soldier);
}

void DotWeapon::OnTriggerExit(engine::Collider* other) {
    BaseSoldier* soldier = SoldierOf(other);
    if (!soldier || !PassesFilters(*soldier)) return;
    auto it = std::find_if(damageTargets.begin(), damageTargets.end(),
                           [soldier](const engine::Ref<BaseSoldier>& s) { return s.get() == soldier; });
    if (it != damageTargets.end()) damageTargets.erase(it);
}

void DotWeapon::DamageOnce(BaseSoldier* soldier) {
    if (!InBattle() || !soldier || soldier->isDead()) return;
    if (soldier->soldierCamp == weaponCamp && !damageAllCamp) return;
    soldier->onGetDamage(weaponAttack, weaponDamageType);
    ++damageCounter;
}

void DotWeapon::FrameStep() {
    engine::Ref<DotWeapon> self = this;  // the blast's step may give it back, or destroy it
    ExplosionWeapon::FrameStep();
    // self is tested first, since the other calls need this object to be alive.
    if (!self || !gameObject()->activeSelf() || !InBattle()) return;
    damageTimer += engine::Time::deltaTime();
    if (damageTimer < damageHeap) return;
    // Restarts from zero: with damageHeap 1 and frames of 0.3 s, the pulse comes at 1.2 s and the
    // extra 0.2 s is not carried over.
    damageTimer = 0;
    // A kill can change who is inside, so the pulse walks a copy.
    const std::vector<engine::Ref<BaseSoldier>> inside = damageTargets;
    for (const auto& soldier : inside) DamageOnce(soldier.get());
}

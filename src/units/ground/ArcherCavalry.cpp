/*
 * Ties a mounted bow unit to its charge. Contacts and frame time go to remoteHealper, which reads
 * the unit back through the IDashHelper methods for its state name, damage rate and rest time. The
 * AI starts a charge by switching skillCollider off, and Reset restores the state that CustomAwake
 * recorded. Shooting and melee come from BowSoldier and BowLine, with only the target choice
 * replaced here.
 */
#include "units/ground/ArcherCavalry.h"

#include "battle/SoldierSkill/Dash.h"
#include "boot/AssetsManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "ui/SoundMgr.h"
#include "units/ground/MeleeLine.h"

void ArcherCavalry::CustomAwake() {
    remoteHealper = std::make_unique<RemoteDashHelper>(this, this);
    BowSoldier::CustomAwake();
    // The template's setting is read once, before a charge can switch the collider off, because
    // Reset needs it. A template made with the collider off therefore stays off after a reset.
    if (engine::Collider* c = skillCollider.get()) skillColliderOn_ = c->enabled();
}

void ArcherCavalry::Update() {
    BowSoldier::Update();
    if (remoteHealper) remoteHealper->Tick(engine::Time::deltaTime());
}

void ArcherCavalry::OnTriggerEnter(engine::Collider* other) {
    if (remoteHealper) remoteHealper->OnTriggerEnter(other);
}

std::unique_ptr<BaseAI> ArcherCavalry::GetAI() {
    return std::make_unique<ArcherCavalryAI>();
}

void ArcherCavalry::onBattleBegin() {
    BowSoldier::onBattleBegin();
    // onBattleEnd leaves this flag set; Reset is what clears it, so isBeginBattle() still returns
    // true between the two.
    isBeginBattle_ = true;
}

void ArcherCavalry::onBattleEnd() {
    BowSoldier::onBattleEnd();
    if (engine::GameObject* effect = skillEffect.get()) effect->SetActive(false);
}

std::shared_ptr<BaseSkill> ArcherCavalry::GetSkill() {
    return MeleeLine::SkillWithEffect<SoldierSkill::Dash>(skillEffect.get());
}

void ArcherCavalry::Reset() {
    BowSoldier::Reset();
    isBeginBattle_ = false;
    EnableSkillCollider(skillColliderOn_);
}

void ArcherCavalry::OnWeaponEnter(HostWeapon* weapon, engine::Collider* other) {
    // BowSoldier::OnWeaponEnter returns nothing, so a counted hit is recognised by the counter
    // moving. If it reads 2 before and 2 after, the contact was no hit and nothing plays; if it
    // reads 3 after, the sound and effect follow.
    const int before = weapon ? weapon->damageCounter : 0;
    BowSoldier::OnWeaponEnter(weapon, other);
    if (!weapon || weapon->damageCounter == before) return;
    PlayHitSound();
    PlayHitEffect(other);
}

float ArcherCavalry::NearAtkRate() const {
    const auto* stats = GetProperty<ArcherCavalryProperty>();
    return stats ? stats->nearAtkRate : 0.5f;
}

float ArcherCavalry::ShootSpeed() const {
    const auto* stats = GetProperty<ArcherCavalryProperty>();
    return stats ? stats->shootSpeed : 3;
}

float ArcherCavalry::DashSpeed() const {
    const auto* stats = GetProperty<ArcherCavalryProperty>();
    return stats ? stats->dashSpeed : 3;
}

void ArcherCavalry::PlayHitSound() {
    SoundMgr::Instance()->PlayRandomTrackSound(soldierGroupType, HitSounds);
}

void ArcherCavalry::PlayHitEffect(engine::Collider* other) {
    if (HitEffect.empty() || !other) return;
    engine::GameObject* effect = AssetsManager::Instance()->ApplyEffect(HitEffect, HitEffectDuration);
    if (!effect) return;
    const engine::GameObject* shot = AssetsManager::Instance()->GetWeaponTemplate(weapon);
    // Without a weapon template the unit's own position decides which surface point counts as
    // nearest.
    const engine::Vector3 from = shot ? shot->transform()->position() : transform()->position();
    effect->transform()->position(other->ClosestPoint(from));
    effect->SetActive(true);
}

void ArcherCavalry::EnableSkillCollider(bool on) {
    if (engine::Collider* c = skillCollider.get()) c->enabled(on);
}

SoldierSkill::Dash* ArcherCavalry::GetDash() {
    return GetSkill<SoldierSkill::Dash>();
}

void ArcherCavalry::SetCanDamage(bool canDamage) {
    if (remoteHealper) remoteHealper->SetCanDamage(canDamage);
}

float ArcherCavalry::damageRate() {
    const auto* property = GetProperty<ArcherCavalryProperty>();
    return property ? property->dashDamageRate : 1;
}

void ArcherCavalry::SetDamageRate(float rate) {
    // The rate is written into the property record itself, so damageRate() returns it until
    // something writes another. Without a record the call does nothing and damageRate() stays at
    // 1.
    if (auto* property = GetProperty<ArcherCavalryProperty>()) property->dashDamageRate = rate;
}

void ArcherCavalryAI::TargetState::Stay(FSMCore&, float) {
    const RemoteSoldierProperty* stats = BowLine::Stats(soldier);
    // Without a ranged record there is no minAttackDistance to test, so the unit neither picks a
    // target nor leaves this state.
    if (!stats) return;
    // The result is stored even when it is null, so curTarget always matches what the branches
    // below tested and no earlier target lingers.
    soldier->curTarget = soldier->onSelectTarget();
    BaseSoldier* target = soldier->curTarget.get();
    if (!target)
        soldier->SwitchState<IdleState>();
    else if (BowLine::HasMelee<ArcherCavalryAI>(soldier) &&
             BowLine::Within(soldier, target, stats->minAttackDistance))
        soldier->SwitchState<NearAttackState>();
    else
        soldier->SwitchState<ChaseState>();
}

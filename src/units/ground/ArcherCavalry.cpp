#include "units/ground/ArcherCavalry.h"

#include "battle/SoldierSkill/Dash.h"
#include "boot/AssetsManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/SoundMgr.h"

void ArcherCavalry::CustomAwake() {
    RemoteSoldier::CustomAwake();
    remoteHealper = std::make_unique<RemoteDashHelper>(this, this);
}

void ArcherCavalry::Update() {
    RemoteSoldier::Update();
    if (remoteHealper) remoteHealper->Tick(engine::Time::deltaTime());
}

void ArcherCavalry::OnTriggerEnter(engine::Collider* other) {
    if (isBeginBattle_ && remoteHealper) remoteHealper->OnTriggerEnter(other);
}

void ArcherCavalry::onBattleBegin() {
    RemoteSoldier::onBattleBegin();
    isBeginBattle_ = true;
}

void ArcherCavalry::onBattleEnd() {
    RemoteSoldier::onBattleEnd();
    if (engine::GameObject* effect = skillEffect.get()) effect->SetActive(false);
}

std::shared_ptr<BaseSkill> ArcherCavalry::GetSkill() {
    auto dash = std::make_shared<SoldierSkill::Dash>();
    dash->SetSkillEffect(skillEffect.get());
    return dash;
}

void ArcherCavalry::Reset() {
    RemoteSoldier::Reset();
    isBeginBattle_ = false;
}

void ArcherCavalry::PlayHitSound() {
    SoundMgr::Instance()->PlayRandomTrackSound(soldierGroupType, HitSounds);
}

void ArcherCavalry::PlayHitEffect(engine::Collider* other) {
    if (HitEffect.empty() || !other) return;
    engine::GameObject* effect = AssetsManager::Instance()->ApplyEffect(HitEffect, HitEffectDuration);
    if (!effect) return;
    effect->transform()->position(other->ClosestPoint(transform()->position()));
    effect->SetActive(true);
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
    if (auto* property = GetProperty<ArcherCavalryProperty>()) property->dashDamageRate = rate;
}

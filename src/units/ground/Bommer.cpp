#include "units/ground/Bommer.h"

#include "battle/SoldierSkill/DashBomb.h"
#include "core/Utils.h"

std::unique_ptr<BaseAI> Bommer::GetAI() {
    return std::make_unique<BommerAI>();
}

void Bommer::onBattleEnd() {
    Unit::onBattleEnd();
    if (engine::GameObject* effect = skillEffect.get()) effect->SetActive(false);
}

void Bommer::onDead(bool switchDead) {
    BaseSoldier::onDead(switchDead);
    SwitchState(GetAIName() + "+DeadState");
}

std::shared_ptr<BaseSkill> Bommer::GetSkill() {
    return MeleeLine::SkillWithEffect<SoldierSkill::DashBomb>(skillEffect.get());
}

void Bommer::Reset() {
    NearSoldier::Reset();
    if (engine::GameObject* effect = skillEffect.get()) effect->SetActive(false);
    ShowBomb(false);
}

void Bommer::ShowBomb(bool shown) {
    if (HostWeapon* w = weapon.get()) w->gameObject()->SetActive(shown);
}

float BommerAI::DashSpeed(Bommer* self) {
    const auto* property = self->GetProperty<BommerProperty>();
    return property ? property->dashSpeed : 0;
}

void BommerAI::BombState::CustomSequence::InitSequence() {
    SoldierSequence::InitSequence();
    totalTime = Utils::Frame2Second(20, 1);
    AddEvent(0, [](engine::Object* data) { static_cast<Bommer*>(data)->TriggerAnima("any2attack", 1); });
    AddEvent(Utils::Frame2Second(14, 1), [](engine::Object* data) {
        auto* self = static_cast<Bommer*>(data);
        self->ShowBomb(true);
        self->ActiveWeapon();
    });
    AddEvent(Utils::Frame2Second(19, 1),
             [](engine::Object* data) { static_cast<Bommer*>(data)->InactiveWeapon(); });
}

void BommerAI::BombState::InitSequence(BaseSoldier* self) {
    self->FreezeMove(true);
    SoldierAnimaState::InitSequence(self);
}

void BommerAI::BombState::OnSequenceend() {
    auto* self = static_cast<Bommer*>(soldier);
    if (HostWeapon* w = self->weapon.get()) w->ResetDamageCount();
    // The full Health, not what is left of it.
    if (self->soldierProperty) self->onGetDamage(self->soldierProperty->Health, DamageType::Invaild);
}

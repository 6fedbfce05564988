/*
 * Handles the bomber's skill effect, bomb object and death, while the blast itself runs in
 * SelfBombState, which calls ShowBomb.
 */
#include "units/ground/Bommer.h"

#include "battle/SoldierSkill/DashBomb.h"

std::unique_ptr<BaseAI> Bommer::GetAI() {
    return std::make_unique<BommerAI>();
}

void Bommer::onBattleEnd() {
    Unit::onBattleEnd();
    if (engine::GameObject* effect = skillEffect.get()) effect->SetActive(false);
}

void Bommer::onDead(bool switchDead) {
    BaseSoldier::onDead(switchDead);
    SwitchState(StateKey("DeadState"));
}

std::shared_ptr<BaseSkill> Bommer::GetSkill() {
    return MeleeLine::SkillWithEffect<SoldierSkill::DashBomb>(skillEffect.get());
}

void Bommer::Reset() {
    NearSoldier::Reset();
    if (engine::GameObject* effect = skillEffect.get()) effect->SetActive(false);
    // The blast shows the bomb at frame 14, so it is hidden here for a reused unit to start
    // without it.
    ShowBomb(false);
}

void Bommer::ShowBomb(bool shown) {
    if (HostWeapon* w = weapon.get()) w->gameObject()->SetActive(shown);
}

float BommerAI::DashSpeed(Bommer* self) {
    const auto* property = self->GetProperty<BommerProperty>();
    // Without a record the dash speed is 0.
    return property ? property->dashSpeed : 0;
}

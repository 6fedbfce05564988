/*
 * Shows the weapon's impact effect for the swing's hitting window: HammermanAI calls ShowImpact at
 * weapon-on and HideImpact at weapon-off, and Reset hides it too. They all find the effect through
 * Impact, so a weapon without one still swings, only with nothing shown.
 */
#include "units/ground/Hammerman.h"

#include "battle/BattleManager.h"
#include "battle/SoldierSkill/Powerful.h"
#include "core/LogMgr.h"
#include "engine/core/ParticleSystem.h"

std::unique_ptr<BaseAI> Hammerman::GetAI() {
    return std::make_unique<HammermanAI>();
}

std::shared_ptr<BaseSkill> Hammerman::GetSkill() {
    return MeleeLine::SkillWithEffect<SoldierSkill::Powerful>(skillEffect.get());
}

void Hammerman::Reset() {
    ShieldSoldier::Reset();
    HideImpact();
    if (engine::GameObject* impact = Impact())
        BattleManager::PrepareEffect(impact->GetComponent<engine::ParticleSystem>());
}

engine::GameObject* Hammerman::Impact() {
    HostWeapon* w = weapon.get();
    if (w && w->transform()->childCount() > 0) return w->transform()->GetChild(0)->gameObject();
    // The lookup runs on every swing, so the flag keeps the error from repeating.
    if (!impactMissingLogged) {
        impactMissingLogged = true;
        Fennick::LogMgr::LogError(gameObject()->name() + ": the weapon has no impact effect");
    }
    return nullptr;
}

void Hammerman::ShowImpact() {
    engine::GameObject* impact = Impact();
    if (!impact) return;
    auto* particles = impact->GetComponent<engine::ParticleSystem>();
    if (particles) BattleManager::OnHandleEffect(particles);
    impact->SetActive(true);
    if (particles) {
        // Clears particles left from the last swing, so Play starts from an empty effect.
        particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        particles->Play();
    }
}

void Hammerman::HideImpact() {
    if (engine::GameObject* impact = Impact()) impact->SetActive(false);
}

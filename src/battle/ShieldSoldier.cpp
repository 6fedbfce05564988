/*
 * Passes hits on to the soldier's property, scaling Remote ones while the shield is open. Each
 * scaled hit also triggers the shield reaction, which limits its own rate by the effect's playing
 * time.
 */
#include "battle/ShieldSoldier.h"

#include "battle/BattleManager.h"
#include "battle/SoldierProperty.h"
#include "engine/core/ParticleSystem.h"
#include "ui/SoundMgr.h"

void ShieldSoldier::onGetDamage(const BigNumber& atk_dmg, DamageType damageType) {
    SoldierProperty* property = soldierProperty.get();
    if (!property) return;
    if (damageType != DamageType::Remote || !isOpenShield) {
        property->Damage(damageType, atk_dmg);
        return;
    }
    // With dmgRduRate 0.5 a Remote hit of 100 is passed on as 50.
    property->Damage(DamageType::Remote, atk_dmg * BigNumber(dmgRduRate));
    onShield();
}

void ShieldSoldier::Reset() {
    NearSoldier::Reset();
    if (engine::GameObject* effect = shieldEffect.get()) {
        effect->SetActive(false);
        BattleManager::PrepareEffect(effect->GetComponent<engine::ParticleSystem>());
    }
}

void ShieldSoldier::onShield() {
    ShieldReaction(shieldEffect.get(), shieldSounds);
}

void ShieldSoldier::ShieldReaction(engine::GameObject* effect, const std::vector<std::string>& sounds) {
    if (!effect) return;
    auto* particles = effect->GetComponent<engine::ParticleSystem>();
    if (particles) BattleManager::OnHandleEffect(particles);
    if (effect->activeSelf()) {
        // A flash younger than 0.5 s plays on, and this hit makes no sound either. Without
        // particles there is no time to read, so an effect already shown is left as it is.
        if (!particles || particles->time() < 0.5f) return;
        effect->SetActive(false);
    }
    effect->SetActive(true);
    if (particles) particles->Play();
    SoundMgr::Instance()->PlayRandomSoundSingleTrack(sounds);
}

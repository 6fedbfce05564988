/*
 * Handles a single shell from loading to firing, and the show and hide of launch effects. An
 * engine keeps the shell from LoadShell until its shot and then passes it to FireShell, while
 * ShowAndPlay and Hide act as a pair on one effect object.
 */
#include "units/ground/SiegeLine.h"

#include "battle/BattleManager.h"
#include "battle/FiredWeapon.h"
#include "boot/AssetsManager.h"
#include "engine/core/ParticleSystem.h"

namespace SiegeLine {

FiredWeapon* LoadShell(BaseSoldier* self, const std::string& weapon, const engine::Transform* firePoint) {
    auto* shell = AssetsManager::Instance()->ApplyWeapon<FiredWeapon>(weapon);
    if (!shell) return nullptr;
    engine::Transform* at = shell->transform();
    at->position(FirePoint(self, firePoint));
    if (BaseSoldier* target = self->curTarget.get()) {
        engine::Vector3 dir = target->transform()->position() - at->position();
        dir.y = 0;
        // A target straight above or at the fire point leaves no ground direction to look along,
        // so the shell keeps its rotation.
        if (dir.sqrMagnitude() > 1e-10f) at->rotation(engine::Quaternion::LookRotation(dir));
    }
    return shell;
}

void FireShell(BaseSoldier* self, FiredWeapon* shell, engine::Vector3 aim, float flyTime) {
    if (!shell) return;
    // Detached first, so the shell no longer follows the engine as that turns or moves.
    shell->transform()->SetParent(nullptr);
    shell->weaponCamp = self->soldierCamp;
    // A unit without a property record fires with a default BigNumber as its attack.
    shell->weaponAttack = self->soldierProperty ? self->soldierProperty->Attack : BigNumber();
    shell->Fire(self->soldierGroupType, shell->transform()->position(), aim, flyTime);
    BowLine::FaceUp(self, aim);
}

void ShowAndPlay(engine::ParticleSystem* effect) {
    if (!effect) return;
    BattleManager::OnHandleEffect(effect);
    effect->gameObject()->SetActive(true);
    effect->Play();
}

void Hide(engine::ParticleSystem* effect) {
    if (!effect) return;
    BattleManager::PrepareEffect(effect);
    effect->gameObject()->SetActive(false);
}

}  // namespace SiegeLine

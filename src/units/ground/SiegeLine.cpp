#include "units/ground/SiegeLine.h"

#include "battle/BattleManager.h"
#include "engine/core/ParticleSystem.h"

namespace SiegeLine {

void ShowAndPlay(engine::ParticleSystem* effect) {
    if (!effect) return;
    BattleManager::OnHandleEffect(effect);
    effect->gameObject()->SetActive(true);
    effect->Play();
}

void Hide(engine::ParticleSystem* effect) {
    if (effect) effect->gameObject()->SetActive(false);
}

}  // namespace SiegeLine

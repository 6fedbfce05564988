/*
 * Acts in Awake alone, and changes nothing without a game root or its mark.
 */
#include "ui/LowQualityAdapt.h"

#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "ui/NewGIFPlay.h"

void LowQualityAdapt::Awake() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->LowQualityMark) return;
    if (auto* gif = gameObject()->GetComponent<NewGIFPlay>()) {
        gif->Pause();
        gif->UnloadAsset();
        gif->enabled(false);
    }
    // Done with or without a player on the object.
    if (render) render->sizeDelta(size);
}

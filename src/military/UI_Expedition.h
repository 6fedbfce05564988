// The expedition's map screen, as far as the world page and the expedition battle's exit reach it
// so far: a day's first showing binds a run (epoch 3 below the fourth epoch, else the player's),
// the battle button into the level to fight next and the back button. The expedition's map work
// adds the level points, treasures, shop, buffs and the difficulty and epoch choices.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UI_Expedition : public UIBase {
public:
    engine::Ref<engine::Button> battle_btn;
    engine::Ref<engine::Button> back_btn;

    void Awake() override;
    void OnView() override;
    // Into the level's battle; with no level to fight, a toast.
    void OnBattleButtonDown();
    void OnBackButtonDown();

    ENGINE_COMPONENT_FIELDS(UI_Expedition, UIBase, battle_btn, back_btn)
};

/*
 * Turns a click on either button into a bound run, then hides the panel.
 */
#include "military/SelectDifficultyPanel.h"

#include "engine/core/GameObject.h"
#include "military/CrusadeManager.h"
#include "military/UI_Expedition.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

void SelectDifficultyPanel::Awake() {
    engine::Ref<SelectDifficultyPanel> self(this);
    ReplaceClick(commonMode_btn.get(), [self] {
        if (self) self->Choose(ExpeditionDifficulty::Common);
    });
    ReplaceClick(difficulMode_btn.get(), [self] {
        if (self) self->Choose(ExpeditionDifficulty::Difficult);
    });
}

void SelectDifficultyPanel::Choose(ExpeditionDifficulty difficulty) {
    CrusadeManager* crusade = CrusadeManager::Instance();
    crusade->CurDifficulty(difficulty);
    crusade->BindExpeditionData(1);
    // Comes after the bind because the map's Refresh reads the difficulty and level index from
    // CrusadeManager. When no map is found there is nothing to redraw and the panel still hides.
    if (auto* map = UIMgr::Instance()->FindUI<UI_Expedition>()) map->Refresh();
    gameObject()->SetActive(false);
}

/*
 * Stores the chosen difficulty and closes itself, then either hands over to the epoch choice or
 * binds epoch 3 and refreshes the expedition map if one is found.
 */
#include "military/UI_ExpeditionSelectDifficulty.h"

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "military/CrusadeManager.h"
#include "military/UI_Expedition.h"
#include "military/UI_ExpeditionSelectEpoch.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

void UI_ExpeditionSelectDifficulty::Awake() {
    engine::Ref<UI_ExpeditionSelectDifficulty> self(this);
    ReplaceClick(commonMode_btn.get(), [self] {
        if (self) self->Choose(ExpeditionDifficulty::Common);
    });
    ReplaceClick(difficulMode_btn.get(), [self] {
        if (self) self->Choose(ExpeditionDifficulty::Difficult);
    });
}

void UI_ExpeditionSelectDifficulty::Choose(ExpeditionDifficulty difficulty) {
    CrusadeManager* crusade = CrusadeManager::Instance();
    crusade->CurDifficulty(difficulty);
    UIMgr::Instance()->DisposeUI(kTypeName);
    GameManager* root = GameManager::Instance();
    // At epoch 4 the next screen has two epochs to offer, 3 and 4. At epoch 3 or lower, or without
    // player data, control falls through to the bind.
    if (root && root->PlayerData && root->PlayerData->epoch > 3) {
        UIMgr::TryAsyncOpen<UI_ExpeditionSelectEpoch>();
        return;
    }
    crusade->BindExpeditionData(3);
    if (auto* map = UIMgr::Instance()->FindUI<UI_Expedition>()) map->Refresh();
}

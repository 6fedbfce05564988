#include "events/goblins/UI_Goblins_Offline.h"

#include "engine/core/GameObject.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/UI_Goblins_Game.h"

void UI_Goblins_Offline::ShowOffline(const BigNumber& amount, double seconds, UI_Goblins_Game* hud) {
    host = hud;
    totalBenifits = amount;
    offlineSeconds = seconds;
    gameObject()->SetActive(true);
    GoblinsManager::Instance()->PauseG();
}

void UI_Goblins_Offline::HideOffline() {
    gameObject()->SetActive(false);
    GoblinsManager::Instance()->ResumeG();
}

void UI_Goblins_Offline::gainOffline() {
    const BigNumber amount = totalBenifits;
    HideOffline();
    GoblinsManager* manager = GoblinsManager::Instance();
    manager->GianBenifits(amount, true);
    manager->SaveData(Op_SaveMode::SyncOffline, true);
}

bool UI_Goblins_Offline::isShowing() const {
    return gameObject()->activeInHierarchy();
}

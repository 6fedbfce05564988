#include "events/passes/FestivalManager.h"

#include "economy/GameManager.h"
#include "events/passes/FestivalData.h"

void FestivalManager::OnBattlePassBought() {
    GameManager* root = GameManager::Instance();
    auto record = root ? root->GetFestivalData() : nullptr;
    if (!record) return;
    record->isGoldBattlePass = true;
    record->SetDirty();
}

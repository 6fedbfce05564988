#include "events/passes/HalloweenManager.h"

#include "economy/GameManager.h"
#include "events/passes/ChristmasData.h"

void HalloweenManager::OnBattlePassBought() {
    GameManager* root = GameManager::Instance();
    auto record = root ? root->GetHalloweenData() : nullptr;
    if (!record) return;
    record->isGoldBattlePass = true;
    record->SetDirty();
}

#include "events/goblins/GoblinsManager.h"

#include "economy/GameManager.h"
#include "events/goblins/GoblinsSaveData.h"

void GoblinsManager::ChangeArmyAddition(int value) {
    GameManager* root = GameManager::Instance();
    auto record = root ? root->GetGoblinsSaveData() : nullptr;
    if (!record) return;
    record->armyAddition = value;
    record->SetDirty();
}

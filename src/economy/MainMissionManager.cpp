#include "economy/MainMissionManager.h"

#include "economy/GameManager.h"
#include "platform/InviteFriendCtrl.h"

void MainMissionManager::EnterNewEpoch() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return;
    root->PlayerData->EnterNewEpoch();
    GameManager::Save(true);
    if (root->PlayerData->epoch > 1) Fennick::InviteFriendCtrl::Instance()->CheckReceiveShare();
}

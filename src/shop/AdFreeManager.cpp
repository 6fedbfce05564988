#include "shop/AdFreeManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameUtils.h"
#include "core/LogMgr.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "platform/SdkMgr.h"

void AdFreeManager::SetIsNewModeEnabled(bool value) {
    IsNewModeEnabled = value;
    Fennick::EventManager::Instance()->DispatchEvent("NotifyFreeAdIsNewModeEnabled", value);
    Fennick::EventManager::Instance()->DispatchEvent("NotifyAdState");
}

void AdFreeManager::UseCard(const std::function<void(bool)>& cb) {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData || root->PlayerData->cardAdFreeCount <= 0) {
        if (cb) cb(false);
        return;
    }
    --root->PlayerData->cardAdFreeCount;
    GameManager::Save(true);
    Fennick::EventManager::Instance()->DispatchEvent("NotifyNewNoAD");
    if (cb) cb(true);
}

void AdFreeManager::GetNoAdCardStatus(const std::function<void(bool)>& cb) {
    GameManager* root = GameManager::Instance();
    if (cb) cb(root && root->PlayerData && root->PlayerData->cardAdFreeCount > 0);
}

bool AdFreeManager::GetCanFreeAdGift() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData || !IsNewModeEnabled) return false;
    if (!Fennick::GameUtils::Instance()->CheckOpenShopping(false)) return false;
    const auto& game = Fennick::SdkMgr::Instance()->RemoteCfg().gameCfg;
    const int dailyMax = std::max(1, game ? game->oneDayMaxAdFreeAdGiftCount : 0);
    return root->PlayerData->oneDayFreeAdGiftCount < dailyMax;
}

void AdFreeManager::OpenNoAdPanel(const std::string& source) {
    Fennick::LogMgr::LogNormal("AdFreeManager.OpenNoAdPanel " + source);
}

void AdFreeManager::ResetDaily() {}

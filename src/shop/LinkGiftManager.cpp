#include "shop/LinkGiftManager.h"

#include <cstdlib>

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "platform/TTImpl.h"
#include "shop/PurchaseData.h"
#include "shop/ShoppingConfig.h"
#include "warmap/WarData.h"

namespace {

// Under the newer unlock rule the chain packs open at a fixed campaign level.
constexpr int kChainGiftUnlockLevel = 12;

}  // namespace

bool LinkGiftManager::CheckGiftState() {
    ++giftStateChecks;
    GameManager* root = GameManager::Instance();
    ConfigManager* configs = ConfigManager::Instance();
    if (!root || !root->PurchaseData || !configs || !configs->ShoppingConfig) return false;
    ::PurchaseData& record = *root->PurchaseData;
    // Catalogue order, not the position index's name order: the first row is the next pack.
    const ProductConfig* first = nullptr;
    int rows = 0;
    for (const ProductConfig& row : configs->ShoppingConfig->ProductConfigs) {
        if (row.Position != ShopPosition::LinkGift) continue;
        if (!first) first = &row;
        ++rows;
    }
    if (record.buyChainGiftCount >= rows || !first) return false;
    const bool newer = TTImpl::Instance && TTImpl::Instance->Use1411BConfig();
    const int unlockLevel = newer ? kChainGiftUnlockLevel : std::atoi(first->unlockParam.c_str());
    const int warLevel = root->WarData ? root->WarData->curWarLevel : 0;
    if (warLevel >= unlockLevel && record.getGiftResetDisplayTime(first->name) == -1)
        record.SyncGiftDisplayTime(first->name);
    return record.getGiftResetDisplayTime(first->name) > 0;
}

/*
 * Answers whether the chain offer is on show and, as a side effect, starts its display window on a
 * check that finds the war level high enough.
 */
#include "shop/LinkGiftManager.h"

#include <string>

#include "economy/GameManager.h"
#include "platform/TTImpl.h"
#include "shop/PurchaseData.h"
#include "shop/UI_Shopping_GiftPanel.h"
#include "warmap/WarData.h"

bool LinkGiftManager::CheckGiftState() {
    ++giftStateChecks;
    GameManager* root = GameManager::Instance();
    PurchaseData* record = root ? root->PurchaseData.get() : nullptr;
    if (!record) return false;
    const std::vector<ProductConfig> chain = UI_Shopping_GiftPanel::ProductsInOrder(ShopPosition::LinkGift);
    // Once the packs bought equal the chain's length, nothing is left to offer.
    if (chain.empty() || record->buyChainGiftCount >= static_cast<int>(chain.size())) return false;
    const ProductConfig& first = chain.front();
    int unlock = kNewerUnlockLevel;
    if (!(TTImpl::Instance && TTImpl::Instance->Use1411BConfig()))
        unlock = std::atoi(first.unlockParam.c_str());
    const int warLevel = root->WarData ? root->WarData->curWarLevel : 0;
    // Only -1 lets a window start: with unlock at 12, war level 11 changes nothing and 12 starts
    // it.
    if (warLevel >= unlock && record->getGiftResetDisplayTime(first.name) == -1) {
        record->SyncGiftDisplayTime(first.name);
        record->SetDirty();
    }
    return record->getGiftResetDisplayTime(first.name) > 0;
}

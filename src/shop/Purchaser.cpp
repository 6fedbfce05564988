#include "shop/Purchaser.h"

#include "core/LogMgr.h"
#include "economy/GameManager.h"

void Purchaser::UnlockGift(ShopProduct product) {
    Fennick::LogMgr::LogNormal("Purchaser.UnlockGift ", static_cast<int>(product));
    unlocked_.push_back(product);
}

void Purchaser::ShowGiftPop(ShopProduct product) {
    Fennick::LogMgr::LogNormal("Purchaser.ShowGiftPop ", static_cast<int>(product));
    giftPops_.push_back(product);
}

void Purchaser::ShowNewPlayerGiftPop() {
    Fennick::LogMgr::LogNormal("Purchaser.ShowNewPlayerGiftPop");
    ++newPlayerGiftPops_;
}

void Purchaser::QueryCardState(ShopCard card, const std::function<void(bool)>& cb, bool) {
    GameManager* root = GameManager::Instance();
    const bool active = root && root->PlayerData && activeCards.count(card) > 0;
    if (cb) cb(active);
}

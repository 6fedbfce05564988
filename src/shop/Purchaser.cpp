#include "shop/Purchaser.h"

#include "core/LogMgr.h"

void Purchaser::UnlockGift(ShopProduct product) {
    Fennick::LogMgr::LogNormal("Purchaser.UnlockGift ", static_cast<int>(product));
    unlocked_.push_back(product);
}

#include "shop/PurchaseData.h"

#include <algorithm>

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(PurchaseData)

void PurchaseData::ClearCacheOrderAndPurchaseData() {
    JsonUnknownMembers().members()[kCacheOrderAndPurchaseData] = nlohmann::ordered_json::object();
}

void PurchaseData::AddUnlockGift(const std::string& giftName) {
    if (std::find(unlockNewGift.begin(), unlockNewGift.end(), giftName) == unlockNewGift.end())
        unlockNewGift.push_back(giftName);
}

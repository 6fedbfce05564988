#include "shop/PurchaseData.h"

#include "engine/base/JsonReflect.h"

SAVE_JSON_DATA_IMPL(PurchaseData)

void PurchaseData::ClearCacheOrderAndPurchaseData() {
    JsonUnknownMembers().members()[kCacheOrderAndPurchaseData] = nlohmann::ordered_json::object();
}

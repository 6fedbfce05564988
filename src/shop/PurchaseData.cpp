/*
 * Answers the shop's questions about offers, new marks and daily packs from the saved record, with
 * the catalogue supplying product ids and display times. An offer's start is kept as a stamp and
 * the time left is worked out from NetTime at each call, so no timer runs here. Some changes mark
 * the record dirty themselves and others leave that to the caller, so check which before adding a
 * call.
 */
#include "shop/PurchaseData.h"

#include <algorithm>

#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/JsonReflect.h"
#include "net/NetTime.h"
#include "shop/Purchaser.h"
#include "shop/ShoppingConfig.h"

SAVE_JSON_DATA_IMPL(PurchaseData)

namespace {

bool PurchaseListHas(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

const ShoppingConfig* PurchaseCatalogue() {
    ConfigManager* configs = ConfigManager::Instance();
    return configs ? configs->ShoppingConfig.get() : nullptr;
}

}  // namespace

void PurchaseData::ClearCacheOrderAndPurchaseData() {
    // Written among the unknown members, since no reflected field holds this key.
    JsonUnknownMembers().members()[kCacheOrderAndPurchaseData] = nlohmann::ordered_json::object();
}

void PurchaseData::AddUnlockGift(const std::string& giftName) {
    if (!PurchaseListHas(unlockNewGift, giftName)) unlockNewGift.push_back(giftName);
}

void PurchaseData::ConfirmUnlockGift(const std::string& giftName) {
    auto it = std::find(unlockNewGift.begin(), unlockNewGift.end(), giftName);
    if (it != unlockNewGift.end()) unlockNewGift.erase(it);
}

void PurchaseData::SyncGiftDisplayTime(const std::string& giftName) {
    if (GameManager* root = GameManager::Instance()) root->showGiftRedPoint = true;
    giftDisplayTime[giftName] = PlayerData::Stamp(NetTime::Now());
    SetDirty();
}

float PurchaseData::getGiftResetDisplayTime(const std::string& giftName) const {
    auto it = giftDisplayTime.find(giftName);
    if (it == giftDisplayTime.end()) return -1;
    const ShoppingConfig* catalogue = PurchaseCatalogue();
    const ProductConfig* product = catalogue ? catalogue->getConfigByName(giftName) : nullptr;
    if (!product) {
        Fennick::LogMgr::LogWaring("PurchaseData: no catalogue row named " + giftName);
        return -1;
    }
    if (product->displayTime == -1) return -1;
    const float display = static_cast<float>(product->displayTime);
    const float elapsed =
        static_cast<float>((NetTime::Now() - PlayerData::DecodeStamp(it->second)).TotalSeconds());
    // With a display time of 3600, a start 600 s ago leaves 3000 and one 4000 s ago leaves 0; a
    // start stamp ahead of now would give more than 3600 and is cut back to it.
    const float r = display - elapsed;
    if (r < 0) return 0;
    return r > display ? display : r;
}

void PurchaseData::SyncNewPlayerGiftShowDelay() {
    showNewPlayerGiftResetTime = PlayerData::Stamp(NetTime::Now());
    SetDirty();
}

bool PurchaseData::ShouldShowNewPlayerGiftTime() const {
    if (showNewPlayerGiftResetTime.empty() || showNewPlayerGiftResetTime == "0") return true;
    const double elapsed =
        (NetTime::Now() - PlayerData::DecodeStamp(showNewPlayerGiftResetTime)).TotalSeconds();
    // At exactly 600 s the pop-up still waits.
    return elapsed > kNewPlayerGiftDelaySeconds;
}

void PurchaseData::ResetData() {
    smallCardDiamond = false;
    freeGiftState = false;
    showDailyRed = true;
    const ShoppingConfig* catalogue = PurchaseCatalogue();
    // The daily free pack shares playOnlyOnce with the started offers, so removing its id is what
    // lets DailyFreeGiftState answer true again; the other ids stay.
    if (const ProductConfig* free =
            catalogue ? catalogue->getConfigByName(ShopProduct::每日免费礼包) : nullptr)
        std::erase(playOnlyOnce, free->iOSId);
}

bool PurchaseData::DailyFreeGiftState() const {
    if (!Purchaser::ShouldShowDailyGift()) return false;
    const ShoppingConfig* catalogue = PurchaseCatalogue();
    const ProductConfig* free = catalogue ? catalogue->getConfigByName(ShopProduct::每日免费礼包) : nullptr;
    return free && !PurchaseListHas(playOnlyOnce, free->iOSId);
}

void PurchaseData::AddSubsidyBuy(const std::string& id) {
    if (PurchaseListHas(subsidyBuyIdList, id)) Fennick::LogMgr::LogError("AddSubsidyBuy Contains id:" + id);
    subsidyBuyIdList.push_back(id);
    SetDirty();
}

bool PurchaseData::HasSubsidyBuy(const std::string& id) const {
    return PurchaseListHas(subsidyBuyIdList, id);
}

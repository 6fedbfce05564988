/*
 * Builds and resets the IM event's save record. GetDefault makes a record that is playable at
 * once, Init gives an item its empty state, and the gift queries turn bought product ids into yes
 * or no. The changing methods mark the record dirty; writing it is left to the manager.
 */
#include "events/im/IMActivityData.h"

#include <algorithm>

#include "boot/AssetsLoaderMgr.h"
#include "core/LogMgr.h"
#include "data/ConfigManager.h"
#include "engine/base/JsonReflect.h"
#include "events/im/IMActivityManager.h"
#include "events/im/IMTindelConfig.h"
#include "shop/ShopProduct.h"
#include "shop/ShoppingConfig.h"

SAVE_JSON_DATA_IMPL(IMActivityData)

namespace {

// The record stores store ids, so the product is first looked up by name in the catalogue; without
// configs or a row it counts as not bought.
bool IMGiftBought(const std::vector<std::string>& bought, ShopProduct product) {
    ConfigManager* configs = ConfigManager::Instance();
    const ShoppingConfig* catalogue = configs ? configs->ShoppingConfig.get() : nullptr;
    const ProductConfig* row = catalogue ? catalogue->getConfigByName(product) : nullptr;
    return row && std::find(bought.begin(), bought.end(), row->iOSId) != bought.end();
}

}  // namespace

void ObjectData::Init() {
    level = 0;
    output.clear();
    cost.clear();
    stage = 1;
    // Zero tells GetItemOutput that the growth part is still the base value for level 1.
    lastLevel = 0;
    levelUpAddition = "1";
}

void IMActivityData::AddPurchaserGift(const std::string& id) {
    if (std::find(pGiftList.begin(), pGiftList.end(), id) != pGiftList.end()) return;
    pGiftList.push_back(id);
    SetDirty();
}

void IMActivityData::ResetDaily() {
    AdGiftDict.clear();
    giftDailyBuyCountDict = {};
    SetDirty();
    IMActivityManager::Instance()->SaveData();
}

bool IMActivityData::potionDouble() const {
    return IMGiftBought(pGiftList, ShopProduct::双倍经验药水);
}

bool IMActivityData::turntableDouble() const {
    return IMGiftBought(pGiftList, ShopProduct::双倍转盘奖励);
}

std::shared_ptr<SaveJsonData> IMActivityData::GetDefault() const {
    auto d = std::make_shared<IMActivityData>();
    // Init leaves the level at 0, so it must come before the level is raised to 1.
    ObjectData& first = d->objectDataDict["1"];
    first.Init();
    first.level = 1;
    auto cards =
        AssetsLoaderMgr::Instance()->LoadAssetFromResources<IMTindelConfig>(IMTindelConfig::AssetPath);
    if (!cards) {
        // The record is still usable without cards: each item then keeps a card multiplier of one.
        Fennick::LogMgr::LogError(std::string("IMActivityData: no ") + IMTindelConfig::AssetPath +
                                  "; the new record starts without cards");
        return d;
    }
    for (const IMTindelItem& kind : cards->itemList) {
        IMTindelCardInfo& card = d->tindelCardList.emplace_back();
        card.tindelId = kind.tindelId;
        card.level = 1;
        card.cardCount = 1;
    }
    return d;
}

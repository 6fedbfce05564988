// What the shop did, read from the pack record: the packs whose offer started (playOnlyOnce, by
// product id) and the packs marked new by a pop-up (unlockNewGift, by name), as ShopProduct
// values; and a ready shop holding server packs for the products a test pops.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/EnumExtension.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/ShoppingConfig.h"

namespace testsupport {

inline ShoppingConfig* ShopCatalogue() {
    ConfigManager* configs = ConfigManager::Instance();
    if (!configs) {
        configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        configs->LoadData();
    }
    if (!configs->ShoppingConfig)
        configs->ShoppingConfig = engine::Resources::Load<ShoppingConfig>(ShoppingConfig::AssetPath);
    return configs->ShoppingConfig.get();
}

inline std::vector<ShopProduct> PacksNamed(const std::vector<std::string>& names) {
    std::vector<ShopProduct> out;
    for (const std::string& name : names)
        if (auto value = EnumExtension::FromName<ShopProduct>(name)) out.push_back(*value);
    return out;
}

// The packs whose offer the record started, in start order.
inline std::vector<ShopProduct> StartedPacks() {
    GameManager* root = GameManager::Instance();
    ShoppingConfig* catalogue = ShopCatalogue();
    if (!root || !root->PurchaseData || !catalogue) return {};
    std::vector<std::string> names;
    for (const std::string& id : root->PurchaseData->playOnlyOnce)
        if (const ProductConfig* p = catalogue->getConfigById(id)) names.push_back(p->name);
    return PacksNamed(names);
}

// The packs a pop-up marked new, in order.
inline std::vector<ShopProduct> PoppedPacks() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PurchaseData) return {};
    return PacksNamed(root->PurchaseData->unlockNewGift);
}

// The new-player pop-up was considered (its delay stamped).
inline bool NewPlayerPopStamped() {
    GameManager* root = GameManager::Instance();
    return root && root->PurchaseData && root->PurchaseData->showNewPlayerGiftResetTime != "0";
}

// The game root holds a pack record and the catalogue is loaded, as after the game's start.
inline void HoldPackRecord() {
    ShopCatalogue();
    GameManager* root = GameManager::Instance();
    if (root && !root->PurchaseData) root->PurchaseData = std::make_shared<PurchaseData>();
}

// A shop the store described, with the server's packs of these products cached.
inline void OpenShop(std::initializer_list<ShopProduct> packs) {
    HoldPackRecord();
    ShoppingConfig* catalogue = ShopCatalogue();
    std::vector<GiftBag> bags;
    for (ShopProduct p : packs)
        if (const ProductConfig* c = catalogue ? catalogue->getConfigByName(p) : nullptr) {
            GiftBag bag;
            bag.bagName = c->name;
            bag.bagId = c->iOSId;
            bags.push_back(bag);
        }
    Purchaser::SetStoreState(true, false);
    Purchaser::SetGiftBagsForTests(std::move(bags));
}

}  // namespace testsupport

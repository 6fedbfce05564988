// A gift-pack row of the shop's gift, daily and weekly pages: the pack's name, reward icons,
// price or free/ad button and countdown. Free and ad packs are granted here, without an order.
#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/RechargeTip.h"
#include "shop/ShoppingConfig.h"

class Item_ShopGift : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_ShopGift";
    static constexpr const char* kTemplatePath = "Prefabs/Item/Shop_GiftItem";
    static constexpr const char* kAdPlacement = "LinkGift";
    static constexpr const char* kTroublemakerId = "troublemaker";
    static constexpr int kTroublemakerLimit = 7;
    static constexpr float kCustomGridY = -85;
    static constexpr float kCustomCellSize = 105;

    std::string productID;
    engine::Ref<engine::Text> tvName;
    engine::Ref<engine::GridLayoutGroup> rewardGroup;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> btnPop;
    engine::Ref<engine::Text> tvPrice;
    engine::Ref<engine::Text> tvDisplayTime;
    engine::Ref<engine::Text> additionObject;
    engine::Ref<engine::GameObject> imgRedPoint;
    engine::Ref<RechargeTip> rechargeTip;
    engine::Ref<engine::Image> imgBackground;  ///< the row's own image, replaced by a custom background
    std::optional<ProductConfig> config;
    float expireTime = 0;   ///< seconds left of the row's own offer countdown (scaled frame time)
    float refreshTime = 0;  ///< seconds until a bought pack renews (scaled frame time)

    void SetUpGift(const GiftBag& bag);
    void Update() override;
    // A free or ad pack taken: every row granted through the reward table, the pack marked taken.
    void BuyGiftSkipPurcharse();

    const GiftBag& bag() const { return _bag; }

    ENGINE_COMPONENT_FIELDS(Item_ShopGift, engine::MonoBehaviour, tvName, rewardGroup, btnBuy, btnPop,
                            tvPrice, tvDisplayTime, additionObject, imgRedPoint, rechargeTip, imgBackground)

private:
    bool Taken() const;
    void RefreshRedPoint();

    GiftBag _bag;
};

// A chain-pack row of the shop's chain page: the pack's first reward, its price or free/ad
// button, a lock for the packs not yet reached, and the arrows the page places between rows.
#pragma once

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/RechargeTip.h"
#include "shop/ShoppingConfig.h"

class Item_ShopGift_Link : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_ShopGift_Link";
    static constexpr const char* kTemplatePath = "Prefabs/Item/Shop_GiftItem_Link";
    static constexpr float kTipSeconds = 2.5f;  ///< of real time

    enum State { Taken = 0, Current = 1, Locked = 2 };

    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> btnGift;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardCount;
    engine::Ref<engine::Text> tvPrice;
    engine::Ref<engine::GameObject> adText;  ///< shown instead of the price for an ad pack
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> imgRedPoint;
    engine::Ref<engine::GameObject> leftArrow;
    engine::Ref<engine::GameObject> rightArrow;
    engine::Ref<engine::GameObject> upArrow;
    engine::Ref<engine::GameObject> downArrow;
    engine::Ref<RechargeTip> rechargeTip;
    std::optional<ProductConfig> config;
    std::string productID;

    void SetUpGift(const GiftBag& bag, int state);
    // A free or ad chain pack taken: every row through the reward table, counted as a chain buy.
    void BuyGiftSkipPurcharse();

    ENGINE_COMPONENT_FIELDS(Item_ShopGift_Link, engine::MonoBehaviour, btnBuy, btnGift, rewardIcon,
                            rewardCount, tvPrice, adText, lockIcon, imgRedPoint, leftArrow, rightArrow,
                            upArrow, downArrow, rechargeTip)

private:
    GiftBag _bag;
};

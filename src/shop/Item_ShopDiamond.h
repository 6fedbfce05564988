// A diamond-pack row of the shop's diamond page: the pack's picture, name, price, count, bonus
// label and the double-first badge.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/RechargeTip.h"
#include "shop/ShoppingConfig.h"

// Holds the widget references of one row, which SetUpDiamond fills and tests one by one, so a
// template may leave some unset.
class Item_ShopDiamond : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "Item_ShopDiamond";
    static constexpr const char* kTemplatePath = "Prefabs/Item/Shop_DiamondItem";

    engine::Ref<engine::Text> tvName;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> Addition;
    engine::Ref<engine::GameObject> DoubleFirst;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Text> tvPrice;
    engine::Ref<engine::Text> tvCount;
    engine::Ref<RechargeTip> rechargeTip;
    // Set from the bag's bagId by SetUpDiamond; it is not in the component field list below, so it
    // stays empty until that call.
    std::string productID;

    // Can be called again to refresh the row: it writes the texts anew and replaces the buy click.
    void SetUpDiamond(const GiftBag& bag);

    ENGINE_COMPONENT_FIELDS(Item_ShopDiamond, engine::MonoBehaviour, tvName, imgIcon, Addition, DoubleFirst,
                            btnBuy, tvPrice, tvCount, rechargeTip)
};

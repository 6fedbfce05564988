/*
 * Fills a diamond row from two sources: the GiftBag gives the id, name, count and purchase state,
 * while the product table gives the picture and the bonus label. The price comes from Purchaser,
 * and the buy button passes the product id back to it.
 */
#include "shop/Item_ShopDiamond.h"

#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "shop/Purchaser.h"
#include "shop/SubsidyItem.h"
#include "ui/ButtonClick.h"

void Item_ShopDiamond::SetUpDiamond(const GiftBag& bag) {
    productID = bag.bagId;
    ConfigManager* configs = ConfigManager::Instance();
    const ProductConfig* row = configs && configs->ShoppingConfig
                                   ? configs->ShoppingConfig->getDiamondConfigById(productID)
                                   : nullptr;
    // Without a table row the widgets and the click stay as they were, though productID has
    // already changed.
    if (!row) return;
    if (imgIcon) {
        imgIcon->sprite(row->ShowSprite);
        imgIcon->SetNativeSize();
        // The built-in catalogue loads no pictures: an icon without one would draw a blank box.
        imgIcon->enabled(row->ShowSprite != nullptr);
    }
    if (tvName) tvName->text(LocalizationHelper::GetWord(bag.bagName));
    if (tvPrice) {
        tvPrice->text(Purchaser::getProductPrice(productID));
        SubsidyItem::AddOrRefreshComp(tvPrice.get(), productID);
    }
    // Shows the count of the first content entry; a pack with no contents gets an empty text.
    if (tvCount)
        tvCount->text(bag.bagInfo.empty() ? std::string()
                                          : engine::NetFormat::Format("{0}", bag.bagInfo.front().count));
    if (Addition) {
        Addition->gameObject()->SetActive(!row->addition.empty());
        Addition->text(row->addition);
    }
    // The badge needs a buyCount of 0, so it is gone once one purchase is counted.
    if (DoubleFirst) DoubleFirst->SetActive(bag.doubleFirst && bag.buyCount == 0);
    // A local copy lets the click work without capturing the row.
    const std::string id = productID;
    ReplaceClick(btnBuy.get(), [id] { Purchaser::OnPurchaseClick(id); });
    if (rechargeTip) rechargeTip->SetTip(bag.exp);
}

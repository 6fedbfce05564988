/*
 * Dresses the no-ad card buttons in two steps. OnView first writes what the catalogue and the
 * store can tell at once (price, subsidy mark, order click), then asks for the gift bags. The
 * reply fills _Bags, from which RefreshAddition draws the badges. A completed order ends in
 * OnBuyVerify, which tells the caller and closes the panel.
 */
#include "shop/UI_NoADPanel.h"

#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "shop/RechargeTip.h"
#include "shop/ShopUtils.h"
#include "shop/ShoppingConfig.h"
#include "shop/SubsidyItem.h"
#include "shop/UI_Shopping.h"
#include "ui/ButtonClick.h"

namespace {

// Null when the configs, the table or the named row are missing; OnView turns that into an empty
// id.
const ProductConfig* Row(const char* name) {
    ConfigManager* configs = ConfigManager::Instance();
    return configs && configs->ShoppingConfig ? configs->ShoppingConfig->getConfigByName(name) : nullptr;
}

engine::Text* ButtonText(engine::Button* button) {
    engine::Transform* t = button ? button->transform()->Find("Text") : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void BindOrder(engine::Button* button, const std::string& productId) {
    // The click is replaced, not added, so binding the same button again still gives one order per
    // click.
    ReplaceClick(button, [productId] { Purchaser::OnPurchaseClick(productId); });
}

}  // namespace

void UI_NoADPanel::Awake() {
    engine::Transform* close = transform()->Find("BtnClose");
    engine::Button* button = close ? close->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    engine::Ref<UI_NoADPanel> self(this);
    button->onClick().AddListener([self] {
        if (self) self->CloseSelf();
    });
}

void UI_NoADPanel::OnView() {
    UIBase::OnView();
    const ProductConfig* month = Row("免广告");
    const ProductConfig* week = Row("免广告周卡");
    const std::string monthId = month ? month->iOSId : std::string();
    const std::string weekId = week ? week->iOSId : std::string();
    for (auto [button, id] : {std::pair{btnMonthBuy.get(), monthId}, std::pair{btnWeekBuy.get(), weekId}}) {
        // An empty id leaves the button's price and click untouched.
        if (id.empty()) continue;
        if (engine::Text* text = ButtonText(button)) {
            text->text(Purchaser::getProductPrice(id));
            SubsidyItem::AddOrRefreshComp(text, id);
        }
        BindOrder(button, id);
    }
    engine::Ref<UI_NoADPanel> self(this);
    Purchaser::getGiftBag([self, monthId, weekId](std::optional<std::vector<GiftBag>> bags) {
        if (!self || !bags) return;
        // A failed reply returned above and keeps the old map; a good one replaces it whole, so
        // withdrawn bags don't linger.
        self->_Bags.clear();
        for (const GiftBag& bag : *bags) self->_Bags[bag.bagId] = bag;
        for (auto [button, id] :
             {std::pair{self->btnMonthBuy.get(), monthId}, std::pair{self->btnWeekBuy.get(), weekId}})
            if (self->_Bags.count(id)) self->RefreshAddition(button, id);
    });
    if (btnWeekBuy) btnWeekBuy->gameObject()->SetActive(false);
    ShopUtils::ChangeBtnYearDesc(btnMonthBuy.get());
}

void UI_NoADPanel::OnBuyVerify() {
    // The caller is told before the panel is disposed of.
    if (OnNoADBuyVerify) OnNoADBuyVerify(true);
    Dispose();
}

void UI_NoADPanel::RefreshAddition(engine::Button* button, const std::string& productId) {
    UI_Shopping::RefreshAdditionOf(button, productId, _Bags);
}

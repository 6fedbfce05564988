/*
 * Ties the page's buttons to catalogue products and shows which no-ad card the player holds. Awake
 * raises the loading overlay and OnView requests the card info; the answer lowers the overlay, and
 * so does OnDisView, so leaving before the answer does not keep it up. Between answers Update
 * counts the stored time down locally.
 */
#include "shop/UI_Market.h"

#include <iterator>
#include <vector>

#include "core/TimeUtils.h"
#include "data/ConfigManager.h"
#include "engine/core/Time.h"
#include "shop/ShoppingConfig.h"
#include "shop/UI_Shopping_GiftPanel.h"
#include "ui/ButtonClick.h"
#include "ui/UI_RewardPanel.h"

void UI_Market::Awake() {
    UIBase::Awake();
    _purchaser = Purchaser::Instance();
    UI_RewardPanel::ShowLoading(true);
    engine::Ref<UI_Market> self(this);
    if (engine::Transform* close = transform()->Find("BtnClose"))
        ReplaceClick(close->gameObject()->GetComponent<engine::Button>(), [self] {
            if (self) self->CloseSelf();
        });
    ConfigManager* configs = ConfigManager::Instance();
    ShoppingConfig* catalogue = configs ? configs->ShoppingConfig.get() : nullptr;
    // The close button is bound above this point, so the page can be left even without a
    // catalogue.
    if (!catalogue) return;
    auto bind = [self](engine::Button* button, const ProductConfig* row) {
        if (!row) return;
        // The id is copied because row may point into the local diamonds list, which is gone once
        // Awake returns.
        const std::string id = row->iOSId;
        ReplaceClick(button, [self, id] {
            if (self) self->OnPurchaseClick(id);
        });
    };
    bind(btnMonthCard.get(), catalogue->getConfigByName("小月卡"));
    bind(btnNoADForever.get(), catalogue->getConfigByName("免广告"));
    // The three diamond offers are the catalogue's first three diamond packs.
    const std::vector<ProductConfig> diamonds = UI_Shopping_GiftPanel::ProductsInOrder(ShopPosition::Diamond);
    engine::Button* offers[] = {btn500.get(), btn9000.get(), btn80000.get()};
    // Stops at the shorter list: with two diamond packs, btn500 and btn9000 are bound and btn80000
    // is not.
    for (size_t i = 0; i < std::size(offers) && i < diamonds.size(); ++i) bind(offers[i], &diamonds[i]);
}

void UI_Market::OnView() {
    UIBase::OnView();
    engine::Ref<UI_Market> self(this);
    Purchaser::getCardInfo(
        [self](const std::optional<NoADInfo>& info) {
            if (!self) return;
            // The card state is what the creation's overlay waits for, answered or not.
            UI_RewardPanel::HideLoading();
            self->_info = info;
            if (!info) return;
            // A forever card takes precedence over remaining time; with neither, both card objects
            // stay as they are.
            if (info->isForever) {
                if (self->cardForever) self->cardForever->SetActive(true);
                if (self->cardMonth) self->cardMonth->SetActive(false);
            } else if (info->resetTime > 0) {
                if (self->cardForever) self->cardForever->SetActive(false);
                if (self->cardMonth) self->cardMonth->SetActive(true);
            }
        },
        true);
}

void UI_Market::OnDisView() {
    UIBase::OnDisView();
    UI_RewardPanel::HideLoading();
}

void UI_Market::Update() {
    time += engine::Time::deltaTime();
    if (time < 1) return;
    if (_info && _info->resetTime > 0) {
        // Takes off the time really gathered, not a flat second: a tick reached at 1.02 s
        // subtracts 1.02, so the countdown does not drift.
        _info->resetTime -= time;
        if (tvMonthlyCard) {
            // The tick that brings the time to zero or below hides the text, and later ticks skip
            // this block.
            tvMonthlyCard->gameObject()->SetActive(_info->resetTime > 0);
            tvMonthlyCard->text(TimeUtils::GetTimeStr(_info->resetTime));
        }
    }
    time = 0;
}

void UI_Market::OnPurchaseClick(const std::string& productId) {
    Purchaser::OnPurchaseClick(productId);
}

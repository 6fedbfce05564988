#include "shop/UI_VIP_Pop.h"

#include <optional>
#include <utility>
#include <vector>

#include "battle/BattleManager.h"
#include "data/ConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "shop/Purchaser.h"
#include "shop/ShopCard.h"
#include "shop/ShopUtils.h"
#include "shop/SubsidyItem.h"
#include "ui/ButtonClick.h"

namespace {

std::string VipCardId(const char* name) {
    ConfigManager* configs = ConfigManager::Instance();
    const ProductConfig* row =
        configs && configs->ShoppingConfig ? configs->ShoppingConfig->getConfigByName(name) : nullptr;
    return row ? row->iOSId : std::string();
}

void PriceVipButton(engine::Button* button, const std::string& productId) {
    engine::Transform* t = button && !productId.empty() ? button->transform()->Find("Text") : nullptr;
    engine::Text* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (!text) return;
    text->text(Purchaser::getProductPrice(productId));
    SubsidyItem::AddOrRefreshComp(text, productId);
}

}  // namespace

void UI_VIP_Pop::Start() {
    if (!close_btn) return;
    engine::Ref<UI_VIP_Pop> self(this);
    ReplaceClick(close_btn.get(), [self] {
        if (self) self->CloseSelf();
    });
}

void UI_VIP_Pop::OnView() {
    UIBase::OnView();
    if (BattleManager* mgr = BattleManager::HeldInstance()) mgr->PauseBattle();
    vipCardProductID = VipCardId("小月卡");
    vipYearCardProductID = VipCardId("权益年卡");
    PriceVipButton(btnSmallBuy.get(), vipCardProductID);
    PriceVipButton(btnSmallBuy_Year.get(), vipYearCardProductID);
    engine::Ref<UI_VIP_Pop> self(this);
    Purchaser::getGiftBag([self](std::optional<std::vector<GiftBag>> bags) {
        if (!self || !bags) return;
        self->_Bags.clear();
        for (const GiftBag& bag : *bags) self->_Bags[bag.bagId] = bag;
        self->RefreshAddition(self->btnSmallBuy.get(), self->vipCardProductID);
        self->RefreshAddition(self->btnSmallBuy_Year.get(), self->vipYearCardProductID);
    });
    for (auto [button, id] : {std::pair{btnSmallBuy.get(), vipCardProductID},
                              std::pair{btnSmallBuy_Year.get(), vipYearCardProductID}}) {
        if (!button || id.empty()) continue;
        ReplaceClick(button, [id] { Purchaser::OnPurchaseClick(id); });
    }
    ShopUtils::ChangeBtnYearDesc(btnSmallBuy_Year.get());
}

void UI_VIP_Pop::OnDisView() {
    UIBase::OnDisView();
    if (BattleManager* mgr = BattleManager::HeldInstance()) mgr->ResumeBattle();
}

void UI_VIP_Pop::RefreshAddition(engine::Button* btnObject, const std::string& productId) {
    ShopUtils::RefreshCardAddition(btnObject, productId, _Bags);
}

void UI_VIP_Pop::onBuyCard() {
    Purchaser::QueryCardState(ShopCard::权益卡, nullptr, true);
    CloseSelf();
}

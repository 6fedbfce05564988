/*
 * Shows the ad-free gift pack and starts its purchase. AdFreeManager holds the state on display:
 * the remaining count, whether the gift can be bought, and the reward list. OnView draws all of
 * it; a later NotifyFreeAdGift event either refreshes the button or, once the gift cannot be
 * bought, closes the screen.
 */
#include "shop/UI_ADTicket_2.h"

#include <string>

#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "shop/AdFreeManager.h"
#include "shop/Purchaser.h"
#include "shop/SubsidyItem.h"

void UI_ADTicket_2::Awake() {
    engine::Ref<UI_ADTicket_2> self(this);
    if (btnTicket)
        btnTicket->onClick().AddListener(
            [] { Purchaser::OnPurchaseClick(AdFreeManager::FreeAdGiftProductId); });
    engine::Transform* close = transform()->Find("BtnClose");
    if (engine::Button* button = close ? close->gameObject()->GetComponent<engine::Button>() : nullptr)
        button->onClick().AddListener([self] {
            if (self) self->CloseSelf();
        });
    giftHandle_ = Fennick::EventManager::Instance()->RegisterEvent("NotifyFreeAdGift", [self] {
        if (self) self->OnNotifyAdTicket();
    });
}

void UI_ADTicket_2::OnDestroy() {
    Fennick::EventManager::Instance()->RemoveEvent(giftHandle_);
    UIBase::OnDestroy();
}

void UI_ADTicket_2::OnView() {
    UIBase::OnView();
    AdFreeManager* manager = AdFreeManager::Instance();
    if (textLimitCount)
        textLimitCount->text(
            engine::NetFormat::Format("每日限购{0}次", manager->GetOneDayRemainAdTicketCount()));
    if (textPrice) {
        // The plain price has to be written first: SubsidyItem rewrites only a text that is empty
        // or contains the normal price.
        textPrice->text(Purchaser::getProductPrice(AdFreeManager::FreeAdGiftProductId));
        SubsidyItem::AddOrRefreshComp(textPrice.get(), AdFreeManager::FreeAdGiftProductId);
    }
    RefreshBtnState();
    RefreshReward();
}

void UI_ADTicket_2::RefreshBtnState() {
    if (btnTicket) btnTicket->interactable(AdFreeManager::Instance()->GetCanFreeAdGift());
}

void UI_ADTicket_2::RefreshReward() {
    if (!tfReward) return;
    const auto& rewards = AdFreeManager::Instance()->FreeAdGiftRewardList;
    for (size_t i = 0; i < rewards.size(); ++i) {
        engine::Transform* item = nullptr;
        // Existing children are reused and child 0 is the template for the rest: with one child
        // and three rewards, row 0 is that child and rows 1 and 2 are copies of it. With no child
        // there is nothing to copy and no row appears.
        if (static_cast<int>(i) < tfReward->childCount()) {
            item = tfReward->GetChild(static_cast<int>(i));
        } else if (tfReward->childCount() > 0) {
            engine::GameObject* copy =
                engine::Instantiate(tfReward->GetChild(0)->gameObject(), tfReward.get());
            item = copy ? copy->transform() : nullptr;
        }
        if (!item) continue;
        item->gameObject()->name(std::to_string(i));
        // Copies are taken after child 0 was filled for the first reward, so each row must get its
        // own icon and amount.
        RefreshItem(item, rewards[i]);
    }
}

// Both parts are optional: a row lacking imageIcon or textNum, or the component on it, is filled
// as far as it goes.
void UI_ADTicket_2::RefreshItem(engine::Transform* item, const RewardConfig& reward) {
    if (engine::Transform* icon = item->Find("imageIcon"))
        if (auto* image = icon->gameObject()->GetComponent<engine::Image>())
            image->sprite(RewardH::GetIcon(reward, UISystemType::Common));
    if (engine::Transform* num = item->Find("textNum"))
        if (auto* text = num->gameObject()->GetComponent<engine::Text>())
            text->text(std::to_string(reward.amount));
}

void UI_ADTicket_2::OnNotifyAdTicket() {
    if (AdFreeManager::Instance()->GetCanFreeAdGift()) {
        RefreshBtnState();
        return;
    }
    CloseSelf();
}

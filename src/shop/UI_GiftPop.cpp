/*
 * Shows one gift bag and sells it by video, for free or through the store, and also sets up the
 * timed tip of UI_GainWayTips. SetUpGift draws the bag and binds the buy button by the way it is
 * obtained. Video and free gifts end in BuySkipPurchase, which grants, records and shows the
 * reward, while store gifts go to Purchaser. Update closes the pop-up when the gift's time runs
 * out.
 */
#include "shop/UI_GiftPop.h"

#include <algorithm>
#include <string>

#include "core/CustomExtension.h"
#include "core/MonoExt.h"
#include "core/TimeUtils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hub/UI_Main.h"
#include "platform/ADHelper.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/ShopUtils.h"
#include "shop/SubsidyItem.h"
#include "shop/UI_GainWayTips.h"
#include "shop/UI_ShoppingReward.h"
#include "ui/ButtonClick.h"

namespace {

PurchaseData* GiftPopRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->PurchaseData.get() : nullptr;
}

// Covers the gifts recorded by BuySkipPurchase; a missing record counts as not taken.
bool GiftPopTaken(const std::string& id) {
    const PurchaseData* record = GiftPopRecord();
    return record && std::find(record->playOnlyOnce.begin(), record->playOnlyOnce.end(), id) !=
                         record->playOnlyOnce.end();
}

}  // namespace

void UI_GiftPop::Awake() {
    UIBase::Awake();
    engine::Transform* close = transform()->Find("BtnClose");
    engine::Button* button = close ? close->gameObject()->GetComponent<engine::Button>() : nullptr;
    engine::Ref<UI_GiftPop> self(this);
    ReplaceClick(button, [self] {
        if (self) self->CloseSelf();
    });
}

void UI_GiftPop::OnView() {
    UIBase::OnView();
    // Blanks both texts, so SetUpGift has to run after OnView or its name and price are lost.
    if (tvPrice) tvPrice->text("");
    if (tvName) tvName->text("");
}

void UI_GiftPop::OnDisView() {
    UIBase::OnDisView();
    // The gift may have been taken or run out while the pop-up was open, so the main screen's
    // button is brought up to date on closing.
    if (UI_Main* main = UI_Main::Find()) main->RefreshGiftButton();
}

void UI_GiftPop::SetUpGift(const GiftBag& bag) {
    ConfigManager* configs = ConfigManager::Instance();
    const ProductConfig* row =
        configs && configs->ShoppingConfig ? configs->ShoppingConfig->getConfigById(bag.bagId) : nullptr;
    // Keeps a copy of the row for Update. A bag without a row still shows its name and rewards,
    // but its buy button gets no action and Update does nothing.
    ShoppingConfig = row ? std::optional<ProductConfig>(*row) : std::nullopt;
    if (tvName) tvName->text(bag.getBagName());
    // The pop-up can be set up again for another bag; without this the new rewards would be added
    // to the old ones.
    CustomExtension::DestroyAllChildren(rewardParent.get());
    for (const BagInfo& info : bag.bagInfo) ShopUtils::GenerateReward(rewardParent.get(), info, 1, true);
    if (btnBuy) btnBuy->onClick().RemoveAllListeners();
    if (!row) return;
    engine::Ref<UI_GiftPop> self(this);
    const bool taken = GiftPopTaken(bag.bagId);
    switch (row->getWay) {
        case GetWay::Ad:
            // The bag is captured by value because the video's answer comes after SetUpGift has
            // returned and its reference may be dead.
            ReplaceClick(btnBuy.get(), [self, bag] {
                if (!self) return;
                if (self->btnBuy) self->btnBuy->interactable(false);
                ADHelper::showReward(kAdPlacement, ADHelper::AdFinish([self, bag](bool rewarded) {
                                         if (!self) return;
                                         if (rewarded)
                                             self->BuySkipPurchase(bag);
                                         else if (self->btnBuy)
                                             self->btnBuy->interactable(true);
                                     }));
            });
            if (tvPrice) tvPrice->text(LocalizationHelper::GetWord(taken ? "已购买" : "广告"));
            if (btnBuy) btnBuy->interactable(!taken);
            break;
        case GetWay::Free:
            ReplaceClick(btnBuy.get(), [self, bag] {
                if (self) self->BuySkipPurchase(bag);
            });
            if (tvPrice) tvPrice->text(LocalizationHelper::GetWord(taken ? "已购买" : "免费"));
            if (btnBuy) btnBuy->interactable(!taken);
            break;
        case GetWay::Purchaser: {
            // Store gifts go by the bag's own buyState; the playOnlyOnce list behind taken is for
            // video and free gifts.
            if (btnBuy) btnBuy->interactable(!bag.buyState);
            const std::string id = bag.bagId;
            ReplaceClick(btnBuy.get(), [self, id] {
                Purchaser::OnPurchaseClick(id);
                if (self) self->CloseSelf();
            });
            if (!tvPrice) break;
            tvPrice->text(Purchaser::getProductPrice(id));
            if (bag.buyState) {
                tvPrice->text(LocalizationHelper::GetWord("已购买"));
                // The price text is reused, so a subsidy component added by an earlier setup is
                // taken off once the gift is bought.
                SubsidyItem::RemoveComp(tvPrice.get(), id);
            } else {
                SubsidyItem::AddOrRefreshComp(tvPrice.get(), id);
            }
            break;
        }
        default:
            break;
    }
}

void UI_GiftPop::BuySkipPurchase(const GiftBag& bag) {
    // Every row through the reward table, as a pack row's free and ad packs: the reward pop-up
    // shows every row as received.
    RewardH::GainMulti(BagInfoEx::ToRewardConfigListByBagInfoList(bag.bagInfo), bag.bagName);
    if (PurchaseData* record = GiftPopRecord()) {
        // From now on GiftPopTaken answers true for this bag, and its next setup shows it as
        // bought with the button disabled.
        record->playOnlyOnce.push_back(bag.bagId);
        record->SetDirty();
    }
    OrderReward order;
    // Copies only the GiftBag part of the order; the fields OrderReward adds are then set by hand.
    static_cast<GiftBag&>(order) = bag;
    order.quantity = 1;
    order.buyCount = 0;
    order.buyLimit = 0;
    UI_ShoppingReward::Show(order);
    CloseSelf();
}

void UI_GiftPop::Update() {
    if (!ShoppingConfig) return;
    const PurchaseData* record = GiftPopRecord();
    if (!record) return;
    const float t = record->getGiftResetDisplayTime(ShoppingConfig->name);
    // Exactly 0 means the time has run out. Above 0 the countdown is shown; a negative value
    // leaves the pop-up open and its time text untouched.
    if (t == 0) {
        Dispose();
        return;
    }
    if (t > 0 && tvDisplayTime)
        tvDisplayTime->text(LocalizationHelper::GetWord("礼包倒计时提示", TimeUtils::GetTimeStr(t)));
}

void UI_GainWayTips::Set(const std::string& key, float seconds) {
    // key is a localization key, not the text to show.
    if (tips_txt) tips_txt->text(LocalizationHelper::GetWord(key));
    engine::Ref<UI_GainWayTips> self(this);
    MonoExt::RegisterTimer(this, seconds, [self] {
        if (self) self->Dispose();
    });
}

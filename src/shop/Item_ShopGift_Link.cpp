/*
 * Draws one pack of a gift chain by its state and carries out its free or ad purchase. SetUpGift
 * fills the parts common to all states, leaves early for a taken pack, then wires the button by
 * getWay and turns it on just for the current pack. BuyGiftSkipPurcharse grants the contents,
 * notes the pack and the chain's progress in the purchase record, and then tells the open shop
 * page, as the row does not redraw itself. Paid packs go through Purchaser instead.
 */
#include "shop/Item_ShopGift_Link.h"

#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Transform.h"
#include "platform/ADHelper.h"
#include "shop/Item_ShopGift.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/ShopUtils.h"
#include "shop/SubsidyItem.h"
#include "shop/UI_Shopping.h"
#include "shop/UI_ShoppingReward.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardTips.h"

// state decides how the row is drawn: Taken shows it as bought, Current can be bought, and any
// other value is drawn locked.
void Item_ShopGift_Link::SetUpGift(const GiftBag& bag, int state) {
    _bag = bag;
    productID = bag.bagId;
    ConfigManager* configs = ConfigManager::Instance();
    const ProductConfig* row =
        configs && configs->ShoppingConfig ? configs->ShoppingConfig->getConfigById(productID) : nullptr;
    // With no table row config is emptied and the widgets keep their earlier look.
    if (!row) {
        config.reset();
        return;
    }
    config = *row;
    // The row shows just the first content entry; an empty bag gives an empty key and an empty
    // count.
    const std::string firstKey = bag.bagInfo.empty() ? std::string() : bag.bagInfo.front().key;
    if (rewardIcon) rewardIcon->sprite(ShopUtils::getSpriteByName(BagInfoEx::SplitKey(firstKey).first));
    if (rewardCount)
        rewardCount->text(bag.bagInfo.empty() ? std::string()
                                              : engine::NetFormat::Format("{0}", bag.bagInfo.front().count));
    if (rechargeTip) {
        rechargeTip->SetTip(bag.exp);
        rechargeTip->gameObject()->SetActive(!bag.buyState);
    }
    engine::Ref<Item_ShopGift_Link> self(this);
    // Wired before the Taken check, so the tip also opens on packs that are bought or locked. The
    // key is captured by value, and self is tested again because the tip opens later.
    ReplaceClick(btnGift.get(), [self, firstKey] {
        if (!self) return;
        UIMgr::TryAsyncOpen<UI_RewardTips>("", [self, firstKey](UI_RewardTips* tips) {
            if (!self || !tips) return;
            engine::Transform* anchor = self->btnGift ? self->btnGift->transform() : self->transform();
            // The side follows the sign of the icon's x position: -1 left of zero, 1 at zero or to
            // the right.
            const int dir = anchor->position().x < 0 ? -1 : 1;
            tips->Set(ShopUtils::getDescByName(BagInfoEx::SplitKey(firstKey).first), dir, anchor, {-50, -60},
                      kTipSeconds, nullptr);
        });
    });
    // Puts the price back and hides the ad label, undoing what the Ad case did if this row showed
    // an ad pack before.
    if (adText) adText->SetActive(false);
    if (tvPrice) tvPrice->gameObject()->SetActive(true);
    // Returns before the getWay switch, so the buy button gets no new click; it is turned off
    // here.
    if (state == Taken) {
        if (btnBuy) btnBuy->interactable(false);
        if (tvPrice) tvPrice->text(LocalizationHelper::GetWord("已购买"));
        if (lockIcon) lockIcon->SetActive(false);
        if (rechargeTip) rechargeTip->gameObject()->SetActive(false);
        if (imgRedPoint) imgRedPoint->SetActive(false);
        return;
    }
    switch (config->getWay) {
        case GetWay::Free:
            if (rechargeTip) rechargeTip->gameObject()->SetActive(false);
            if (tvPrice) tvPrice->text(LocalizationHelper::GetWord("免费"));
            if (imgRedPoint) imgRedPoint->SetActive(true);
            ReplaceClick(btnBuy.get(), [self] {
                if (self) self->BuyGiftSkipPurcharse();
            });
            break;
        case GetWay::Ad:
            if (rechargeTip) rechargeTip->gameObject()->SetActive(false);
            if (adText) adText->SetActive(true);
            if (tvPrice) tvPrice->gameObject()->SetActive(false);
            // The button goes off while the video runs, so a second press cannot start another; an
            // unfinished video turns it on again, a rewarded one leads to the grant.
            ReplaceClick(btnBuy.get(), [self] {
                if (!self) return;
                if (self->btnBuy) self->btnBuy->interactable(false);
                ADHelper::showReward(Item_ShopGift::kAdPlacement, ADHelper::AdFinish([self](bool rewarded) {
                                         if (!self) return;
                                         if (rewarded)
                                             self->BuyGiftSkipPurcharse();
                                         else if (self->btnBuy)
                                             self->btnBuy->interactable(true);
                                     }));
            });
            break;
        case GetWay::Purchaser:
            if (tvPrice) {
                tvPrice->text(Purchaser::getProductPrice(productID));
                SubsidyItem::AddOrRefreshComp(tvPrice.get(), productID);
            }
            // Nothing is granted or marked here: the press just hands the product id to Purchaser.
            ReplaceClick(btnBuy.get(), [self] {
                if (self) Purchaser::OnPurchaseClick(self->productID);
            });
            break;
    }
    // Runs after the switch so that it has the last word: a locked pack has its click wired but
    // its button off, and the red dot that the Free case showed is hidden again.
    const bool current = state == Current;
    if (btnBuy) btnBuy->interactable(current);
    if (lockIcon) lockIcon->SetActive(!current);
    if (!current && imgRedPoint) imgRedPoint->SetActive(false);
}

// Contents are granted first; the record is then marked, so the shop page called at the end finds
// the new progress.
void Item_ShopGift_Link::BuyGiftSkipPurcharse() {
    RewardH::GainMulti(BagInfoEx::ToRewardConfigListByBagInfoList(_bag.bagInfo), _bag.bagName);
    GameManager* root = GameManager::Instance();
    if (PurchaseData* record = root ? root->PurchaseData.get() : nullptr) {
        record->playOnlyOnce.push_back(productID);
        // Moves the chain on by one along with the taken mark; SetDirty follows both changes.
        ++record->buyChainGiftCount;
        record->SetDirty();
    }
    OrderReward order;
    static_cast<GiftBag&>(order) = _bag;
    order.quantity = 1;
    UI_ShoppingReward::Show(order);
    // Called last, after the grant, the record and the pop-up; if no shop page is found, this step
    // is skipped.
    if (UI_Shopping* shop = UIMgr::Instance()->FindUI<UI_Shopping>()) shop->OnLinkGiftClick();
}

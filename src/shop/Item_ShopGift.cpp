/*
 * Runs a gift row from set-up to expiry. SetUpGift copies the bag and its product row, rebuilds
 * the icons and wires the buttons by getWay: free and ad packs end in BuyGiftSkipPurcharse, paid
 * ones in Purchaser. Update then counts down each frame, either to the renewal of a bought pack or
 * to the end of the offer, when the row destroys itself. The config field doubles as the "row is
 * live" flag, and the purchase record in GameManager holds what was taken or newly unlocked.
 */
#include "shop/Item_ShopGift.h"

#include <algorithm>

#include "core/CustomExtension.h"
#include "core/TimeUtils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "platform/ADHelper.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/ShopUtils.h"
#include "shop/SubsidyItem.h"
#include "shop/UI_ShoppingReward.h"
#include "ui/ButtonClick.h"
#include "ui/SoundMgr.h"

namespace {

// Null when there is no GameManager or no record yet; callers test for it.
PurchaseData* GiftRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->PurchaseData.get() : nullptr;
}

bool Has(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Used for free and ad packs, whose taking is noted by product id in playOnlyOnce; without a
// record the pack counts as not taken.
bool Item_ShopGift::Taken() const {
    PurchaseData* record = GiftRecord();
    return record && Has(record->playOnlyOnce, productID);
}

// A paid pack shows the dot while its name is in unlockNewGift, a free or ad pack until it is
// taken. With no record the first is hidden and the second shown.
void Item_ShopGift::RefreshRedPoint() {
    if (!imgRedPoint || !config) return;
    PurchaseData* record = GiftRecord();
    if (config->getWay == GetWay::Purchaser)
        imgRedPoint->SetActive(record && Has(record->unlockNewGift, config->name));
    else
        imgRedPoint->SetActive(!Taken());
}

void Item_ShopGift::SetUpGift(const GiftBag& bag) {
    _bag = bag;
    productID = bag.bagId;
    ConfigManager* configs = ConfigManager::Instance();
    const ProductConfig* row =
        configs && configs->ShoppingConfig ? configs->ShoppingConfig->getConfigById(productID) : nullptr;
    // Clearing config switches the row off: Update and RefreshRedPoint return at once while it is
    // empty.
    if (!row) {
        config.reset();
        return;
    }
    config = *row;
    // A pack with a timed opening starts from the seconds left in the bag, the others from the
    // table's displayTime; Update counts expireTime down just for the timed kind.
    expireTime = config->UnlockType == ShopUnlockType::倒计时期间开放
                     ? bag.expireTime
                     : static_cast<float>(config->displayTime);
    refreshTime = bag.refreshTime;

    // The grid is moved and resized for a custom background path even when its sprite is not
    // loaded; then the old picture stays.
    if (!config->customBackgroundPath.empty() && imgBackground) {
        if (config->customBackground) imgBackground->sprite(config->customBackground);
        if (rewardGroup) {
            if (auto* rect = dynamic_cast<engine::RectTransform*>(rewardGroup->transform()))
                rect->anchoredPosition({0, kCustomGridY});
            rewardGroup->childAlignment(engine::TextAnchor::MiddleCenter);
            rewardGroup->cellSize({kCustomCellSize, kCustomCellSize});
        }
    }
    if (rewardGroup) {
        engine::Transform* grid = rewardGroup->transform();
        // DestroyImmediate shortens the child list at once, so going from the last index down
        // keeps the remaining indexes valid.
        for (int i = grid->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(grid->GetChild(i)->gameObject());
        for (const BagInfo& content : bag.bagInfo) ShopUtils::GenerateReward(grid, content, 1, false);
    }
    if (tvName) tvName->text(bag.getBagName());
    if (rechargeTip) {
        rechargeTip->SetTip(bag.exp);
        rechargeTip->gameObject()->SetActive(!bag.buyState);
    }
    const bool hasAddition = !config->addition.empty();
    if (additionObject && hasAddition)
        additionObject->text(LocalizationHelper::GetWord("ShopAddition", config->addition));
    engine::Ref<Item_ShopGift> self(this);
    // The confirm comes before RefreshRedPoint because the dot is read from the record. The
    // listener tests self and config, as the row may have expired since it was wired.
    ReplaceClick(btnPop.get(), [self] {
        if (!self || !self->config) return;
        if (PurchaseData* record = GiftRecord()) record->ConfirmUnlockGift(self->config->name);
        Purchaser::ShowBagDetail(self->_bag);
        self->RefreshRedPoint();
    });

    switch (config->getWay) {
        case GetWay::Free:
        case GetWay::Ad: {
            // Hides the tip again, since the common part above may have shown it by buyState,
            // which free and ad packs do not go by here.
            if (rechargeTip) rechargeTip->gameObject()->SetActive(false);
            // Read afresh from the record, so a set-up right after the grant draws the pack as
            // taken.
            const bool taken = Taken();
            if (btnBuy) btnBuy->interactable(!taken);
            if (tvPrice) tvPrice->text(LocalizationHelper::GetWord(taken ? "已购买" : "免费"));
            if (additionObject) additionObject->gameObject()->SetActive(hasAddition && !taken);
            const bool ad = config->getWay == GetWay::Ad;
            // The ad flag is fixed at set-up, while self is tested again in each callback because
            // the row may be gone when the video ends.
            ReplaceClick(btnBuy.get(), [self, ad] {
                if (!self) return;
                if (!ad) {
                    self->BuyGiftSkipPurcharse();
                    return;
                }
                // An unfinished video leaves the button off until the row is set up again.
                if (self->btnBuy) self->btnBuy->interactable(false);
                ADHelper::showReward(kAdPlacement, ADHelper::AdFinish([self](bool rewarded) {
                                         if (self && rewarded) self->BuyGiftSkipPurcharse();
                                     }));
            });
            break;
        }
        // Paid packs go by the bag's buyState: a bought one loses its price and subsidy label and
        // its button is off until Update renews it.
        case GetWay::Purchaser: {
            if (btnBuy) btnBuy->interactable(!bag.buyState);
            if (tvPrice) {
                if (bag.buyState) {
                    tvPrice->text(LocalizationHelper::GetWord("已购买"));
                    SubsidyItem::RemoveComp(tvPrice.get(), productID);
                } else {
                    tvPrice->text(Purchaser::getProductPrice(productID));
                    SubsidyItem::AddOrRefreshComp(tvPrice.get(), productID);
                }
            }
            if (additionObject) additionObject->gameObject()->SetActive(hasAddition && !bag.buyState);
            ReplaceClick(btnBuy.get(), [self] {
                if (!self || !self->config) return;
                // The press effect plays first; the order goes out once it ends.
                CustomExtension::ShowScaleEffect(self->btnBuy.get(), [self] {
                    if (!self || !self->config) return;
                    // The unlock is confirmed here too, so buying straight from the row counts as
                    // having seen the pack.
                    if (PurchaseData* record = GiftRecord()) record->ConfirmUnlockGift(self->config->name);
                    Purchaser::OnPurchaseClick(self->productID);
                });
            });
            break;
        }
    }
    RefreshRedPoint();
    // Shows what is left of the limit: buyLimit 3 and buyCount 1 give "(2/3)".
    if (config->Position == ShopPosition::WeeklyGift && tvDisplayTime)
        tvDisplayTime->text(
            engine::NetFormat::Format("({0}/{1})", bag.buyLimit - bag.buyCount, bag.buyLimit));
}

void Item_ShopGift::Update() {
    if (!config) return;
    const float dt = engine::Time::deltaTime();
    // A bought pack only waits for renewal: the early return skips the offer countdown and the
    // expiry below.
    if (_bag.buyState) {
        refreshTime -= dt;
        if (refreshTime <= 0) {
            // buyState is cleared before the set-up, which reads it to turn the button and the
            // price back on.
            _bag.buyState = false;
            SetUpGift(_bag);
        }
        return;
    }
    // This pack shows its purchases left: with 3 bought out of 7 the text is "(4/7)". It stands
    // when displayTime is -1; otherwise the countdown below writes over it.
    if (productID == kTroublemakerId && tvDisplayTime) {
        PurchaseData* record = GiftRecord();
        const int bought = record ? record->buyJackCount : 0;
        tvDisplayTime->text(
            engine::NetFormat::Format("({0}/{1})", kTroublemakerLimit - bought, kTroublemakerLimit));
    }
    // A displayTime of -1 means no countdown, so the row does not expire.
    if (config->displayTime == -1) return;
    float remaining = 0;
    // The timed kind counts its own frame time, while the others ask the record. With no record,
    // remaining stays 0 and the row is removed.
    if (config->UnlockType == ShopUnlockType::倒计时期间开放) {
        expireTime -= dt;
        remaining = expireTime;
    } else if (PurchaseData* record = GiftRecord()) {
        remaining = record->getGiftResetDisplayTime(config->name);
    }
    if (remaining <= 0) {
        engine::Object::Destroy(gameObject());
        // With config empty, a further Update or a late click on a paid pack does nothing.
        config.reset();
        return;
    }
    if (tvDisplayTime)
        tvDisplayTime->text(LocalizationHelper::GetWord("礼包倒计时提示", TimeUtils::GetTimeStr(remaining)));
}

void Item_ShopGift::BuyGiftSkipPurcharse() {
    // Every row through the reward table, as a chain pack's: the pop-up shows every row as given.
    RewardH::GainMulti(BagInfoEx::ToRewardConfigListByBagInfoList(_bag.bagInfo), _bag.bagName);
    SoundMgr::PlaySound("Coin", 1.0f, false);
    // The pack is marked before the SetUpGift call below, so Taken() finds the id and the button
    // is drawn off.
    if (PurchaseData* record = GiftRecord()) {
        record->playOnlyOnce.push_back(productID);
        record->SetDirty();
    }
    // Only the GiftBag part of the order is copied from the bag; the pop-up needs an order though
    // none was placed.
    OrderReward order;
    static_cast<GiftBag&>(order) = _bag;
    order.quantity = 1;
    const GiftBag shown = _bag;
    SetUpGift(shown);
    UI_ShoppingReward::Show(order);
}

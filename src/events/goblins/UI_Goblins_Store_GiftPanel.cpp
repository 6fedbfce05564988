/*
 * Builds the gift tab from two sources: the event's giftList, whose rows are reused and refreshed
 * in place, and the shop's gift bags, whose rows are destroyed and rebuilt by a coroutine once the
 * purchaser has started. A normal row with a diamond price has a fixed display, while a free one
 * is worked out again about once a second from keys, purchase count and cool-down. The static
 * refresh methods reach the tab through Live and do nothing while it is hidden, as OnView sets the
 * rows up again at the next showing.
 */
#include "events/goblins/UI_Goblins_Store_GiftPanel.h"

#include <map>
#include <string>
#include <utility>

#include "boot/AssetsLoaderMgr.h"
#include "core/CustomExtension.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/goblins/UI_Goblins_RewardPanel.h"
#include "events/goblins/UI_Goblins_TreasureInfoPanel.h"
#include "net/NetTime.h"
#include "shop/Purchaser.h"
#include "shop/SubsidyItem.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

namespace {

// Switches the part's whole game object, not just the component, and accepts null, so a row laid
// out without some part still works.
void GiftShow(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

void GiftShow(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

int HeldKeys() {
    auto record = GoblinsExtManager::Instance()->ActivityData();
    return record ? record->treasureKey : 0;
}

ShoppingConfig* GiftCatalogue() {
    ConfigManager* configs = ConfigManager::Instance();
    return configs ? configs->ShoppingConfig.get() : nullptr;
}

}  // namespace

// ---- normal row

void GoblinsGiftItem::Awake() {
    engine::Ref<GoblinsGiftItem> self(this);
    ReplaceClick(multOpenBtn.get(), [self] {
        if (!self) return;
        // Flips between 1 and 10. The forced refresh then updates the key text at once instead of
        // at the next one-second step.
        self->openCount = self->openCount == 1 ? 10 : 1;
        self->SetMultLabel();
        self->RefreshColdTime(true);
    });
}

void GoblinsGiftItem::SetMultLabel() {
    if (!multOpenBtn || multOpenBtn->transform()->childCount() < 1) return;
    if (auto* label = multOpenBtn->transform()->GetChild(0)->GetComponent<engine::Text>())
        label->text(openCount == 10 ? "x10" : "x1");
}

void GoblinsGiftItem::SetUp(const GoblinsGift& gift) {
    curGift = gift;
    Refresh();
}

void GoblinsGiftItem::Refresh() {
    if (!curGift) return;
    // The set-up methods below add listeners without removing old ones, so both buttons are
    // emptied first; otherwise each refresh would add another action to the same tap.
    if (openBtn) openBtn->onClick().RemoveAllListeners();
    if (openBtn2) openBtn2->onClick().RemoveAllListeners();
    GoblinsExtManager* ext = GoblinsExtManager::Instance();
    const GoblinsGift gift = *curGift;
    switch (gift.giftType) {
        case GoblinRewardType::Treasure1:
            if (const GoblinsTreasure* chest = ext->GetTreasureById(1)) SetupAsTreasure(*chest);
            // Runs before RefreshColdTime, which prints openCount: if it falls back to 1 here, the
            // key text already shows the new value.
            RefreshMultOpenBtn();
            break;
        case GoblinRewardType::Treasure2:
        case GoblinRewardType::Treasure3:
            if (const GoblinsTreasure* chest =
                    ext->GetTreasureById(gift.giftType == GoblinRewardType::Treasure2 ? 2 : 3))
                SetupAsTreasure(*chest);
            GiftShow(multOpenBtn.get(), false);
            openCount = 1;
            break;
        default:
            // Every other kind (tickets, potions, keys) is bought as a normal gift: left without
            // a set-up, such a row showed a price whose button did nothing.
            GiftShow(multOpenBtn.get(), false);
            openCount = 1;
            SetupAsNormal(gift);
            break;
    }
    // A price below 1 means the row is paid with keys or limited by count and cool-down, so
    // RefreshColdTime decides which text shows. Any other price shows diamonds and hides the rest.
    if (gift.price < 1) {
        RefreshColdTime(true);
        return;
    }
    if (diamondText) diamondText->text(std::to_string(gift.price));
    GiftShow(diamondText.get(), true);
    GiftShow(adText.get(), false);
    GiftShow(keyText.get(), false);
    GiftShow(noCountTip.get(), false);
}

void GoblinsGiftItem::Update() {
    RefreshRedPoint();
    RefreshColdTime(false);
}

void GoblinsGiftItem::RefreshRedPoint() {
    // Checked each frame, so the badge follows the key count without a refresh of the row.
    GiftShow(redPoint.get(), curGift && curGift->giftType == GoblinRewardType::Treasure1 && HeldKeys() > 0);
}

void GoblinsGiftItem::RefreshMultOpenBtn() {
    // Opening ten at once needs ten keys. With 12 keys the toggle shows; after ten are used, 2
    // remain, and the next refresh hides it and sets openCount back to 1, so a hidden toggle
    // cannot leave the row at x10.
    if (HeldKeys() > 9) {
        GiftShow(multOpenBtn.get(), true);
        SetMultLabel();
        return;
    }
    GiftShow(multOpenBtn.get(), false);
    openCount = 1;
}

// Called each frame with force false, it counts coldTime down and does its work when that runs
// out, then sets it to one second again. Force skips the wait for changes that must show at once.
// Rows with a diamond price return straight away, so their button and texts are left alone.
void GoblinsGiftItem::RefreshColdTime(bool force) {
    if (!curGift || curGift->price > 0) return;
    coldTime -= engine::Time::deltaTime();
    if (!force && coldTime > 0) return;
    coldTime = 1;
    const GoblinsGift& gift = *curGift;
    const int keys = HeldKeys();
    // A held key comes before the count and the cool-down: with 3 keys and openCount 1 the text
    // reads 3/1 and the button is enabled. Without a key this chest goes on to the same limits as
    // other free gifts.
    if (gift.giftType == GoblinRewardType::Treasure1 && keys >= 1) {
        GiftShow(diamondText.get(), false);
        GiftShow(adText.get(), false);
        GiftShow(keyText.get(), true);
        if (keyText) keyText->text(engine::NetFormat::Format("{0}/{1}", keys, openCount));
        GiftShow(noCountTip.get(), false);
        if (openBtn) openBtn->interactable(true);
        return;
    }
    // Disabled first and enabled again on the last line, so each early return below leaves the
    // button off.
    if (openBtn) openBtn->interactable(false);
    GiftShow(diamondText.get(), false);
    GiftShow(keyText.get(), false);
    GiftShow(adText.get(), true);
    GiftShow(noCountTip.get(), false);
    auto record = GoblinsExtManager::Instance()->ActivityData();
    const GiftSave* save = nullptr;
    if (record)
        if (auto it = record->giftBuyTimeDict.find(gift.id); it != record->giftBuyTimeDict.end())
            save = &it->second;
    if (save) {
        // The limit is tested before the cool-down, so a used-up gift shows the no-count tip
        // rather than a timer that would lead to nothing.
        if (save->buyCount >= gift.maxCount) {
            GiftShow(adText.get(), false);
            GiftShow(noCountTip.get(), true);
            return;
        }
        // A purchase without a time (a video skipped by the ad-free card) starts no cool-down.
        if (save->buyTime != engine::DateTime::MinValue) {
            // Seconds left since the last purchase: with cd 300 and a purchase 120 seconds ago,
            // 180 remain, which the text shows while the button stays disabled. At 0 or below the
            // row goes on to the remaining count, such as 3/5 after two of five.
            const double left = gift.cd - (NetTime::Now() - save->buyTime).TotalSeconds();
            if (left > 0) {
                if (adText) adText->text(TimeUtils::GetTimeStr(left));
                return;
            }
        }
        if (adText)
            adText->text(engine::NetFormat::Format("{0}/{1}", gift.maxCount - save->buyCount, gift.maxCount));
    } else if (adText) {
        adText->text(engine::NetFormat::Format("{0}/{1}", gift.maxCount, gift.maxCount));
    }
    if (openBtn) openBtn->interactable(true);
}

void GoblinsGiftItem::SetupAsTreasure(const GoblinsTreasure& chest) {
    if (img) img->sprite(AssetsLoaderMgr::Instance()->LoadSpriteOrPlaceholder(chest.spritePath));
    if (giftName && curGift) giftName->text(LocalizationHelper::GetWord(curGift->id));
    engine::Ref<GoblinsGiftItem> self(this);
    // The chest is copied into the lambda, so a later tap does not depend on the manager's own
    // object. The gift and openCount are read through self at tap time, so switching to x10 needs
    // no new listener.
    const GoblinsTreasure treasure = chest;
    auto open = [self, treasure] {
        if (self && self->curGift)
            UI_Goblins_TreasureInfoPanel::ShowTreasureInfo(*self->curGift, treasure, self->openCount);
    };
    if (openBtn) {
        // The button is held by a Ref of its own, because the scale effect needs it besides the
        // action that follows.
        engine::Ref<engine::Button> button = openBtn;
        openBtn->onClick().AddListener(
            [button, open] { CustomExtension::ShowScaleEffect(button.get(), open); });
    }
    if (openBtn2) {
        openBtn2->onClick().AddListener(open);
        openBtn2->interactable(true);
    }
}

void GoblinsGiftItem::SetupAsNormal(const GoblinsGift& gift) {
    if (img) {
        img->sprite(GoblinsExtManager::GetGiftIcon(gift.giftType));
        img->SetNativeSize();
    }
    if (giftName) giftName->text(LocalizationHelper::GetWord(gift.id));
    // A normal gift has no info panel to open, so the second button, which opens it for chests, is
    // turned off.
    if (openBtn2) openBtn2->interactable(false);
    if (!openBtn) return;
    engine::Ref<engine::Button> button = openBtn;
    // The gift and the button are captured, not the row, so the purchase continues with the gift
    // that was tapped even if the row is set up with another.
    openBtn->onClick().AddListener([button, gift] {
        if (!button) return;
        // Disabled before the effect, so that a second tap cannot start another purchase while
        // this one is under way; a failed purchase enables it again.
        button->interactable(false);
        CustomExtension::ShowScaleEffect(button.get(), [button, gift] {
            GoblinsExtManager::Instance()->BuyNormalGift(
                gift,
                [button, gift](bool ok) {
                    if (!ok) {
                        if (button) button->interactable(true);
                        return;
                    }
                    UI_Goblins_RewardPanel::ShowReward({{gift.giftType, gift.count}});
                },
                1);
        });
    });
}

// ---- purchase row

void GoblinsPurchaseGiftItem::SetUp(const GiftBag& bag) {
    _bag = bag;
    productID = bag.bagId;
    // Without a catalogue entry or an image the icon is left as it is; name, price and button are
    // still set up.
    if (ShoppingConfig* catalogue = GiftCatalogue())
        if (const ProductConfig* product = catalogue->getConfigById(productID); product && imgIcon) {
            imgIcon->sprite(product->ShowSprite);
            imgIcon->SetNativeSize();
        }
    if (giftName) giftName->text(LocalizationHelper::GetWord(bag.bagName));
    RefreshState();
    // The id is copied into the click action, so the action does not reach into the row, which is
    // destroyed at each rebuild.
    const std::string id = productID;
    ReplaceClick(buyBtn.get(), [id] { Purchaser::OnPurchaseClick(id); });
}

void GoblinsPurchaseGiftItem::RefreshState() {
    auto record = GoblinsExtManager::Instance()->ActivityData();
    int bought = 0;
    // Purchases are counted by bagName, while price and purchase go by bagId; mixing up the two
    // keys would make the count read as 0.
    if (record)
        if (auto it = record->purchaseGiftDict.find(_bag.bagName); it != record->purchaseGiftDict.end())
            bought = it->second;
    // The limit locks a bag only if its id contains "double": with buyLimit 1 and one purchase, it
    // shows the in-effect word and its button is off. Other bags keep their price and stay enabled
    // whatever their count.
    if (_bag.bagId.find("double") != std::string::npos && bought >= _bag.buyLimit) {
        if (priceText) priceText->text(LocalizationHelper::GetWord(kInEffect));
        if (buyBtn) buyBtn->interactable(false);
        return;
    }
    if (priceText) {
        priceText->text(Purchaser::getProductPrice(productID));
        SubsidyItem::AddOrRefreshComp(priceText.get(), productID);
    }
    if (buyBtn) buyBtn->interactable(true);
}

// ---- tab

UI_Goblins_Store_GiftPanel* UI_Goblins_Store_GiftPanel::Live() {
    auto* tab = UIMgr::Find<UI_Goblins_Store_GiftPanel>(kUIName);
    return tab && tab->gameObject()->activeInHierarchy() ? tab : nullptr;
}

void UI_Goblins_Store_GiftPanel::RefreshNormalGifts() {
    UI_Goblins_Store_GiftPanel* tab = Live();
    if (!tab) return;
    for (auto& row : tab->gifts)
        if (row) row->Refresh();
}

void UI_Goblins_Store_GiftPanel::RefreshPurchaseGifts() {
    if (UI_Goblins_Store_GiftPanel* tab = Live()) tab->RefreshPurchaseGiftsInUI();
}

void UI_Goblins_Store_GiftPanel::OnView() {
    UIBase::OnView();
    const auto& list = GoblinsExtManager::Instance()->giftList;
    std::shared_ptr<engine::GameObject> tpl;
    for (size_t i = 0; i < list.size(); ++i) {
        // Rows are matched to gifts by index and made only when the list is longer than before,
        // and the template is loaded only if a row must be made.
        if (i >= gifts.size()) {
            if (!tpl) tpl = engine::Resources::Load<engine::GameObject>(kNormalRow);
            if (!tpl) break;
            engine::GameObject* clone =
                engine::Instantiate(tpl.get(), Container ? Container.get() : transform(), false);
            clone->SetActive(true);
            // Added even if the component is not found: the null entry keeps later rows at the
            // index of their gift.
            gifts.emplace_back(clone->GetComponent<GoblinsGiftItem>());
        }
        if (gifts[i]) gifts[i]->SetUp(list[i]);
    }
    RefreshPurchaseGiftsInUI();
}

// Only an overlay of its own: hiding the tab while the game tears down opens no new overlay.
void UI_Goblins_Store_GiftPanel::OnDisable() {
    if (std::exchange(loadingShown_, false)) UI_RewardPanel::HideLoading();
}

// One rebuild at a time: a new one stops the one still waiting, so that two runs never both add
// their rows.
void UI_Goblins_Store_GiftPanel::RefreshPurchaseGiftsInUI() {
    if (purchaseTask_) StopCoroutine(purchaseTask_);
    purchaseTask_ = StartCoroutine(PurchaseRowTask(++purchaseRun_));
}

// Clears the old rows, waits until the purchaser has either started or failed, then asks for the
// bags. The run number is carried into the reply, because stopping the coroutine does not call
// back a request already sent.
engine::Routine UI_Goblins_Store_GiftPanel::PurchaseRowTask(int run) {
    UI_RewardPanel::ShowLoading(true);
    // Remembers that the overlay came from this tab, so that OnDisable can take it down if the tab
    // is hidden during the wait.
    loadingShown_ = true;
    for (auto& row : _purchaserGifts)
        if (row) engine::Object::DestroyImmediate(row->gameObject());
    _purchaserGifts.clear();
    while (!Purchaser::isInited() && !Purchaser::isInitFailed()) co_yield nullptr;
    UI_RewardPanel::HideLoading();
    loadingShown_ = false;
    // The wait also ends on failure; then the overlay is gone and the tab shows the normal gifts
    // alone.
    if (!Purchaser::isInited()) co_return;
    engine::Ref<UI_Goblins_Store_GiftPanel> self(this);
    Purchaser::getGiftBag([self, run](std::optional<std::vector<GiftBag>> bags) {
        // Drops late replies: if run 1 answers after run 2 has started, purchaseRun_ is 2 and its
        // rows are not added beside those of run 2.
        if (!self || run != self->purchaseRun_) return;
        if (!bags) {
            Fennick::LogMgr::LogError("服务器读取数据失败");
            return;
        }
        self->AddPurchaseRows(*bags);
    });
}

void UI_Goblins_Store_GiftPanel::AddPurchaseRows(const std::vector<GiftBag>& bags) {
    std::map<std::string, const GiftBag*> byId;
    // The map points into `bags`, which outlives it here, and SetUp copies the bag into the row.
    // If an id appears twice, emplace keeps the first.
    for (const GiftBag& bag : bags) byId.emplace(bag.bagId, &bag);
    ShoppingConfig* catalogue = GiftCatalogue();
    if (!catalogue) return;
    std::shared_ptr<engine::GameObject> tpl;
    // The catalogue's order, not the store's.
    for (const ProductConfig& product : catalogue->ProductConfigs) {
        // A row needs both sides: a catalogue product placed in the Goblin position and a bag with
        // the same id. A product without a bag, or a bag without such a product, is passed over.
        if (product.Position != ShopPosition::Goblin) continue;
        auto it = byId.find(product.iOSId);
        if (it == byId.end()) continue;
        if (!tpl) tpl = engine::Resources::Load<engine::GameObject>(kPurchaseRow);
        if (!tpl) return;
        engine::GameObject* clone =
            engine::Instantiate(tpl.get(), Container ? Container.get() : transform(), false);
        clone->SetActive(true);
        auto* row = clone->GetComponent<GoblinsPurchaseGiftItem>();
        if (!row) continue;
        _purchaserGifts.emplace_back(row);
        row->SetUp(*it->second);
    }
}

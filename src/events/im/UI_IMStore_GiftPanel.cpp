/*
 * Fills the gift page from three sources that answer at different times. OnView asks for the
 * diamond gifts, builds the ad rows at once from the config, and starts a routine that waits for
 * the purchaser before it asks for the packs. The diamond and pack requests remember the value of
 * listing_ they were made under, and hiding the page raises it, so an answer meant for an earlier
 * showing is dropped. Ad and diamond rows lock their button on a click and work out its state
 * again when the result comes back.
 */
#include "events/im/UI_IMStore_GiftPanel.h"

#include <algorithm>

#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PrefabLoader.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/im/UI_IMMainPanel.h"
#include "events/im/UI_IMRewardPanel.h"
#include "events/im/UI_IMStorePanel.h"
#include "platform/ADHelper.h"
#include "shop/Purchaser.h"
#include "shop/SubsidyItem.h"
#include "ui/AlignCenterTextImage.h"
#include "ui/ButtonClick.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"

namespace {

// Null means that either the prefab could not be made or it carries no T, so callers test the
// result before they store or fill it.
template <class T>
T* MakeRow(const char* path, engine::Transform* parent) {
    engine::GameObject* row = engine::PrefabLoader::Instantiate(path, parent);
    return row ? row->GetComponent<T>() : nullptr;
}

// The flight parent of the page's popups: the reward overlay while it is up, else the page.
engine::Transform* FlightParent(engine::Component* fallback) {
    if (UI_RewardPanel* overlay = UIMgr::Instance()->FindUI<UI_RewardPanel>()) return overlay->transform();
    return fallback ? fallback->transform() : nullptr;
}

// Redraws the main panel after a grant made from this page, and does nothing when the UI manager
// finds no such panel.
void RefreshMain() {
    if (UI_IMMainPanel* main = UIMgr::Instance()->FindUI<UI_IMMainPanel>()) main->RefreshAll();
}

// The pointer is borrowed from the config manager, and is null while the manager or its table is
// absent. Callers must cope with both.
ShoppingConfig* Catalogue() {
    ConfigManager* configs = ConfigManager::Instance();
    return configs ? configs->ShoppingConfig.get() : nullptr;
}

}  // namespace

// ---- reward cell

void IMItem_Reward::Awake() {
    // The parts are looked up on the cell's own object, not bound as component fields.
    // IMItem_DiamondGift::SetUp reads them right after making the cell and skips those that are
    // null.
    imgReward = GetComponent<engine::Image>();
    btnReward = GetComponent<engine::Button>();
    txtReward = gameObject()->GetComponentInChildren<engine::Text>(true);
}

// ---- ad gift

void IMItem_ADGift::SetUp(const IMADGiftItem& gift) {
    // The row keeps its own copy, because the countdown and the ad callback read the gift long
    // after this call has returned.
    curGift = gift;
    // Closed until the check started by StartCD below decides whether the gift can be taken now.
    if (getBtn) getBtn->interactable(false);
    if (giftName) giftName->text(LocalizationHelper::GetWord(gift.giftName));
    if (giftIcon) {
        giftIcon->sprite(IMActivityManager::GetAdGiftIcon(gift));
        giftIcon->SetNativeSize();
    }
    if (giftCount) giftCount->text("x" + gift.rewardValue);
    // The click holds a Ref and tests it, so a click handler that outlives the row does nothing.
    engine::Ref<IMItem_ADGift> self(this);
    ReplaceClick(getBtn.get(), [self] {
        if (self) self->OnGetBtnClick();
    });
    StartCD();
}

void IMItem_ADGift::StartCD() {
    // SetUp and the ad callback both come through here. Stopping the earlier routine first keeps
    // one countdown per row.
    StopCoroutine(cd_);
    cd_ = StartCoroutine(RefreshCD());
}

// The day's uses are checked before the cooldown, so a used-up gift never shows a timer. With 2 of
// 5 uses left and 37 seconds to cool, the button shows the time and the result is true; once
// cooled it opens with "2/5" and the result is false.
bool IMItem_ADGift::RefreshOnce() {
    IMActivityManager* im = IMActivityManager::Instance();
    int max = 0;
    const int left = im->GetAdGiftLeaveCount(curGift.giftId, max);
    if (left < 1) {
        if (getBtn) getBtn->interactable(false);
        if (getBtnTex) getBtnTex->text("今日次数已用完");
        // Ends the countdown routine as well, so a used-up row stays closed until SetUp or StartCD
        // runs again.
        return false;
    }
    const double cool = im->GetAdGiftColdTime(curGift.giftId);
    if (cool > 0) {
        if (getBtn) getBtn->interactable(false);
        if (getBtnTex) getBtnTex->text(TimeUtils::GetTimeStr(cool));
        return true;
    }
    if (getBtn) getBtn->interactable(true);
    if (getBtnTex) getBtnTex->text(engine::NetFormat::Format("{0}/{1}", left, max));
    return false;
}

engine::Routine IMItem_ADGift::RefreshCD() {
    while (RefreshOnce()) co_yield engine::WaitForSeconds(1.f);
}

void IMItem_ADGift::OnGetBtnClick() {
    // Locked before the ad is requested, so a second tap cannot ask for another one while the
    // first is showing.
    if (getBtn) getBtn->interactable(false);
    engine::Ref<IMItem_ADGift> self(this);
    ADHelper::showReward(curGift.giftId, ADHelper::AdFinish2([self](bool rewarded, bool withoutAd) {
                             if (!self) return;
                             if (!rewarded) {
                                 // Without a reward no use is recorded, so opening the button
                                 // again is enough and no new countdown is started.
                                 if (self->getBtn) self->getBtn->interactable(true);
                                 return;
                             }
                             // A local copy keeps the popup on the gift that was paid, whatever
                             // the refreshes below do to the row.
                             const IMADGiftItem gift = self->curGift;
                             // Must come before StartCD, whose check reads the remaining uses and
                             // the cooldown from the manager.
                             IMActivityManager::Instance()->BuyAdGift(gift, withoutAd);
                             RefreshMain();
                             self->StartCD();
                             // For the popup, any reward type other than "Ticket" counts as keys.
                             const IMRewardType type =
                                 gift.rewardType == "Ticket" ? IMRewardType::Ticket : IMRewardType::Key;
                             int count = 0;
                             // std::stoi throws on text without leading digits and on values too
                             // large for int; the popup then shows 0. Only the displayed count
                             // depends on this, as BuyAdGift received the whole gift.
                             try {
                                 count = std::stoi(gift.rewardValue);
                             } catch (...) {
                             }
                             UI_IMRewardPanel::Show(type, count, FlightParent(self.get()), true);
                         }));
}

// ---- diamond gift

void IMItem_DiamondGift::Awake() {
    if (btnBuy)
        alignCenterTextImage = btnBuy->gameObject()->GetComponentInChildren<AlignCenterTextImage>(true);
}

void IMItem_DiamondGift::SetUp(const IMDiamondGift& gift) {
    // Clears the cells of an earlier SetUp. Counting down keeps the remaining indices valid even
    // if a destroyed child leaves the group at once.
    if (rewardGroup)
        for (int i = rewardGroup->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(rewardGroup->GetChild(i)->gameObject());
    _gift = gift;
    // Lets RefreshDiamondGift tell a finished row from a new one, so that later answers only
    // replace the gift and its state.
    setUp = true;
    if (tvName) tvName->text(LocalizationHelper::GetWord(gift.giftId));
    if (rewardGroup)
        if (IMItem_Reward* cell = MakeRow<IMItem_Reward>(kRewardCell, rewardGroup.get())) {
            // When the reward type cannot be resolved, the cell keeps the picture it has.
            if (cell->imgReward)
                if (std::optional<IMRewardType> type = gift.RewardType())
                    cell->imgReward->sprite(IMActivityManager::GetGiftRewardIcon(*type));
            // The cell only displays the reward, so its button is left without listeners.
            if (cell->btnReward) cell->btnReward->onClick().RemoveAllListeners();
            if (cell->txtReward) cell->txtReward->text("x" + std::to_string(gift.rewardCount));
        }
    engine::Ref<IMItem_DiamondGift> self(this);
    ReplaceClick(btnBuy.get(), [self] {
        if (self) self->GoBuy();
    });
    if (alignCenterTextImage) alignCenterTextImage->SetText(std::to_string(gift.price), true);
    RefreshState();
}

void IMItem_DiamondGift::RefreshState() {
    // A negative maxCount means no limit. With maxCount 3 the gift is open at buyCount 2 and
    // closed at 3; with maxCount -1 it is open at any count.
    const bool open = _gift.maxCount < 0 || _gift.buyCount < _gift.maxCount;
    if (btnBuy) btnBuy->interactable(open);
    if (alignCenterTextImage) {
        alignCenterTextImage->SetText(std::to_string(_gift.price), true);
        // The price and notEnoughText take turns: the price shows while the gift is open, the
        // notice once it is not.
        alignCenterTextImage->gameObject()->SetActive(open);
    }
    if (notEnoughText) notEnoughText->SetActive(!open);
}

void IMItem_DiamondGift::GoBuy() {
    GameManager* root = GameManager::Instance();
    // A missing manager or player record counts as 0 diamonds, so a gift with a price stops at the
    // notice below.
    const int held = root && root->PlayerData ? root->PlayerData->diamond : 0;
    if (held < _gift.price) {
        TipManager::ShowNotification(LocalizationHelper::GetWord("钻石不足"), 2.5f);
        return;
    }
    // Stays locked until the answer arrives. Both outcomes lead to a refresh, which sets the
    // button again from the counts.
    if (btnBuy) btnBuy->interactable(false);
    engine::Ref<IMItem_DiamondGift> self(this);
    // Copied for the callback, because the row may be destroyed or given another gift before the
    // answer comes.
    const IMDiamondGift gift = _gift;
    // The manager grants the gift with the server's yes; the row only shows it.
    IMActivityManager::Instance()->BuyIMDiamondGift(gift, [self, gift](bool ok) {
        // The popup does not need the row: with self gone, FlightParent gets null and can still
        // use the reward overlay.
        if (ok) {
            const IMRewardType type = gift.RewardType().value_or(IMRewardType::Key);
            UI_IMRewardPanel::Show(type, gift.rewardCount, FlightParent(self.get()), true);
            RefreshMain();
        }
        // The page is looked up at answer time, since it may have closed since the click. If it is
        // there, the list is requested again, which brings new counts; if not, the row redraws
        // from the gift it holds.
        if (UI_IMStore_GiftPanel* page = UI_IMStore_GiftPanel::Find())
            page->RefreshDiamondGift();
        else if (self)
            self->RefreshState();
    });
}

// ---- bought pack

void IMItem_PurchaserGift::SetUp(const GiftBag& bag) {
    _bag = bag;
    productID = bag.bagId;
    ShoppingConfig* catalogue = Catalogue();
    // May be null for a pack the catalogue does not know. The name still comes from the bag, while
    // the icon stays as it is and the addition badge is hidden.
    const ProductConfig* config = catalogue ? catalogue->getConfigById(productID) : nullptr;
    if (imgIcon && config) {
        imgIcon->sprite(config->ShowSprite);
        imgIcon->SetNativeSize();
    }
    if (tvName) tvName->text(LocalizationHelper::GetWord(bag.bagName));
    if (Addition) {
        const bool shown = config && !config->addition.empty();
        Addition->SetActive(shown);
        if (shown)
            if (engine::Text* text = Addition->GetComponentInChildren<engine::Text>(true))
                text->text(LocalizationHelper::GetWord("ShopAddition", config->addition));
    }
    // The first-purchase mark needs both the offer and a buyCount of 0, so it is gone after one
    // purchase.
    if (DoubleFirst) DoubleFirst->SetActive(bag.doubleFirst && bag.buyCount == 0);
    // Captured by value, so the click needs neither the row nor its productID field.
    const std::string id = productID;
    ReplaceClick(btnBuy.get(), [id] { Purchaser::OnPurchaseClick(id); });
    RefreshState();
    if (rechargeTip) rechargeTip->SetTip(bag.exp);
}

void IMItem_PurchaserGift::RefreshState() {
    std::shared_ptr<IMActivityData> record = IMActivityManager::Instance()->ActivityData();
    // Serves as both state and label: empty means the pack can be bought, anything else is the
    // word shown in place of the price.
    std::string closedWord;
    // Ids containing "double" close while they stand in the record's pGiftList, with a word
    // meaning "in effect". Other packs close only if their catalogue entry is the once-a-day kind
    // and today's count is above 0, with a word meaning "sold out today". Without a record or an
    // entry the pack stays open.
    if (productID.find("double") != std::string::npos) {
        if (record && std::find(record->pGiftList.begin(), record->pGiftList.end(), productID) !=
                          record->pGiftList.end())
            closedWord = "生效中";
    } else {
        ShoppingConfig* catalogue = Catalogue();
        const ProductConfig* config = catalogue ? catalogue->getConfigById(productID) : nullptr;
        if (config && config->UnlockType == ShopUnlockType::IM每日一次 &&
            IMActivityManager::Instance()->GetDailyBuyGiftCount(productID) > 0)
            closedWord = "今日已卖完";
    }
    if (btnBuy) btnBuy->interactable(closedWord.empty());
    if (!closedWord.empty()) {
        if (rechargeTip) rechargeTip->gameObject()->SetActive(false);
        if (tvPrice) {
            // The open branch below attaches a subsidy component to this same text, so it is
            // removed before the closed word takes the place of the price.
            SubsidyItem::RemoveComp(tvPrice.get(), productID);
            tvPrice->text(LocalizationHelper::GetWord(closedWord));
        }
        return;
    }
    if (tvPrice) {
        tvPrice->text(Purchaser::getProductPrice(productID));
        SubsidyItem::AddOrRefreshComp(tvPrice.get(), productID);
    }
}

// ---- page

UI_IMStore_GiftPanel* UI_IMStore_GiftPanel::Find() {
    // Accepts a missing UI manager, as purchase callbacks call this whenever their answer happens
    // to arrive.
    UIMgr* ui = UIMgr::HeldInstance();
    return ui ? ui->FindUI<UI_IMStore_GiftPanel>(UI_IMStorePanel::kGiftPage) : nullptr;
}

void UI_IMStore_GiftPanel::OnView() {
    UIBase::OnView();
    RefreshDiamondGift();
    IMActivityManager* im = IMActivityManager::Instance();
    if (im->AdGiftConfig && Container)
        for (size_t i = 0; i < im->AdGiftConfig->itemList.size(); ++i) {
            // A row is made only when the list is too short, so a second OnView without hiding
            // reuses the first ones. Row i always shows config item i, which is why a failed row
            // ends the loop: skipping it would shift the rows after it.
            if (adGifts.size() < i + 1) {
                IMItem_ADGift* row = MakeRow<IMItem_ADGift>(IMItem_ADGift::kTemplate, Container.get());
                if (!row) break;
                adGifts.emplace_back(row);
            }
            if (adGifts[i]) adGifts[i]->SetUp(im->AdGiftConfig->itemList[i]);
        }
    StartCoroutine(InitViewWithPurchase());
}

void UI_IMStore_GiftPanel::OnDisView() {
    UIBase::OnDisView();
    ClearRows();
}

void UI_IMStore_GiftPanel::OnDisable() {
    // Covers a page that is disabled while InitViewWithPurchase still waits with the loading
    // overlay up.
    UI_RewardPanel::HideLoading();
}

void UI_IMStore_GiftPanel::ClearRows() {
    // Makes requests still under way stale, so their callbacks cannot add rows to a container that
    // has been emptied.
    ++listing_;
    if (Container)
        for (int i = Container->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(Container->GetChild(i)->gameObject());
    // The lists must be emptied along with the container, because the next showing decides from
    // their sizes which rows to make.
    Gifts.clear();
    adGifts.clear();
    _purchaserGifts.clear();
}

void UI_IMStore_GiftPanel::RefreshDiamondGift() {
    engine::Ref<UI_IMStore_GiftPanel> self(this);
    // Remembers the showing this request belongs to, for the comparison in the callback.
    const int listing = listing_;
    IMActivityManager::Instance()->GetIMDiamondGifts(
        [self, listing](std::optional<std::vector<IMDiamondGift>> gifts) {
            if (!self || self->listing_ != listing) return;
            if (!gifts) {
                // On a failed answer the rows are hidden, not destroyed; the next good answer
                // fills them and shows them again.
                for (auto& row : self->Gifts)
                    if (row) row->gameObject()->SetActive(false);
                return;
            }
            for (size_t i = 0; i < gifts->size(); ++i) {
                if (self->Gifts.size() < i + 1) {
                    IMItem_DiamondGift* row = self->Container
                                                  ? MakeRow<IMItem_DiamondGift>(IMItem_DiamondGift::kTemplate,
                                                                                self->Container.get())
                                                  : nullptr;
                    if (!row) return;
                    self->Gifts.emplace_back(row);
                }
                IMItem_DiamondGift* row = self->Gifts[i].get();
                if (!row) continue;
                // A finished row keeps its name, reward cell and click handler, and only takes the
                // new counts and price.
                if (row->setUp) {
                    row->_gift = (*gifts)[i];
                    row->RefreshState();
                } else {
                    row->SetUp((*gifts)[i]);
                }
                row->gameObject()->SetActive(true);
            }
        });
}

// Redraws from the activity record, the catalogue and the purchaser, without asking for the pack
// list again.
void UI_IMStore_GiftPanel::RefreshPurchaserGift() {
    for (auto& row : _purchaserGifts)
        if (row) row->RefreshState();
}

engine::Routine UI_IMStore_GiftPanel::InitViewWithPurchase() {
    UI_RewardPanel::ShowLoading(false);
    // Removes the packs of an earlier run, which would otherwise stand beside the new ones when
    // the page is viewed twice without hiding.
    for (auto& row : _purchaserGifts)
        if (row) engine::Object::Destroy(row->gameObject());
    _purchaserGifts.clear();
    while (!Purchaser::isInited() && !Purchaser::isInitFailed()) co_yield nullptr;
    UI_RewardPanel::HideLoading();
    // The wait above also ends when initialization failed, so readiness needs its own check before
    // the packs are requested.
    if (!Purchaser::IsShopReady()) co_return;
    engine::Ref<UI_IMStore_GiftPanel> self(this);
    const int listing = listing_;
    Purchaser::getGiftBag([self, listing](std::optional<std::vector<GiftBag>> bags) {
        if (!self || self->listing_ != listing) return;
        if (!bags) {
            Fennick::LogMgr::Log("服务器读取数据失败");
            return;
        }
        ShoppingConfig* catalogue = Catalogue();
        if (!catalogue || !self->Container) return;
        // The catalogue sets the order and the answer sets the selection. If the catalogue lists
        // A, B, C and the answer holds C and A, the rows are A then C.
        for (const auto& [id, product] : catalogue->getConfigsByPosition(ShopPosition::IMActivity)) {
            auto bag =
                std::find_if(bags->begin(), bags->end(), [&](const GiftBag& b) { return b.bagId == id; });
            if (bag == bags->end()) continue;
            if (IMItem_PurchaserGift* row =
                    MakeRow<IMItem_PurchaserGift>(IMItem_PurchaserGift::kTemplate, self->Container.get())) {
                row->SetUp(*bag);
                self->_purchaserGifts.emplace_back(row);
            }
        }
    });
}

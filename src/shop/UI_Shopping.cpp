/*
 * Runs the shop: it waits for the store, loads the gift bags into _Bags and fills the pages from
 * that map. OnView starts InitViewWithPurchase, whose reply reaches OnGiftBags; InitView turns
 * true when that routine ends and releases a waiting jump to the growth fund. Tabs move the page
 * strip, and the strip reports the page to OnPage, which refreshes it. Card buttons are painted in
 * two passes, availability and price in InitCardPanel, then the card state in OnCardInfo. Update
 * redraws counters, red dots and the sale banner about once a second.
 */
#include "shop/UI_Shopping.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/CustomExtension.h"
#include "core/LogMgr.h"
#include "core/TimeUtils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "engine/ui/PrefabLoader.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/UI_Shopping_BattlePass.h"
#include "hub/UI_Main.h"
#include "net/AccountManager.h"
#include "net/NetTime.h"
#include "platform/CounterHelper.h"
#include "shop/AdFreeManager.h"
#include "shop/GrowthFundHelper.h"
#include "shop/Item_ShopDiamond.h"
#include "shop/NewNoADPanel.h"
#include "shop/PurchaseData.h"
#include "shop/RechargeTip.h"
#include "shop/ShopTab.h"
#include "shop/ShopUtils.h"
#include "shop/SliderController.h"
#include "shop/SubsidyItem.h"
#include "shop/UI_ADTicket.h"
#include "shop/UI_GrowthFund.h"
#include "shop/UI_RechargePanel.h"
#include "shop/UI_Shopping_GiftPanel.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"
#include "ui/UI_RewardPanel.h"
#include "warmap/WarData.h"

namespace {

constexpr const char* kDiamondTileError = "Shop_Diamond Prefab 找不到 Item_ShopDiamond";
constexpr const char* kNoPackList = "服务器读取数据失败";
constexpr const char* kInEffect = "生效中";
constexpr const char* kADTicketPath = "Pages/Viewport/Content/CardPage/List/ADTicketPanel";

PurchaseData* ShopScreenRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->PurchaseData.get() : nullptr;
}

// A missing table or row gives an empty id, which SetCardPrice skips.
std::string CardProductId(ShoppingConfig* config, const char* name) {
    const ProductConfig* row = config ? config->getConfigByName(name) : nullptr;
    return row ? row->iOSId : std::string();
}

// One name joins the registration, the open-claim test and the claim itself; they must stay the
// same.
constexpr const char* kSmallCardClaim = "smallCardDiamond";

// The day of the last daily reset; null before the player record is there.
std::optional<std::int64_t> ShopDay() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) return std::nullopt;
    return root->PlayerData->last_refresh_time;
}

// The day's claim of the small card's diamonds, named by the day it was made on.
nlohmann::ordered_json SmallCardClaimOf() {
    return {{"day", ShopDay().value_or(0)}};
}

bool SmallCardClaimOpen() {
    return RewardH::ClaimOpen(kSmallCardClaim, SmallCardClaimOf());
}

// The diamonds paid: the day is marked taken and the cloud save pushed. A claim settled after the
// next daily reset was the day before's, and leaves the new day's open.
[[maybe_unused]] const bool kSmallCardClaimRegistered =
    RewardH::RegisterClaim(kSmallCardClaim, [](const nlohmann::ordered_json& of, bool paid) {
        // An unpaid claim leaves the day unmarked, so the diamonds can still be collected.
        if (!paid) return true;
        PurchaseData* record = ShopScreenRecord();
        const std::optional<std::int64_t> today = ShopDay();
        // Without both records the day can't be compared or marked; this is the one case the
        // handler reports as false.
        if (!record || !today) return false;
        if (of.value("day", std::int64_t{0}) != *today) return true;
        record->smallCardDiamond = true;
        record->SetDirty();
        if (AccountManager* account = AccountManager::Instance())
            account->PushSaveData(true, nullptr, UI_Shopping::kCardDiamondPush);
        return true;
    });

void ShowShopObject(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void ShowShopButton(engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

engine::Text* TextUnder(engine::Transform* t, const char* path = nullptr) {
    // Without a path the search starts at t itself; with one, a child that isn't found gives null
    // and does not fall back to t.
    engine::Transform* at = t && path ? t->Find(path) : t;
    return at ? at->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void BindCardOrder(engine::Button* button, const std::string& productId) {
    ReplaceClick(button, [productId] { Purchaser::OnPurchaseClick(productId); });
}

}  // namespace

void UI_Shopping::Awake() {
    UIBase::Awake();
    // The new-mode block is looked up beside the month card panel. If it is absent, _newNoADPanel
    // stays empty and InitCardPanel passes over it.
    if (MonthCardPanel)
        if (engine::Transform* parent = MonthCardPanel->transform()->parent())
            if (engine::Transform* block = parent->Find("NewNoADPanel"))
                _newNoADPanel = engine::Ref<NewNoADPanel>(block->gameObject()->GetComponent<NewNoADPanel>());
    if (engine::Transform* tickets = transform()->Find(kADTicketPath)) {
        if (engine::Transform* text = tickets->Find("tvADTicket"))
            adTicketText_ = engine::Ref<engine::Text>(text->gameObject()->GetComponent<engine::Text>());
        if (engine::Transform* button = tickets->Find("btnADTicket"))
            adTicketButton_ =
                engine::Ref<engine::Button>(button->gameObject()->GetComponent<engine::Button>());
        ReplaceClick(adTicketButton_.get(), [] { UIMgr::TryAsyncOpen<UI_ADTicket>(); });
    }
    ConfigManager* configs = ConfigManager::Instance();
    _config = configs ? configs->ShoppingConfig.get() : nullptr;
    // The ids are read once here and later serve as keys into _Bags, so a card counts as on sale
    // only if the gift bag list holds its id.
    vipCardProductID = CardProductId(_config, "小月卡");
    vipYearCardProductID = CardProductId(_config, "权益年卡");
    noAdMonthCardProductID = CardProductId(_config, "免广告");
    noAdWeekCardProductID = CardProductId(_config, "免广告周卡");
    Purchaser::UnlockGift(static_cast<ShopProduct>(59));
    engine::Ref<UI_Shopping> self(this);
    if (mSliderController)
        mSliderController->AddListener([self](int page) {
            if (self) self->OnPage(page);
        });
    // Each tab asks the strip for its page.
    for (size_t i = 0; i < Tabs.size(); ++i) {
        engine::Button* tab = Tabs[i] ? Tabs[i]->GetComponent<engine::Button>() : nullptr;
        // Pages count from 1 and tabs from 0: Tabs[0] opens page 1 and Tabs[5] page 6.
        const int page = static_cast<int>(i) + 1;
        ReplaceClick(tab, [self, page] {
            if (self && self->mSliderController) self->mSliderController->OnButtonClick(page);
        });
    }
    CounterHelper::DNTrack("ViewMallContent", "");
}

void UI_Shopping::OnView() {
    UIBase::OnView();
    // Lowered before the routine starts, so a growth fund jump asked for now waits for this
    // opening and not the last one.
    InitView = false;
    if (GameManager* root = GameManager::Instance(); root && root->WarData) {
        root->WarData->showGrowRed = false;
        root->WarData->SetDirty();
    }
    StartCoroutine(InitViewWithPurchase());
}

void UI_Shopping::OnDisView() {
    UIBase::OnDisView();
}

void UI_Shopping::Buy(const std::string& productId) {
    Purchaser::OnPurchaseClick(productId);
}

engine::Routine UI_Shopping::InitViewWithPurchase() {
    UI_RewardPanel::ShowLoading(true);
    if (scroll) scroll->normalizedPosition({0, 0});
    // Waits for either outcome; waiting for success alone would hang here when the store fails to
    // start.
    co_yield engine::WaitUntil([] { return Purchaser::isInited() || Purchaser::isInitFailed(); });
    if (Purchaser::isInited() && !Purchaser::isInitFailed()) {
        engine::Ref<UI_Shopping> self(this);
        // The reply is not awaited. InitView can turn true below while the cards are still
        // unfilled.
        Purchaser::getGiftBag(
            [self](std::optional<std::vector<GiftBag>> bags) {
                if (self) self->OnGiftBags(bags);
            },
            true);
    } else {
        UI_RewardPanel::HideLoading();
        if (mSliderController) {
            // Without a working store the strip is sent to page 4, and only then are its clicks
            // switched off.
            mSliderController->OnButtonClick(4);
            mSliderController->EnableClick = false;
        }
    }
    RefreshGrowthFundEntrance();
    InitView = true;
}

void UI_Shopping::OnGiftBags(const std::optional<std::vector<GiftBag>>& bags) {
    // No value means the list could not be read, and the player is sent back through the main
    // screen. An empty list is a valid answer and goes on, with no diamond tiles as its result.
    if (!bags) {
        Fennick::LogMgr::LogNormal(kNoPackList);
        if (UI_Main* main = UI_Main::Find()) main->OnDevelopButtonDown();
        return;
    }
    // Rebuilt before the panels below are filled, because the card and diamond panels look their
    // products up in it.
    _Bags.clear();
    for (const GiftBag& bag : *bags) _Bags[bag.bagId] = bag;
    InitCardPanel();
    if (GiftPanel) GiftPanel->Refresh();
    InitDiamondPanel();
    if (UI_RechargePanel* recharge = gameObject()->GetComponentInChildren<UI_RechargePanel>(true))
        recharge->GetInfo();
}

void UI_Shopping::OnPage(int page) {
    // A repeated report of the same page is neither counted nor refreshed again; curPage is set
    // only at the end.
    if (page == curPage) return;
    CounterHelper::PlayerDet(page >= 1 && page <= kPageCount ? pageStr[static_cast<size_t>(page - 1)] : "",
                             "商城", "", "", "", "");
    for (size_t i = 0; i < Tabs.size(); ++i) {
        const bool selected = static_cast<int>(i) == page - 1;
        if (Tabs[i]) Tabs[i]->setSelect(selected);
        // The switch runs for the selected tab alone, so a page is refreshed once, and a page
        // number with no tab refreshes nothing.
        if (!selected) continue;
        switch (page) {
            case 1:
                InitCardPanel();
                break;
            case 2:
                if (GameManager* root = GameManager::Instance()) root->showGiftRedPoint = false;
                if (GiftPanel) GiftPanel->Refresh();
                break;
            case 3:
                if (UI_RechargePanel* recharge = gameObject()->GetComponentInChildren<UI_RechargePanel>(true))
                    recharge->GetInfo();
                break;
            case 5:
                if (shoppingBattlePassPage) shoppingBattlePassPage->InitForOldBP();
                break;
            case 6:
                RefreshGrowthFund();
                break;
            default:
                break;
        }
    }
    curPage = page;
}

// Sets the price, subsidy mark and addition badge together. The badge is refreshed even if the
// button has no text child.
void UI_Shopping::SetCardPrice(engine::Button* button, const std::string& productId) {
    if (!button || productId.empty()) return;
    if (engine::Text* text = TextUnder(button->transform(), "Text")) {
        text->text(Purchaser::getProductPrice(productId));
        SubsidyItem::AddOrRefreshComp(text, productId);
    }
    RefreshAddition(button, productId);
}

void UI_Shopping::InitCardPanel() {
    // Each button follows its own product: with only the yearly card in the list, a is false and b
    // true, so the panel shows with the yearly button alone.
    const bool a = _Bags.count(vipCardProductID) > 0;
    const bool b = _Bags.count(vipYearCardProductID) > 0;
    if (!a && !b) {
        ShowShopObject(SmallCardPanel.get(), false);
    } else {
        ShowShopObject(SmallCardPanel.get(), true);
        ShowShopButton(btnSmallBuy.get(), a);
        ShowShopButton(btnSmallBuy_Year.get(), b);
        SetCardPrice(btnSmallBuy.get(), vipCardProductID);
        SetCardPrice(btnSmallBuy_Year.get(), vipYearCardProductID);
    }
    const bool c = _Bags.count(noAdMonthCardProductID) > 0;
    const bool d = _Bags.count(noAdWeekCardProductID) > 0;
    if (!c && !d) {
        ShowShopObject(MonthCardPanel.get(), false);
    } else {
        ShopUtils::ChangeBtnYearDesc(btnMonthBuy.get());
        ShowShopObject(MonthCardPanel.get(), true);
        SetCardPrice(btnMonthBuy.get(), noAdMonthCardProductID);
        // The weekly card is not sold: its button stays hidden even when the list holds it.
        ShowShopButton(btnWeekBuy.get(), false);
        if (d) SetCardPrice(btnWeekBuy.get(), noAdWeekCardProductID);
    }
    const bool newMode = AdFreeManager::Instance()->IsNewModeEnabled;
    ShowShopObject(MonthCardPanel.get(), !newMode);
    if (_newNoADPanel) _newNoADPanel->gameObject()->SetActive(newMode);
    engine::Ref<UI_Shopping> self(this);
    // The card state comes by callback, after the first pass. OnCardInfo then adjusts the buttons
    // painted above, so a change to their visibility has to be made with both methods in mind.
    Purchaser::getCardInfo([self](const std::optional<NoADInfo>& info) {
        if (self) self->OnCardInfo(info);
    });
}

void UI_Shopping::OnCardInfo(const std::optional<NoADInfo>& info) {
    // Orders are bound before the reply is checked, so the cards can still be ordered when their
    // state can't be read.
    BindCardOrder(btnSmallBuy.get(), vipCardProductID);
    BindCardOrder(btnSmallBuy_Year.get(), vipYearCardProductID);
    BindCardOrder(btnMonthBuy.get(), noAdMonthCardProductID);
    BindCardOrder(btnWeekBuy.get(), noAdWeekCardProductID);
    if (!info) {
        ShowShopObject(tvSmallReset.get(), false);
        ShowShopObject(tvMonthReset.get(), false);
        return;
    }
    const bool smallActive = info->smallCardResetTime > 0;
    ShowShopObject(tvSmallReset.get(), smallActive);
    ShopUtils::ChangeBtnYearDesc(btnSmallBuy_Year.get());
    if (smallActive) {
        hasSmallCard = true;
        if (engine::Text* text = tvSmallReset ? TextUnder(tvSmallReset->transform()) : nullptr)
            text->text(kInEffect);
        const PurchaseData* record = ShopScreenRecord();
        // A missing record counts as not claimed, so the collect button is shown, but
        // getCardDiamond then refuses the click.
        const bool claimed = record && record->smallCardDiamond;
        ShowShopButton(btnSmallBuy.get(), claimed);
        ShowShopButton(btnSmallBuy_Year.get(), claimed);
        // Collect and buy take turns: while the day's diamonds wait, the collect button stands in
        // for the buy buttons, which return once they are claimed.
        ShowShopButton(btnDiamondGet.get(), !claimed);
        // Off while the day's claim is open with the server: its settle marks the day.
        if (btnDiamondGet) btnDiamondGet->interactable(!claimed && !SmallCardClaimOpen());
        ShowShopObject(diamondGetTip.get(), claimed);
        engine::Ref<UI_Shopping> self(this);
        ReplaceClick(btnDiamondGet.get(), [self] {
            if (self) self->getCardDiamond();
        });
    } else {
        ShowShopObject(diamondGetTip.get(), false);
        ShowShopButton(btnSmallBuy.get(), true);
        ShowShopButton(btnSmallBuy_Year.get(), true);
        ShowShopButton(btnDiamondGet.get(), false);
    }
    // The permanent card has no time left to count, and is in effect all the same.
    const bool noAdActive = info->resetTime > 0 || info->isForever;
    ShowShopObject(tvMonthReset.get(), noAdActive);
    if (noAdActive)
        if (engine::Text* text = tvMonthReset ? TextUnder(tvMonthReset->transform()) : nullptr)
            text->text(kInEffect);
}

void UI_Shopping::getCardDiamond() {
    const PurchaseData* record = ShopScreenRecord();
    // The conditions are tested again at the click, since the state can have changed after the
    // button was painted.
    if (!record || record->smallCardDiamond || SmallCardClaimOpen()) return;
    // Switched off before the request goes out, so a quick second tap can't start another claim.
    if (btnDiamondGet) btnDiamondGet->interactable(false);
    engine::Ref<UI_Shopping> self(this);
    // The day is marked by the handler registered above, not by this callback. The callback only
    // repaints the cards, which also brings the button back if the claim was not paid.
    RewardH::GainClaim({RewardConfig(GameRewardType::Diamond, kCardDiamonds)}, kCardDiamondReason,
                       kSmallCardClaim, SmallCardClaimOf(), [self](bool) {
                           if (self) self->InitCardPanel();
                       });
}

void UI_Shopping::RefreshAddition(engine::Button* button, const std::string& productId) {
    ShopUtils::RefreshCardAddition(button, productId, _Bags);
}

void UI_Shopping::InitDiamondPanel() {
    if (!DiamondPanel) return;
    // The panel is filled again on each new list; without this the tiles would pile up.
    CustomExtension::DestroyAllChildren(DiamondPanel.get());
    for (const ProductConfig& row : UI_Shopping_GiftPanel::ProductsInOrder(ShopPosition::Diamond)) {
        auto bag = _Bags.find(row.iOSId);
        // The catalogue gives the order and the server's list decides what is sold, so a row
        // without a bag gets no tile.
        if (bag == _Bags.end()) continue;
        engine::GameObject* go =
            engine::PrefabLoader::Instantiate(Item_ShopDiamond::kTemplatePath, DiamondPanel.get());
        if (!go) continue;
        if (Item_ShopDiamond* tile = go->GetComponent<Item_ShopDiamond>()) {
            tile->SetUpDiamond(bag->second);
        } else {
            // A tile that can't be set up is hidden and logged, and the loop goes on with the
            // rest.
            go->SetActive(false);
            Fennick::LogMgr::LogError(kDiamondTileError);
        }
    }
}

void UI_Shopping::ShowTargetPage(int page) {
    UIMgr* screens = UIMgr::HeldInstance();
    // Acts only on a shop that is already there; otherwise the call does nothing and opens no
    // screen.
    UI_Shopping* shop = screens ? screens->FindUI<UI_Shopping>() : nullptr;
    if (shop && shop->mSliderController) shop->mSliderController->OnButtonClick(page);
}

void UI_Shopping::RefreshGrowthFund() {
    if (shoppingGrowthFundPage) shoppingGrowthFundPage->onRefreshPage();
}

void UI_Shopping::RefreshGrowthFundEntrance() {
    // Index 5 is the tab of page 6, so at least six tabs are needed.
    if (Tabs.size() > 5 && Tabs[5])
        Tabs[5]->gameObject()->SetActive(GrowthFundHelper::Instance()->getEnteranceOpen());
}

void UI_Shopping::JumpGrowthFundPanel() {
    StartCoroutine(WaitThenJumpGrowthFund());
}

// Waits until the opening routine is done, since on a store failure that routine moves the strip
// to page 4 itself and would override an earlier jump. The wait also ends if the screen goes away.
engine::Routine UI_Shopping::WaitThenJumpGrowthFund() {
    engine::Ref<UI_Shopping> self(this);
    while (self && !self->InitView) co_yield nullptr;
    if (self && mSliderController) mSliderController->OnButtonClick(6);
}

void UI_Shopping::OnGiftClick() {
    if (GiftPanel) GiftPanel->OnGiftClick();
}

void UI_Shopping::OnLinkGiftClick() {
    if (GiftPanel) GiftPanel->OnLinkGiftClick();
}

void UI_Shopping::Update() {
    const double now = NetTime::realtimeSinceStartup();
    // Lets one refresh through per second: after one at 10.0, a frame at 10.6 returns and one at
    // 11.0 runs. A negative lastRefreshTime stands for no refresh yet and passes at once.
    if (lastRefreshTime >= 0 && now - lastRefreshTime < 1) return;
    lastRefreshTime = now;
    RefreshOnce();
}

void UI_Shopping::RefreshOnce() {
    GameManager* root = GameManager::Instance();
    if (root && root->PlayerData && tvDiamond) tvDiamond->text(std::to_string(root->PlayerData->diamond));
    // The ticket count follows the word as held and limit, so 3 of 10 reads (3/10).
    if (root && root->PlayerData && adTicketText_)
        adTicketText_->text(LocalizationHelper::GetWord("广告券") +
                            engine::NetFormat::Format("({0}/{1})", root->PlayerData->adTicketCount,
                                                      UI_ADTicket::TicketLimit()));
    const PurchaseData* record = ShopScreenRecord();
    // Takes a tab index, not a page number. The dot object is looked up once and kept; a tab
    // without "RDS_img" is kept as empty, so it isn't searched again every second.
    auto dot = [this](int tab, bool shown) {
        if (static_cast<size_t>(tab) >= Tabs.size() || !Tabs[static_cast<size_t>(tab)]) return;
        auto cached = _RedCache.find(tab);
        if (cached == _RedCache.end()) {
            engine::Transform* t = Tabs[static_cast<size_t>(tab)]->transform()->Find("RDS_img");
            cached =
                _RedCache.emplace(tab, engine::Ref<engine::GameObject>(t ? t->gameObject() : nullptr)).first;
        }
        if (cached->second) cached->second->SetActive(shown);
    };
    // Lit only after OnCardInfo has seen an active small card, and until the day's diamonds are
    // marked as taken.
    dot(0, hasSmallCard && record && !record->smallCardDiamond);
    dot(1, (root && root->showGiftRedPoint) ||
               (record && (!record->unlockNewGift.empty() || record->DailyFreeGiftState())));
    dot(2, Purchaser::CanReceiveRechargeReward());
    dot(4, BattlePassMgr::haveCanClaimLevelReward || BattlePassMgr::haveCanClaimMissionReward);
    // The growth fund is asked only while its tab is visible, as RefreshGrowthFundEntrance can
    // hide it.
    if (Tabs.size() > 5 && Tabs[5] && Tabs[5]->gameObject()->activeInHierarchy())
        dot(5, GrowthFundHelper::Instance()->ShowRedPoint());
    auto sale = ActivityManager::Instance()->GetActivityByID(kSaleActivityId);
    // The sale runs once the time to its opening is used up and time to its end remains: 0 and
    // 3600 count as running, 120 and 3600 do not yet.
    const bool running = sale && sale->openExpireTime <= 0 && sale->expireTime > 0;
    ShowShopObject(黑五Object.get(), running);
    // Outside the sale the text is emptied, so an old countdown doesn't stay on screen.
    if (tvBlackTime)
        tvBlackTime->text(
            running ? LocalizationHelper::GetWord("活动结束时间提示", TimeUtils::GetTimeStr(sale->expireTime))
                    : std::string());
}

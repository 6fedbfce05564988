/*
 * Routes a paid order to the handler that applies its effects, updates the save records and
 * refreshes the screens concerned. HandleOrder asks Match for the handler, and Match registers the
 * whole list on first use, then takes the first entry that claims the bag id, falling back to the
 * default one. The position in the list therefore decides when two handlers could claim the same
 * id. Handlers hold no order state; what a purchase changes lives in the save data and the
 * managers they call.
 */
#include "shop/PHandlerRegister.h"

#include <algorithm>
#include <functional>

#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "economy/RewardH.h"
#include "engine/base/NetFormat.h"
#include "events/goblins/GoblinsExtManager.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/goblins/UI_Goblins_Reward.h"
#include "events/goblins/UI_Goblins_RewardPanel.h"
#include "events/goblins/UI_Goblins_Store_FundPanel.h"
#include "events/goblins/UI_Goblins_Store_GiftPanel.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/im/UI_IMActivityReward.h"
#include "events/im/UI_IMRewardPanel.h"
#include "events/im/UI_IMStore_BattlePassPanel.h"
#include "events/im/UI_IMStore_GiftPanel.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/FestivalManager.h"
#include "events/passes/HalloweenManager.h"
#include "events/passes/UI_UpgradeBattlePass.h"
#include "net/AccountManager.h"
#include "net/GlobalMgr.h"
#include "shop/FirstChargeManager.h"
#include "shop/GodBlessHelper.h"
#include "shop/PiggyManager.h"
#include "shop/PurchaseData.h"
#include "shop/Purchaser.h"
#include "shop/UI_GrowthFund.h"
#include "shop/UI_NoADPanel.h"
#include "shop/UI_Shopping.h"
#include "shop/UI_ShoppingReward.h"
#include "shop/UI_VIP_Pop.h"
#include "ui/UIMgr.h"

namespace {

// Null while the config manager or its catalogue is missing, so each user checks before reading.
ShoppingConfig* Catalogue() {
    ConfigManager* configs = ConfigManager::Instance();
    return configs ? configs->ShoppingConfig.get() : nullptr;
}

PurchaseData* PackRecord() {
    GameManager* root = GameManager::Instance();
    return root ? root->PurchaseData.get() : nullptr;
}

void Resync() {
    GlobalMgr::Instance()->SyncUserInfo();
}

void CloudPush(const std::string& reason) {
    if (AccountManager* account = AccountManager::Instance()) account->PushSaveData(true, nullptr, reason);
}

// The screen while the screen manager holds it, shown or hidden.
template <class T>
T* Existing() {
    // Handlers use this one when a hidden screen should be updated too, and Shown when only a
    // visible one matters.
    return UIMgr::Instance()->FindUI<T>();
}

// The screen while it is shown.
template <class T>
T* Shown() {
    T* ui = Existing<T>();
    return ui && ui->gameObject()->activeInHierarchy() ? ui : nullptr;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    // Searching backwards from position 0 can only hit the very start: for the prefix "chain",
    // "chain_2" passes and "my_chain" does not.
    return text.rfind(prefix, 0) == 0;
}

// The next pack of a counted series: taken into the offers once and its offer started.
void UnlockNext(const ProductConfig* next) {
    PurchaseData* record = PackRecord();
    if (!next || !record) return;
    const std::string& id = next->getId();
    // A pack already listed is not added twice, but its display time is still synced below.
    // Marking the record dirty is left to the caller.
    if (std::find(record->playOnlyOnce.begin(), record->playOnlyOnce.end(), id) == record->playOnlyOnce.end())
        record->playOnlyOnce.push_back(id);
    record->SyncGiftDisplayTime(next->name);
}

// Gives an empty string when the catalogue or the row is missing.
std::string ProductIdOf(ShopProduct product) {
    ShoppingConfig* catalogue = Catalogue();
    const ProductConfig* row = catalogue ? catalogue->getConfigByName(product) : nullptr;
    return row ? row->getId() : std::string();
}

bool IsCardKey(const std::string& key) {
    return key == "smallCard" || key == "noAD" || key == "smallYearCard";
}

}  // namespace

// Takes the orders no other handler claims. Its match accepts any id, so it must stay out of the
// searched list and serve as the fallback only.
class PHandlerRegister::DefaultPHandler : public PurchaserHandler {
public:
    std::string GetPHandlerID() const override { return "Default"; }
    bool MatchBagID(const std::string&) const override { return true; }
    void HandleOrder(const OrderReward& order) override {
        for (const BagInfo& row : order.bagInfo) {
            // Row keys are compared by the first part SplitKey returns, so whatever follows it in
            // the key does not affect the choice.
            const std::string key = BagInfoEx::SplitKey(row.key).first;
            if (key == "firstPay") {
                FirstChargeManager::Instance()->OnBuyVerify();
                continue;
            }
            if (!IsCardKey(key)) continue;
            // A shop page that is not on screen is left alone here.
            if (UI_Shopping* shop = Shown<UI_Shopping>()) shop->InitCardPanel();
            if (key == "noAD") {
                if (UI_NoADPanel* panel = Shown<UI_NoADPanel>()) panel->OnBuyVerify();
            } else if (key == "smallCard" || key == "smallYearCard") {
                if (UI_VIP_Pop* pop = Shown<UI_VIP_Pop>()) pop->onBuyCard();
            }
            CloudPush("月卡");
            Purchaser::ShowBindMessage();
        }
        // A lone card or first-pay row has been dealt with in the loop, so the reward pop-up is
        // skipped. With two rows, say noAD and another reward, the pop-up still opens with the
        // whole order.
        if (order.bagInfo.size() == 1) {
            const std::string key = BagInfoEx::SplitKey(order.bagInfo.front().key).first;
            if (IsCardKey(key) || key == "firstPay") return;
        }
        UI_ShoppingReward::Show(order);
    }
};

// Claims the packs whose catalogue row is placed at IMActivity, and none while there is no
// catalogue. It is asked before IMFoundPHandler, so the fund's product reaches that handler only
// if it is placed elsewhere.
class PHandlerRegister::IMPHandler : public PurchaserHandler {
public:
    std::string GetPHandlerID() const override { return "IMPHandler"; }
    bool MatchBagID(const std::string& bagId) const override {
        ShoppingConfig* catalogue = Catalogue();
        if (!catalogue) return false;
        return std::any_of(catalogue->ProductConfigs.begin(), catalogue->ProductConfigs.end(),
                           [&](const ProductConfig& p) {
                               return p.Position == ShopPosition::IMActivity && p.getId() == bagId;
                           });
    }
    void HandleOrder(const OrderReward& order) override {
        Resync();
        // Both purchase records are updated before the gift page is refreshed, so a page that
        // reads them sees this purchase.
        IMActivityManager::Instance()->RecorderDailyBuyGift(order.bagId);
        GameManager* root = GameManager::Instance();
        if (root && root->IMActivityData) root->IMActivityData->AddPurchaserGift(order.bagId);
        if (UI_IMStore_GiftPanel* page = UI_IMStore_GiftPanel::Find();
            page && page->gameObject()->activeInHierarchy())
            page->RefreshPurchaserGift();
        // A bag with "double" in its id stops here: it is recorded, but the points and keys below
        // are not granted.
        if (Contains(order.bagId, "double")) return;
        // Rows with other keys are passed over, and the loop ends with the first points or key row
        // it grants.
        for (const BagInfo& row : order.bagInfo) {
            const std::string key = BagInfoEx::SplitKey(row.key).first;
            if (key != "IMExpPoint" && key != "IMTurntableKey") continue;
            // The row's count once, whatever the quantity: the event's pack grants one helping.
            const GameRewardType kind =
                key == "IMExpPoint" ? GameRewardType::IMExpPoint : GameRewardType::IMTurntableKey;
            RewardH::Gain(RewardConfig(kind, row.count), order.bagId);
            // The popup's amount counts minutes for experience, so a pack's points show as granted.
            const IMRewardType shown =
                kind == GameRewardType::IMExpPoint ? IMRewardType::ExpPoint : IMRewardType::Key;
            // Stays null when the gift page does not exist; otherwise the pop-up is given that
            // page's transform.
            engine::Transform* over = nullptr;
            if (UI_IMStore_GiftPanel* page = UI_IMStore_GiftPanel::Find()) over = page->transform();
            UI_IMRewardPanel::Show(shown, row.count, over, true);
            return;
        }
    }
};

// Carries the fund product's own id as its handler id, which Match compares with the bag id
// directly. That is why the id is passed in at registration instead of being a literal.
class PHandlerRegister::IMFoundPHandler : public PurchaserHandler {
public:
    explicit IMFoundPHandler(std::string id) : id_(std::move(id)) {}
    std::string GetPHandlerID() const override { return id_; }
    void HandleOrder(const OrderReward&) override {
        Resync();
        GameManager* root = GameManager::Instance();
        if (root && root->IMActivityData) {
            // The flag is set before the settlement and battle pass screens refresh, so they can
            // draw the bought state.
            root->IMActivityData->isGoldBP = true;
            root->IMActivityData->SetDirty();
        }
        if (auto* settlement = UIMgr::Find<UI_IMActivityReward>(UI_IMActivityReward::kUIName))
            settlement->RefreshBPReward();
        if (UI_IMStore_BattlePassPanel* page = UI_IMStore_BattlePassPanel::Find();
            page && page->gameObject()->activeInHierarchy())
            page->RefreshBattlePass();
        CloudPush("IM 活动基金购买");
    }

private:
    std::string id_;
};

// Serves two products, the older and the newer gold pass. Their ids are looked up in the catalogue
// at each match, so nothing is fixed at registration.
class PHandlerRegister::GoldBattlePassPHandler : public PurchaserHandler {
public:
    std::string GetPHandlerID() const override { return "GoldBattlePassPHandler"; }
    bool MatchBagID(const std::string& bagId) const override {
        return bagId == ProductIdOf(ShopProduct::黄金征战令) ||
               bagId == ProductIdOf(ShopProduct::新黄金征战令);
    }
    void HandleOrder(const OrderReward&) override {
        Resync();
        // The upgrade comes before the screens are touched, so the refreshed reward page can show
        // the upgraded pass.
        if (std::shared_ptr<BattlePassData> pass = BattlePassMgr::battlePassData()) pass->Upgrade();
        UI_UpgradeBattlePass* upgrade = Shown<UI_UpgradeBattlePass>();
        // Both screens must be visible: the shop's reward page is refreshed first and the upgrade
        // window then closes. With either one hidden, neither step runs.
        if (UI_Shopping* shop = Shown<UI_Shopping>(); shop && upgrade) {
            if (shop->shoppingBattlePassPage && shop->shoppingBattlePassPage->rewardPage)
                shop->shoppingBattlePassPage->rewardPage->Refresh();
            upgrade->OnCloseBtn();
        }
        CloudPush("BattlePass");
        SaveDataMgr::Instance()->BackUp();
        Purchaser::ShowBindMessage();
    }
};

// Claims any id containing "moneybox". It opens no reward pop-up; after the resync it only calls
// on PiggyManager for the activity's detail.
class PHandlerRegister::MoneyBoxPHandler : public PurchaserHandler {
public:
    std::string GetPHandlerID() const override { return "MoneyBoxPHandler"; }
    bool MatchBagID(const std::string& bagId) const override { return Contains(bagId, "moneybox"); }
    void HandleOrder(const OrderReward&) override {
        Resync();
        PiggyManager::Instance()->GetActivityDetail();
    }
};

class PHandlerRegister::GoldBlessPHandler : public PurchaserHandler {
public:
    std::string GetPHandlerID() const override { return "GoldBlessPHandler"; }
    bool MatchBagID(const std::string& bagId) const override { return Contains(bagId, "godbless"); }
    void HandleOrder(const OrderReward& order) override {
        // The bless state is queried from the callback handed to the pop-up, not at once.
        UI_ShoppingReward::Show(order, nullptr,
                                [](UI_ShoppingReward*) { GodBlessHelper::Instance()->QueryBlessState(); });
    }
};

// Sells a series of three packs one after the other: each of the first two purchases opens the
// offer of the next.
class PHandlerRegister::LinkGiftHandler : public PurchaserHandler {
public:
    std::string GetPHandlerID() const override { return "LinkGiftHandler"; }
    bool MatchBagID(const std::string& bagId) const override { return Contains(bagId, "thunder_revolution"); }
    void HandleOrder(const OrderReward& order) override {
        if (PurchaseData* record = PackRecord()) {
            // c is the count before this purchase. From 0, the first purchase stores 1 and opens
            // pack Ⅱ, the second sees 1 and opens pack Ⅲ, and the third sees 2 and opens nothing.
            const int c = record->buyLinkGiftCount++;
            ShoppingConfig* catalogue = Catalogue();
            if (catalogue && c == 0) UnlockNext(catalogue->getConfigByName(ShopProduct::雷霆之变Ⅱ));
            if (catalogue && c == 1) UnlockNext(catalogue->getConfigByName(ShopProduct::雷霆之变Ⅲ));
            // Saves the count and the offer that UnlockNext may have added, in one go after both
            // changes.
            record->SetDirty();
        }
        UI_ShoppingReward::Show(order);
    }
};

// Claims its order by id alone, so the string returned here has to equal the bag id of the fund's
// product.
class PHandlerRegister::GrowthFundPHandler : public PurchaserHandler {
public:
    std::string GetPHandlerID() const override { return "growth_fund"; }
    void HandleOrder(const OrderReward&) override {
        Resync();
        // The fund page is looked for only when the shop screen exists.
        if (!Existing<UI_Shopping>()) return;
        if (UI_GrowthFund* page = UI_GrowthFund::Live()) page->onRefreshPage();
    }
};

// Claims ids that start with "gbl", then chooses the effect by the bag's name.
class PHandlerRegister::GoblinGiftHandler : public PurchaserHandler {
public:
    std::string GetPHandlerID() const override { return "GoblinGiftHandler"; }
    bool MatchBagID(const std::string& bagId) const override { return StartsWith(bagId, "gbl"); }
    void HandleOrder(const OrderReward& order) override {
        GameManager* root = GameManager::Instance();
        auto record = root ? root->GetGoblinsSaveData() : nullptr;
        // These names must equal the order's bagName exactly. A name that fits none of the three
        // has no effect here but is still counted below.
        if (order.bagName == "士兵双倍伤害") {
            GoblinsManager::Instance()->ChangeArmyAddition(2);
        } else if (order.bagName == "建筑产出翻倍") {
            if (record) {
                // Assigned, not multiplied, so a second purchase leaves the factor at 2. It is set
                // before the buildings' gains are refreshed.
                record->buildingAddition = 2;
                record->SetDirty();
            }
            GoblinsManager::Instance()->RefreshBuildingsGainHeap();
        } else if (order.bagName == "转盘券x20") {
            GoblinsExtManager::Instance()->AddTicket(20, order.bagName);
            UI_Goblins_RewardPanel::ShowReward({{GoblinRewardType::TurntableTicket, 20}});
        }
        if (!record) return;
        // Counted by bag name, not id, and before the gift page refreshes.
        ++record->purchaseGiftDict[order.bagName];
        record->SetDirty();
        UI_Goblins_Store_GiftPanel::RefreshPurchaseGifts();
    }
};

// Works like IMFoundPHandler for the goblin event: the product's id is the handler's id, and the
// paid flag is stored before the fund page and the settlement screen refresh.
class PHandlerRegister::GoblinsFoundPHandler : public PurchaserHandler {
public:
    explicit GoblinsFoundPHandler(std::string id) : id_(std::move(id)) {}
    std::string GetPHandlerID() const override { return id_; }
    void HandleOrder(const OrderReward&) override {
        Resync();
        GameManager* root = GameManager::Instance();
        if (auto record = root ? root->GetGoblinsSaveData() : nullptr) {
            record->isGoldBP = true;
            record->SetDirty();
        }
        if (UI_Goblins_Store_FundPanel* fund = UI_Goblins_Store_FundPanel::Live()) fund->RefreshBattlePass();
        if (auto* settlement = UIMgr::Find<UI_Goblins_Reward>(UI_Goblins_Reward::kUIName))
            settlement->RefreshBPReward();
        CloudPush("哥布林活动基金购买");
    }

private:
    std::string id_;
};

// Claims ids that start with "chain" and moves the player one pack further along the chain.
class PHandlerRegister::ChainGiftHandler : public PurchaserHandler {
public:
    std::string GetPHandlerID() const override { return "ChainGiftHandler"; }
    bool MatchBagID(const std::string& bagId) const override { return StartsWith(bagId, "chain"); }
    void HandleOrder(const OrderReward& order) override {
        if (PurchaseData* record = PackRecord()) {
            // LinkGiftManager compares this count with the chain's length: in a chain of 5, the
            // purchase that brings it to 5 ends the offer. It must rise before the shop's chain
            // page is opened again below.
            ++record->buyChainGiftCount;
            record->SetDirty();
        }
        UI_ShoppingReward::Show(order);
        if (UI_Shopping* shop = Existing<UI_Shopping>()) shop->OnLinkGiftClick();
    }
};

// Two seasonal passes share this handler; the ids are compared whole, and all effects are left to
// HalloweenManager.
class PHandlerRegister::HalloweenBattlePassHandler : public PurchaserHandler {
public:
    std::string GetPHandlerID() const override { return "HalloweenBattlePassHandler"; }
    bool MatchBagID(const std::string& bagId) const override {
        return bagId == "battlepass_allsaints" || bagId == "battlepass_christmas";
    }
    void HandleOrder(const OrderReward&) override { HalloweenManager::Instance()->OnBattlePassBought(); }
};

// Same pattern for the new year pass, with FestivalManager doing the work.
class PHandlerRegister::FestivalBattlePassHandler : public PurchaserHandler {
public:
    std::string GetPHandlerID() const override { return "FestivalBattlePassHandler"; }
    bool MatchBagID(const std::string& bagId) const override { return bagId == "battlepass_newyear"; }
    void HandleOrder(const OrderReward&) override { FestivalManager::Instance()->OnBattlePassBought(); }
};

// The prefix is case-sensitive: an id starting with "valhalla" in lower case is not claimed here.
class PHandlerRegister::ValhallaGiftHandler : public PurchaserHandler {
public:
    std::string GetPHandlerID() const override { return "ValhallaGiftHandler"; }
    bool MatchBagID(const std::string& bagId) const override { return StartsWith(bagId, "Valhalla"); }
    void HandleOrder(const OrderReward& order) override {
        if (PurchaseData* record = PackRecord()) {
            // Same stepping as in LinkGiftHandler, with its own counter: a count of 0 opens pack
            // Ⅱ, 1 opens pack Ⅲ, and later purchases only add to the count.
            const int c = record->buyValhallaCount++;
            ShoppingConfig* catalogue = Catalogue();
            if (catalogue && c == 0) UnlockNext(catalogue->getConfigByName("瓦尔哈拉Ⅱ"));
            if (catalogue && c == 1) UnlockNext(catalogue->getConfigByName("瓦尔哈拉Ⅲ"));
            record->SetDirty();
        }
        UI_ShoppingReward::Show(order);
    }
};

class PHandlerRegister::JackCardGiftHandler : public PurchaserHandler {
public:
    std::string GetPHandlerID() const override { return "JackCardGiftHandler"; }
    bool MatchBagID(const std::string& bagId) const override { return bagId == "troublemaker"; }
    void HandleOrder(const OrderReward& order) override {
        if (PurchaseData* record = PackRecord()) {
            // Counted before the shop's gift page is brought up to date below, so the page can
            // take this purchase into account.
            ++record->buyJackCount;
            record->SetDirty();
        }
        UI_ShoppingReward::Show(order);
        if (UI_Shopping* shop = Existing<UI_Shopping>()) shop->OnGiftClick();
    }
};

namespace {

using Factory = std::unique_ptr<PurchaserHandler> (*)();

// A plain function template, so its address fits the function-pointer type of the handler table.
template <class H>
std::unique_ptr<PurchaserHandler> Make() {
    return std::make_unique<H>();
}

// A handler whose id is a catalogue product's: none, with an error line, when the row is missing.
template <class H>
std::unique_ptr<PurchaserHandler> MakeWithProductOf(const ProductConfig* row, const std::string& what) {
    if (!row) {
        Fennick::LogMgr::LogError("PHandlerRegister: the catalogue has no product ", what,
                                  "; its handler is left out");
        return nullptr;
    }
    return std::make_unique<H>(row->getId());
}

}  // namespace

// Every handler, in declaration order: registration and routing follow this list.
static const Factory kHandlers[] = {
    &Make<PHandlerRegister::DefaultPHandler>,
    &Make<PHandlerRegister::IMPHandler>,
    [] {
        // Capturing nothing lets the lambda convert to Factory. The catalogue is read when the
        // lambda runs at registration, not when the static table is built, so it has time to load.
        ShoppingConfig* catalogue = Catalogue();
        return MakeWithProductOf<PHandlerRegister::IMFoundPHandler>(
            catalogue ? catalogue->getConfigByName(ShopProduct::活动发展基金) : nullptr, "活动发展基金");
    },
    &Make<PHandlerRegister::GoldBattlePassPHandler>,
    &Make<PHandlerRegister::MoneyBoxPHandler>,
    &Make<PHandlerRegister::GoldBlessPHandler>,
    &Make<PHandlerRegister::LinkGiftHandler>,
    &Make<PHandlerRegister::GrowthFundPHandler>,
    &Make<PHandlerRegister::GoblinGiftHandler>,
    [] {
        ShoppingConfig* catalogue = Catalogue();
        // Looked up by the product's name as text, so this string must match the catalogue row's
        // name.
        return MakeWithProductOf<PHandlerRegister::GoblinsFoundPHandler>(
            catalogue ? catalogue->getConfigByName("帝国军事援助") : nullptr, "帝国军事援助");
    },
    &Make<PHandlerRegister::ChainGiftHandler>,
    &Make<PHandlerRegister::HalloweenBattlePassHandler>,
    &Make<PHandlerRegister::FestivalBattlePassHandler>,
    &Make<PHandlerRegister::ValhallaGiftHandler>,
    &Make<PHandlerRegister::JackCardGiftHandler>,
};

PHandlerRegister::PHandlerRegister() = default;
PHandlerRegister::~PHandlerRegister() = default;
PHandlerRegister::PHandlerRegister(PHandlerRegister&&) noexcept = default;
PHandlerRegister& PHandlerRegister::operator=(PHandlerRegister&&) noexcept = default;

// Runs its body once: the default handler comes first in the list and doubles as the mark that
// registration is done. The catalogue should be loaded by then, because a handler left out for a
// missing product is not tried again.
void PHandlerRegister::RegiesterHandlers() {
    if (default_handler) return;
    for (Factory make : kHandlers) {
        std::unique_ptr<PurchaserHandler> handler = make();
        if (!handler) continue;
        // Kept apart from the map, since its match accepts any id and would hide the handlers
        // after it.
        if (dynamic_cast<DefaultPHandler*>(handler.get())) {
            default_handler = std::move(handler);
            continue;
        }
        const std::string id = handler->GetPHandlerID();
        const bool taken = std::any_of(handlers_map.begin(), handlers_map.end(),
                                       [&](const Entry& e) { return e.first == id; });
        // Of two handlers with the same id the first stays; the later one is logged and destroyed.
        if (taken) {
            Fennick::LogMgr::LogError("PHandlerID = (" + id + "),重复注册 Purchaser Handler。");
            continue;
        }
        handlers_map.emplace_back(id, std::move(handler));
    }
}

// Asks the handlers in list order and stops at the first that fits. "growth_fund" is found by the
// id comparison, while "chain_3", unless the catalogue places it at IMActivity, goes on until
// ChainGiftHandler accepts its prefix. The reference points to a handler this object owns, so it
// must not outlive it.
PurchaserHandler& PHandlerRegister::Match(const std::string& bagId) {
    RegiesterHandlers();
    for (auto& [id, handler] : handlers_map)
        if (id == bagId || handler->MatchBagID(bagId)) return *handler;
    return *default_handler;
}

void PHandlerRegister::HandleOrder(const OrderReward& order) {
    // Counts each order on arrival, including those that end at the default handler.
    ++handled;
    PurchaserHandler& handler = Match(order.bagId);
    Fennick::LogMgr::LogNormal(engine::NetFormat::Format("Match PHandler => {0}", handler.GetPHandlerID()));
    handler.HandleOrder(order);
}

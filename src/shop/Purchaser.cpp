/*
 * Runs the shop from pack list to granted purchase. A buy starts in OnPurchaseClick: the server
 * creates an order, the store takes the payment, and the receipt goes through ChangeJournal, whose
 * order action grants the rows, saves and announces the buy. Answers about cards, packs and
 * top-ups are kept in static caches that the queries look at first, so code that changes what the
 * server would answer must also clear or age the cache. Offers are started by writing to the saved
 * purchase record. Start connects the store, hands kept receipts to the journal and registers the
 * reward handlers.
 */
#include "shop/Purchaser.h"

#include <algorithm>
#include <regex>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "core/SaveDataMgr.h"
#include "data/Config.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/PurchaseStore.h"
#include "hub/UI_Main.h"
#include "net/ApiService.h"
#include "net/ChangeJournal.h"
#include "net/Http.h"
#include "net/MonoExtension.h"
#include "net/NetTime.h"
#include "platform/Counter.h"
#include "platform/TTImpl.h"
#include "shop/AdFreeManager.h"
#include "shop/PurchaseData.h"
#include "shop/ShopUtils.h"
#include "shop/SubsidyManager.h"
#include "shop/UI_GiftPop.h"
#include "shop/UI_GiftPop_Newplayer.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"
#include "ui/UI_Message.h"
#include "warmap/WarData.h"

namespace {

constexpr const char* kNotReady = "内购功能未初始化";
constexpr const char* kNoProduct = "礼包ID 不存在, 请先在Config配置";
constexpr const char* kNoServerPack = "服务器不存在礼包";
constexpr const char* kCreateOrder = "purchase/createOrder";
constexpr const char* kVerifyOrder = "purchase/verifyOrder";
constexpr const char* kCardInfo = "purchase/cardInfo";
constexpr float kBindToastSeconds = 2.5f;

ShoppingConfig* ShopCatalogue() {
    ConfigManager* configs = ConfigManager::Instance();
    return configs ? configs->ShoppingConfig.get() : nullptr;
}

// Null without a catalogue or without such a row. Callers whose work goes on in a callback take a
// copy of the row instead of keeping this pointer.
const ProductConfig* ProductOf(ShopProduct product) {
    ShoppingConfig* catalogue = ShopCatalogue();
    return catalogue ? catalogue->getConfigByName(product) : nullptr;
}

PurchaseData* Record() {
    GameManager* root = GameManager::Instance();
    return root ? root->PurchaseData.get() : nullptr;
}

// Missing player data counts as epoch 0, which keeps the epoch-bound offer in AfterGiftBag closed,
// as that needs at least 2.
int Epoch() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData ? root->PlayerData->epoch : 0;
}

int WarLevel() {
    GameManager* root = GameManager::Instance();
    return root && root->WarData ? root->WarData->curWarLevel : 0;
}

bool ShopListHas(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void SendPopUpGiftBag(const ProductConfig& product) {
    Counter::onEvent("popUpGiftBag", {{"giftName", product.name}, {"curEpoch", Epoch()}});
}

void NotifyFailed(const std::string& productId) {
    Fennick::EventManager::Instance()->DispatchEvent("NotifyBuyFailed", productId);
}

// The receipts kept until the server answered their verification, each with the request id it
// goes with: a list, so a second purchase never drops a first one still unanswered.
struct KeptReceipt {
    nlohmann::ordered_json receipt;
    std::string requestId;
};

std::vector<KeptReceipt> LoadKeptReceipts() {
    const std::string text = engine::PlayerPrefs::GetString(Purchaser::kKeptReceiptKey);
    std::vector<KeptReceipt> kept;
    if (text.empty()) return kept;
    // Parsing is told not to throw: unreadable text gives a discarded value, which is no array and
    // so is dropped on the same path as JSON of the wrong shape.
    auto doc = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!doc.is_array()) {
        Fennick::LogMgr::LogWaring("Purchaser: the kept receipts do not read; dropped");
        engine::PlayerPrefs::DeleteKey(Purchaser::kKeptReceiptKey);
        return kept;
    }
    for (const auto& item : doc)
        if (item.is_object() && item.contains("receipt") && item.value("requestId", "").size())
            kept.push_back({item["receipt"], item["requestId"].get<std::string>()});
    return kept;
}

struct CreatedOrder {
    std::string orderId;
    std::string productId;
    double price = 0;
    ENGINE_FIELDS(orderId, productId, price)
};

struct VerifiedOrders {
    std::vector<OrderReward> orders;
    ENGINE_FIELDS(orders)
};

constexpr const char* kOrderAction = "order";

// A verified order's grants (a repeat of a verified one answers its rows again); a refused
// receipt is told as a failed buy.
[[maybe_unused]] const bool kOrderRegistered = ChangeJournal::RegisterAction(
    kOrderAction, [](const PendingChange& change, const HttpEnvelope& e, bool verified) {
        const std::string productId = change.part.value("productId", "");
        if (!verified) {
            Fennick::LogMgr::LogWaring("Purchaser: the order was refused: " + std::to_string(e.code) + " " +
                                       e.message);
            NotifyFailed(productId);
            return true;
        }
        VerifiedOrders orders;
        if (e.data) (void)engine::json::Read(*e.data, orders, "verified orders");
        // The order matters: the rows are granted first so that the save holds them, and
        // AnnounceBuy yields once before it tells the listeners, who then find the grants in
        // place.
        Purchaser::OnRewardGet(orders.orders);
        GameManager* root = GameManager::Instance();
        if (root && root->PlayerData) root->PlayerData->NotifyBuy(productId);
        GameManager::Save(true);
        Purchaser::Instance()->StartCoroutine(Purchaser::AnnounceBuy(productId));
        return true;
    });

}  // namespace

// ---- card state

void Purchaser::getCardInfo(std::function<void(const std::optional<NoADInfo>&)> cb, bool retry, bool force) {
    // A kept answer counts as fresh for kCardInfoKeptSeconds. OnRewardGet sets cardInfoAt_ to
    // minus that span to age it: with a span of 300, a question at 10 s finds an age of 310 and
    // asks the server again.
    const bool fresh = cardInfo_ && engine::Time::realtimeSinceStartup() - cardInfoAt_ < kCardInfoKeptSeconds;
    // Force passes over a fresh state but not over a missing login token: then nothing is sent and
    // the caller gets what is known, which may be nothing.
    if ((fresh && !force) || Http::token.empty()) {
        if (cb) cb(cardInfo_);
        return;
    }
    askingCardInfo_ = true;
    MonoExtension::Get<NoADInfo>(
        Instance(), kCardInfo, nullptr,
        [cb = std::move(cb)](const ResponseBody<NoADInfo>& r) {
            askingCardInfo_ = false;
            if (r.IsSuccess()) {
                cardInfo_ = r.data;
                cardInfoAt_ = engine::Time::realtimeSinceStartup();
                lastSmallCardState = r.data.smallCardResetTime > 0;
            }
            // A failed fetch hands on the last known state and leaves cardInfoAt_ alone, so the
            // state stays as old as it was and a later question can ask again.
            if (cb) cb(r.IsSuccess() ? std::optional<NoADInfo>(r.data) : cardInfo_);
        },
        false, false, retry);
}

void Purchaser::QueryCardState(ShopCard card, const std::function<void(bool)>& cb, bool force) {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData) {
        if (cb) cb(false);
        return;
    }
    // A card is held when activeCards names it or the server's state shows it running; while no
    // state is known, activeCards alone decides.
    auto answer = [card, cb](const std::optional<NoADInfo>& info) {
        bool held = activeCards.count(card) > 0;
        if (info && card == ShopCard::权益卡) held = held || info->smallCardResetTime > 0;
        if (info && card == ShopCard::免广告卡) held = held || info->isForever || info->resetTime > 0;
        if (cb) cb(held);
    };
    // A forced question is answered by getCardInfo, after the server's reply or at once without a
    // token. The other questions are answered before this method returns, so their callback must
    // be ready to run inside the call.
    if (force) return getCardInfo(answer, false, true);
    // Callers decide at once (an ad button, a pop-up): they get what is known, and a state older
    // than 300 s is asked for again for the next question.
    answer(cardInfo_);
    const bool stale =
        !cardInfo_ || engine::Time::realtimeSinceStartup() - cardInfoAt_ >= kCardInfoKeptSeconds;
    // One fetch in flight is enough, as its answer fills cardInfo_ for all later questions;
    // without the flag, repeated questions would each start another.
    if (stale && !askingCardInfo_) getCardInfo(nullptr);
}

// ---- pack list and offers

void Purchaser::getGiftBag(std::function<void(std::optional<std::vector<GiftBag>>)> cb, bool force,
                           bool quiet) {
    // An empty cached list counts as no cache, so it is asked for again instead of hiding the
    // packs until a forced call.
    if (!force && _cacheGiftBags && !_cacheGiftBags->empty()) {
        if (cb) cb(*_cacheGiftBags);
        return;
    }
    MonoExtension::Get<std::vector<GiftBag>>(
        Instance(), ApiService::GiftBags, nullptr,
        [cb = std::move(cb)](const ResponseBody<std::vector<GiftBag>>& r) {
            // A failure is told as nullopt, distinct from an empty list, and the cache keeps its
            // earlier packs.
            if (!r.IsSuccess()) {
                if (cb) cb(std::nullopt);
                return;
            }
            ShoppingConfig* catalogue = ShopCatalogue();
            const ProductConfig* weekly = ProductOf(ShopProduct::每周养成礼包);
            PurchaseData* record = Record();
            const engine::DateTime now = NetTime::Now();
            std::vector<GiftBag> kept;
            for (const GiftBag& bag : r.data) {
                // Packs the catalogue does not know are left out, since nothing here could name or
                // price them. Without a catalogue the whole list comes out empty, and the next
                // call asks the server again.
                if (!catalogue || !catalogue->getConfigById(bag.bagId)) continue;
                // The weekly pack renews when its stored time has passed or lies less than
                // kWeeklyMarginSeconds ahead. The red dot then comes back and the next time is
                // counted from now: a refreshTime of 86400 puts it one day ahead. A new record
                // holds DateTime::MinValue, so its first list always renews.
                if (weekly && record && bag.bagId == weekly->iOSId &&
                    (now >= record->weeklyRefreshTime ||
                     (record->weeklyRefreshTime - now).TotalSeconds() < kWeeklyMarginSeconds)) {
                    record->showWeeklyRed = true;
                    record->weeklyRefreshTime = now.AddSeconds(bag.refreshTime);
                    // Saved, so the new refresh time survives a restart.
                    record->SetDirty();
                }
                kept.push_back(bag);
            }
            // Cached before the callback runs, and as a copy: CountDown ticks the cached packs
            // only, so a list handed to a caller keeps the times it had when it was handed over.
            _cacheGiftBags = kept;
            if (cb) cb(std::move(kept));
        },
        !quiet, !quiet, !quiet);
}

void Purchaser::ShowNewPlayerGiftPop() {
    if (!IsShopReady()) {
        Fennick::LogMgr::LogNormal(kNotReady);
        return;
    }
    PurchaseData* record = Record();
    if (!record || !record->ShouldShowNewPlayerGiftTime()) return;
    const ProductConfig* product = ProductOf(ShopProduct::超值新手礼包);
    if (!product) {
        Fennick::LogMgr::LogNormal(kNoProduct);
        return;
    }
    const bool newer = TTImpl::Instance && TTImpl::Instance->Use1411BConfig();
    // Only the first call starts the offer. Its id in playOnlyOnce marks that, so later calls can
    // show the pop-up again without restarting the countdown.
    if (!ShopListHas(record->playOnlyOnce, product->iOSId)) {
        record->playOnlyOnce.push_back(product->iOSId);
        record->SyncGiftDisplayTime(product->name);
        // When newer is set the callback below opens the ad-free panel instead of this pack, so
        // the pack gets no new mark.
        if (!newer) record->AddUnlockGift(product->name);
        record->SetDirty();
    }
    // Stamped before the checks below, so a call that ends without a pop-up still starts the 600 s
    // wait.
    record->SyncNewPlayerGiftShowDelay();
    // Both 0 (the offer is over) and -1 (no countdown) end here, so the pop-up needs a display
    // time above 0 that is still running.
    if (record->getGiftResetDisplayTime(product->name) <= 0) return;
    const std::string id = product->iOSId;
    const ProductConfig copy = *product;
    QueryCardState(ShopCard::免广告卡, [newer, id, copy](bool held) {
        if (held) return;
        if (newer) {
            AdFreeManager::Instance()->OpenNoAdPanel("ShowNewPlayerGiftPop");
            return;
        }
        getGiftBag([id, copy](std::optional<std::vector<GiftBag>> bags) {
            if (!bags) return;
            for (const GiftBag& bag : *bags) {
                if (bag.bagId != id) continue;
                // Copied for the pop-up, since the list belongs to this callback and the panel may
                // be ready only after it has returned.
                const GiftBag found = bag;
                UIMgr::TryAsyncOpen<UI_GiftPop_Newplayer>("", [found](UI_GiftPop_Newplayer* pop) {
                    if (pop) pop->SetUpGift(found);
                });
                SendPopUpGiftBag(copy);
                return;
            }
        });
    });
}

void Purchaser::ShowGiftPop(ShopProduct value) {
    if (!IsShopReady()) {
        Fennick::LogMgr::LogNormal(kNotReady);
        return;
    }
    const ProductConfig* product = ProductOf(value);
    if (!product) {
        Fennick::LogMgr::LogNormal(kNoProduct);
        return;
    }
    PurchaseData* record = Record();
    // An id already listed means the offer was started before, so this pop-up comes at most once
    // for packs that AfterGiftBag lists.
    if (!record || ShopListHas(record->playOnlyOnce, product->iOSId)) return;
    const ProductConfig copy = *product;
    // Fetched first because AfterGiftBag reads cardInfo_ for the expedition pack. The answer
    // itself is ignored here, and the chain goes on after a failed fetch too, with whatever state
    // is known.
    getCardInfo([copy, value](const std::optional<NoADInfo>&) { AfterGiftBag(copy, value); });
}

void Purchaser::AfterGiftBag(const ProductConfig& product, ShopProduct) {
    getGiftBag([product](std::optional<std::vector<GiftBag>> bags) {
        // Stays null both when the fetch failed and when the server does not offer the pack; the
        // two end in the same log line. Otherwise it points into bags, so it is valid only within
        // this callback.
        const GiftBag* bag = nullptr;
        if (bags)
            for (const GiftBag& b : *bags)
                if (b.bagId == product.iOSId) bag = &b;
        if (!bag) {
            Fennick::LogMgr::LogError(kNoServerPack);
            return;
        }
        PurchaseData* record = Record();
        if (!record) return;
        switch (product.UnlockType) {
            case ShopUnlockType::进化时代开启: {
                const int epoch = Epoch();
                // Each epoch from the second on allows one more purchase: epoch 2 lets a buyCount
                // of 0 through, epoch 4 one of up to 2. This kind is not put into playOnlyOnce, so
                // ShowGiftPop can offer it again in a later epoch.
                if (epoch < 2 || bag->buyCount > epoch - 2) return;
                record->SyncGiftDisplayTime(product.name);
                break;
            }
            case ShopUnlockType::购买权益月卡并且解锁远征: {
                ConfigManager* configs = ConfigManager::Instance();
                const int unlock =
                    configs && configs->Config ? configs->Config->unlockExpeditionCondition : 0;
                if (!cardInfo_ || cardInfo_->smallCardResetTime < 0 || WarLevel() < unlock) return;
                [[fallthrough]];
            }
            case ShopUnlockType::Normal:
            case ShopUnlockType::付费一次:
                // Listing the id is what keeps ShowGiftPop and UnlockGift from starting this offer
                // a second time.
                if (!ShopListHas(record->playOnlyOnce, product.iOSId))
                    record->playOnlyOnce.push_back(product.iOSId);
                record->SyncGiftDisplayTime(product.name);
                break;
            // Other unlock types start no countdown but still get the new mark and the pop-up
            // below.
            default:
                break;
        }
        record->AddUnlockGift(product.name);
        record->SetDirty();
        SendPopUpGiftBag(product);
        ShowBagDetail(*bag);
    });
}

void Purchaser::UnlockGift(ShopProduct value) {
    const ProductConfig* product = ProductOf(value);
    if (!product) {
        Fennick::LogMgr::LogNormal(kNoProduct);
        return;
    }
    PurchaseData* record = Record();
    if (!record || ShopListHas(record->playOnlyOnce, product->iOSId)) return;
    // Starts the offer silently, without pop-up or new mark. SyncGiftDisplayTime marks the record
    // dirty, which covers the id added here as well, so this line has to come first.
    record->playOnlyOnce.push_back(product->iOSId);
    record->SyncGiftDisplayTime(product->name);
}

void Purchaser::ShowBagDetail(const GiftBag& bag) {
    UIMgr::TryAsyncOpen<UI_GiftPop>("", [bag](UI_GiftPop* pop) {
        if (pop) pop->SetUpGift(bag);
    });
}

bool Purchaser::ShouldShowDailyGift() {
    ConfigManager* configs = ConfigManager::Instance();
    // unlockAll opens the daily pack at any war level; otherwise the level must be past
    // kDailyGiftWarLevel, as reaching it is not enough.
    if (configs && configs->Config && configs->Config->unlockAll) return true;
    return WarLevel() > kDailyGiftWarLevel;
}

// ---- top-up information

namespace {
// Set while the shop badge asks: the main screen asks each second, and a veil or a toast would
// hold the screen's clicks for a fetch the player did not ask for.
bool quietRechargeFetch = false;
}  // namespace

void Purchaser::RequestRechargeInfo(std::function<void(const std::optional<RechargeInfo>&)> cb) {
    if (rechargeInfo_) {
        if (cb) cb(rechargeInfo_);
        return;
    }
    // Every caller of a fetch in flight is answered with its result.
    rechargeWaiting_.push_back(std::move(cb));
    if (requestingRechargeInfo_) return;
    requestingRechargeInfo_ = true;
    // Read before the request goes out, because CanReceiveRechargeReward takes the flag back as
    // soon as this method returns. Whoever starts the fetch decides how loud it is; a caller who
    // joins later does not change that.
    const bool loud = !quietRechargeFetch;
    MonoExtension::Get<RechargeInfo>(
        Instance(), ApiService::GetRechargeInfo, nlohmann::ordered_json::object(),
        [](const ResponseBody<RechargeInfo>& r) {
            requestingRechargeInfo_ = false;
            if (r.IsSuccess()) rechargeInfo_ = r.data;
            std::vector<std::function<void(const std::optional<RechargeInfo>&)>> waiting;
            // Swapped out before the calls: a callback that asks again after a failure adds itself
            // to the new list and starts its own fetch, without changing the list this loop walks.
            waiting.swap(rechargeWaiting_);
            for (auto& w : waiting)
                if (w) w(rechargeInfo_);
        },
        loud, loud, false);
}

bool Purchaser::CanReceiveRechargeReward() {
    if (!rechargeInfo_) {
        // The first question answers false and starts the fetch; a later one finds the tiers.
        // After a failed fetch the next question asks again.
        quietRechargeFetch = true;
        RequestRechargeInfo(nullptr);
        quietRechargeFetch = false;
        return false;
    }
    // With an exp of 120, an unreceived tier at 100 gives true, while a tier at 200 or one already
    // received does not.
    for (const RechargeItemInfo& tier : rechargeInfo_->accumulatConfigs)
        if (tier.exp <= rechargeInfo_->exp && !tier.received) return true;
    return false;
}

// ---- orders

void Purchaser::OnPurchaseClick(const std::string& productId) {
    if (!IsShopReady()) {
        Fennick::LogMgr::LogNormal(kNotReady);
        NotifyFailed(productId);
        return;
    }
    OnPayStart(productId);
    MonoExtension::Post<CreatedOrder>(
        Instance(), kCreateOrder, {{"productId", productId}},
        [productId](const ResponseBody<CreatedOrder>& r) {
            // An order without an id cannot be paid, so it counts as a failure. Each way out
            // before the receipt is submitted dispatches NotifyBuyFailed, so whoever waits on the
            // buy hears how it ended.
            if (!r.IsSuccess() || r.data.orderId.empty()) {
                NotifyFailed(productId);
                return;
            }
            engine::PurchaseStore::Pay(
                r.data.orderId, productId,
                [productId](engine::PurchaseStore::PayResult result,
                            const std::optional<engine::PurchaseStore::Receipt>& receipt) {
                    // A paid result without a receipt is also told as failed, as there would be
                    // nothing to verify.
                    if (result != engine::PurchaseStore::PayResult::Paid || !receipt) {
                        NotifyFailed(productId);
                        return;
                    }
                    nlohmann::ordered_json body = {{"orderId", receipt->orderId},
                                                   {"productId", receipt->productId},
                                                   {"paidAt", receipt->paidAt},
                                                   {"signature", receipt->signature}};
                    // The body carries the product id the receipt names, while the notices use the
                    // id that was clicked.
                    VerifyReceipt(body, productId);
                });
        },
        true, true, false);
}

void Purchaser::VerifyReceipt(const nlohmann::ordered_json& receipt, const std::string& productId) {
    // The grants and the success notice come from the order action registered above, not from this
    // callback, which speaks up only when no final answer came. A final refusal is left out here
    // because the action already dispatches NotifyBuyFailed for it, and listeners would hear it
    // twice.
    ChangeJournal::Instance()->Submit(kVerifyOrder, {{"receipt", receipt}}, kOrderAction,
                                      {{"productId", productId}},
                                      [productId](bool made, const HttpEnvelope& e) {
                                          // Unanswered: the journal keeps it for the next start.
                                          if (!made && !ChangeJournal::IsFinalRefusal(kVerifyOrder, e.code))
                                              NotifyFailed(productId);
                                      });
}

engine::Routine Purchaser::AnnounceBuy(std::string productId) {
    co_yield nullptr;  // after the commit that holds the grants
    Fennick::EventManager::Instance()->DispatchEvent("NotifyBuy", productId);
}

void Purchaser::OnPayStart(const std::string& productId) {
    SubsidyManager::Instance()->OnPayStart(productId);
}

void Purchaser::OnRewardGet(const std::vector<OrderReward>& orders) {
    // The rows of all orders are granted before ShowReward starts, so a handler showing the first
    // order already runs with the grants of the last one in place.
    for (const OrderReward& order : orders)
        for (const BagInfo& row : order.bagInfo) ShopUtils::getReward(row, order.quantity, order.bagName);
    if (UI_Main* main = UI_Main::Find()) main->RefreshGiftButton();
    // An order may have changed the cards: the next card question asks the server again, so the
    // card page the handlers rebuild shows the card just bought.
    cardInfoAt_ = -kCardInfoKeptSeconds;
    Instance()->StartCoroutine(ShowReward(orders));
    // Cleared before asking, since RequestRechargeInfo would otherwise answer from the figures of
    // before the order and send nothing.
    rechargeInfo_.reset();
    RequestRechargeInfo(nullptr);
}

// Takes the orders by value: the routine goes on after OnRewardGet has returned, when a reference
// to the caller's list could dangle. It yields after each order, so two handlers do not run in the
// same step.
engine::Routine Purchaser::ShowReward(std::vector<OrderReward> orders) {
    for (const OrderReward& order : orders) {
        pHandlers_.HandleOrder(order);
        co_yield nullptr;
    }
}

void Purchaser::ShowBindMessage() {
    GameManager* root = GameManager::Instance();
    // Only a player whose ttUserId is empty is asked; without player data nothing is shown.
    if (!root || !root->PlayerData || !root->PlayerData->ttUserId.empty()) return;
    UI_Message::Show(
        LocalizationHelper::GetWord("提示绑定账号"),
        [](bool confirmed) {
            // Confirming shows a notice for kBindToastSeconds and changes no account data here.
            if (confirmed)
                TipManager::ShowNotification(LocalizationHelper::GetWord("练习客服进行绑定!"),
                                             kBindToastSeconds);
        },
        true, LocalizationHelper::GetWord("去绑定"));
}

// ---- store connection

void Purchaser::InitStore() {
    // Every catalogue id is entered without a price before the store is asked. The store's answer
    // fills only ids found here, so a product the catalogue lacks is ignored, and one the store
    // leaves out stays without a price.
    if (ShoppingConfig* catalogue = ShopCatalogue())
        for (const std::string& id : catalogue->getAllProductID()) products_.emplace(id, std::nullopt);
    engine::PurchaseStore::Init(StoreUrl,
                                [](bool ok, const std::vector<engine::PurchaseStore::Product>& list) {
                                    isInited_ = ok;
                                    isInitFailed_ = !ok;
                                    for (const auto& p : list)
                                        if (auto it = products_.find(p.productId); it != products_.end())
                                            it->second = ProductMetaData{p.priceText, p.price};
                                });
    // The game server verifies receipts without the store: the kept ones go again at once,
    // those an earlier build kept among them.
    std::vector<KeptReceipt> kept = LoadKeptReceipts();
    // Each receipt enters the journal under the request id it was kept with and with the action a
    // new order uses, so its grants take the same path as those of a fresh purchase.
    for (const KeptReceipt& k : kept)
        ChangeJournal::Instance()->Adopt({k.requestId,
                                          "",
                                          kVerifyOrder,
                                          {{"receipt", k.receipt}},
                                          kOrderAction,
                                          {{"productId", k.receipt.value("productId", "")}},
                                          0});
    // The old key goes only after the journal has been given every receipt; if it stayed, the next
    // start would adopt them all again.
    if (!kept.empty()) {
        engine::PlayerPrefs::DeleteKey(Purchaser::kKeptReceiptKey);
        SaveDataMgr::Instance()->WriteDirtyNow();
    }
    // Comes after the adoption, so the receipts just handed over are among the changes sent again.
    ChangeJournal::Instance()->ResendOpen();
}

void Purchaser::Start() {
    // A store that described the products already is not asked again.
    if (!isInited_) InitStore();
    pHandlers_.RegiesterHandlers();
    // Asked ahead, because an unforced QueryCardState answers from what is known at that moment.
    getCardInfo(nullptr);
}

void Purchaser::Update() {
    CountDown(engine::Time::realtimeSinceStartup());
}

void Purchaser::CountDown(double now) {
    if (!_cacheGiftBags || _cacheGiftBags->empty()) return;
    // Update comes here far more often than the times should tick, so calls within kCountdownStep
    // of the last tick do nothing.
    if (now - lastUpdateTime_ < kCountdownStep) return;
    lastUpdateTime_ = now;
    for (GiftBag& bag : *_cacheGiftBags) {
        // A time of 3 goes to 2, then 1, and stays there until a new list arrives; values of 1 or
        // less are left as the server sent them.
        if (bag.expireTime > 1) bag.expireTime -= 1;
        if (bag.refreshTime > 1) bag.refreshTime -= 1;
    }
}

// ---- price texts

std::optional<ProductMetaData> Purchaser::GetProductMetaData(const std::string& productId) {
    auto it = products_.find(productId);
    // Nullopt covers both an id that is not in the catalogue and one the store has not priced.
    return it == products_.end() ? std::nullopt : it->second;
}

std::string Purchaser::getProductPrice(const std::string& productId) {
    auto meta = GetProductMetaData(productId);
    return meta ? meta->localizedPriceString : std::string();
}

std::string Purchaser::getProductSubsidyPrice(const std::string& productId, bool withStrike) {
    const std::string price = getProductPrice(productId);
    float subsidised = 0;
    // Without a store price the text stays empty even if a subsidy exists, as there would be no
    // original price to put in the brackets.
    if (price.empty() || !SubsidyManager::Instance()->TryGetPrice(productId, subsidised)) return price;
    return engine::NetFormat::Format(withStrike ? "{0}{1}<s>({2})</s>" : "{0}{1}({2})", subsidised,
                                     std::string(kCurrencySymbol), price);
}

std::string Purchaser::GetProductAdditionPrice(const std::string& productId, double multiple) {
    auto meta = GetProductMetaData(productId);
    if (!meta) return {};
    // Thousands separators go with the number, so only the currency mark is left.
    static const std::regex number(R"(-?\d+(,\d{3})*(\.\d{1,20})?)");
    // From "¥1,280.00" the pattern takes out "1,280.00" and leaves "¥"; with a multiple of 2 the
    // number put after it is worked out from localizedPrice, 1280 × 2, not from the text.
    const std::string mark = std::regex_replace(meta->localizedPriceString, number, "");
    return mark + engine::NetFormat::DoubleToString(meta->localizedPrice * multiple);
}

void Purchaser::ResetForTests() {
    // These members are static and would carry over from one test to the next, so a new static
    // cache has to be cleared here too.
    NoADTime = 0;
    activeCards.clear();
    lastSmallCardState = false;
    StoreUrl.clear();
    _cacheGiftBags.reset();
    rechargeInfo_.reset();
    requestingRechargeInfo_ = false;
    rechargeWaiting_.clear();
    products_.clear();
    isInited_ = false;
    isInitFailed_ = false;
    lastUpdateTime_ = 0;
    cardInfo_.reset();
    cardInfoAt_ = 0;
    askingCardInfo_ = false;
    pHandlers_ = {};
    MonoSingleton<Purchaser>::ResetForTests();
}

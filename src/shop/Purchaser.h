// The shop manager: it caches the server's pack list and counts its timers down once per second,
// decides when packs unlock and pop up, supplies the store's price texts, fetches the top-up
// information, places orders through the payment store and grants the orders the game server
// verified, handing them one per frame to the pack handlers. Nothing is granted on the store's
// word alone: the rows come from the server's verified answer.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/base/Reflect.h"
#include "engine/core/Routine.h"
#include "shop/PHandlerRegister.h"
#include "shop/RechargeInfo.h"
#include "shop/ShopCard.h"
#include "shop/ShopProduct.h"
#include "shop/ShoppingConfig.h"

// One completed order: the pack as it was bought, how many of it, and the diamonds the server
// credited for it (never granted again here).
struct OrderReward : GiftBag {
    int quantity = 1;
    int diamonds = 0;
    ENGINE_FIELDS_BASE(GiftBag, quantity, diamonds)
};

// The player's card state as the server reports it.
struct NoADInfo {
    bool isForever = false;         ///< a permanent no-ad card
    double resetTime = 0;           ///< seconds left on the no-ad card; <= 0 none
    double smallCardResetTime = 0;  ///< seconds left on the small monthly card; <= 0 none
    ENGINE_FIELDS(isForever, resetTime, smallCardResetTime)
};

// The store's description of a product.
struct ProductMetaData {
    std::string localizedPriceString;  ///< "¥6.00"
    double localizedPrice = 0;
};

class Purchaser : public MonoSingleton<Purchaser> {
public:
    static constexpr double kCardInfoKeptSeconds = 300;  ///< of real time
    static constexpr double kCountdownStep = 1;          ///< seconds of real time between steps
    static constexpr double kWeeklyMarginSeconds = 60;
    static constexpr int kDailyGiftWarLevel = 10;
    static constexpr const char* kCurrencySymbol = "元";
    static constexpr const char* kKeptReceiptKey = "Purchaser_KeptReceipt";  ///< the unanswered receipt

    static inline int NoADTime = 0;  ///< seconds of a no-ad period
    // Cards held on this device's word alone (the debug console, tests), beside the server's card
    // state; QueryCardState answers either.
    static inline std::set<ShopCard> activeCards;
    static inline bool lastSmallCardState = false;  ///< the small monthly card is active
    static inline std::string StoreUrl;             ///< the publish configuration's "StoreUrl"

    // ---- card state
    // Calls back with the card state, from an answer younger than 300 s unless forced; none when
    // there is no state.
    static void getCardInfo(std::function<void(const std::optional<NoADInfo>&)> cb, bool retry = false,
                            bool force = false);
    // Calls back whether the card is active (false while no player record is loaded): at once from
    // the last known state unless forced, which waits for the server's answer.
    static void QueryCardState(ShopCard card, const std::function<void(bool)>& cb, bool force = false);

    // ---- pack list and offers
    // quiet: neither the loading veil nor the retry dialog, for callers the player did not ask
    // (the main screen's gift countdown), whose veil would hold every click of the screen.
    static void getGiftBag(std::function<void(std::optional<std::vector<GiftBag>>)> cb, bool force = false,
                           bool quiet = false);
    static void ShowNewPlayerGiftPop();
    static void ShowGiftPop(ShopProduct product);
    static void UnlockGift(ShopProduct product);
    static void ShowBagDetail(const GiftBag& bag);
    static bool ShouldShowDailyGift();
    static const std::optional<std::vector<GiftBag>>& CachedGiftBags() { return _cacheGiftBags; }

    // ---- top-up information
    static void RequestRechargeInfo(std::function<void(const std::optional<RechargeInfo>&)> cb);
    static bool CanReceiveRechargeReward();
    // Forgets the cached answer, so the next request asks the server again.
    static void DropRechargeInfo() { rechargeInfo_.reset(); }

    // ---- orders
    // Places an order for the product: OnPayStart, the server's order, the store's payment, the
    // server's verification, then the grant and "NotifyBuy"; "NotifyBuyFailed" otherwise.
    static void OnPurchaseClick(const std::string& productId);
    static void OnPayStart(const std::string& productId);
    static void OnRewardGet(const std::vector<OrderReward>& orders);
    // "NotifyBuy" of a product, a frame later: after the commit that holds its grants.
    static engine::Routine AnnounceBuy(std::string productId);
    static void ShowBindMessage();

    // ---- store connection
    // Describes the catalogue's products through the store, then resends a kept receipt.
    static void InitStore();
    static bool isInited() { return isInited_; }
    static bool isInitFailed() { return isInitFailed_; }
    static bool IsShopReady() { return isInited_ && !isInitFailed_; }

    // ---- price texts
    static std::string getProductPrice(const std::string& productId);
    static std::string getProductSubsidyPrice(const std::string& productId, bool withStrike);
    static std::optional<ProductMetaData> GetProductMetaData(const std::string& productId);
    static std::string GetProductAdditionPrice(const std::string& productId, double multiple);

    static PHandlerRegister& pHandlers() { return pHandlers_; }

    void Start() override;
    void Update() override;
    // The pack countdown at `now` (real seconds since start-up): a step once a second has passed
    // since the last, lowering each cached pack's timers above 1 by 1.
    static void CountDown(double now);

    // Test seams: the store's verdict on start-up and the cached list.
    static void SetStoreState(bool inited, bool initFailed) {
        isInited_ = inited;
        isInitFailed_ = initFailed;
    }
    static void SetProductMetaForTests(const std::string& id, ProductMetaData meta) { products_[id] = meta; }
    static void SetGiftBagsForTests(std::vector<GiftBag> bags) { _cacheGiftBags = std::move(bags); }
    static void ResetForTests();

private:
    static void AfterGiftBag(const ProductConfig& product, ShopProduct value);
    // Sends a paid receipt through the change journal: kept until the server answers it, also
    // across restarts; its grants and the entry's removal are one commit.
    static void VerifyReceipt(const nlohmann::ordered_json& receipt, const std::string& productId);
    static engine::Routine ShowReward(std::vector<OrderReward> orders);

    static inline std::optional<std::vector<GiftBag>> _cacheGiftBags;
    static inline std::optional<RechargeInfo> rechargeInfo_;
    static inline bool requestingRechargeInfo_ = false;
    static inline std::vector<std::function<void(const std::optional<RechargeInfo>&)>> rechargeWaiting_;
    static inline std::map<std::string, std::optional<ProductMetaData>> products_;
    static inline bool isInited_ = false;
    static inline bool isInitFailed_ = false;
    static inline double lastUpdateTime_ = 0;
    static inline std::optional<NoADInfo> cardInfo_;
    static inline double cardInfoAt_ = 0;
    static inline bool askingCardInfo_ = false;
    static inline PHandlerRegister pHandlers_;
};

// The shop's save record: which packs have started their offer or been taken, when each offer
// started, the packs new to the player, the shop's red dots, the weekly refresh time, the chain
// purchase counters and the products bought at a subsidised price. Packs are named by product
// name in giftDisplayTime and unlockNewGift, by product id in playOnlyOnce and subsidyBuyIdList.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/SaveJsonData.h"
#include "engine/base/DateTime.h"

class PurchaseData : public SaveJsonData {
public:
    static constexpr const char* kCacheOrderAndPurchaseData = "cacheOrderAndPurchaseData";
    static constexpr double kNewPlayerGiftDelaySeconds = 600;  ///< between two new-player pop-ups

    std::string GetFileName() const override { return "PurchaseData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<PurchaseData>(); }

    std::vector<std::string> playOnlyOnce;   ///< ids whose offer has started, and free or ad packs taken
    bool smallCardDiamond = false;           ///< the small monthly card's diamonds were claimed today
    int revGiftShowCount = 3;                ///< stored, not read
    std::vector<std::string> unlockNewGift;  ///< names of newly unlocked packs the player has not looked at
    std::string showNewPlayerGiftResetTime = "0";        ///< stamp of the last new-player pop-up; "0" never
    std::map<std::string, std::string> giftDisplayTime;  ///< product name → stamp of its offer's start
    int buyCount = 0;                                    ///< completed orders
    bool freeGiftState = false;
    bool showDailyRed = true;
    bool showWeeklyRed = true;
    bool showChainRed = true;
    engine::DateTime weeklyRefreshTime = engine::DateTime::MinValue;  ///< when the weekly packs renew
    int buyLinkGiftCount = 0;                                         ///< thunder-revolution packs bought
    int buyValhallaCount = 0;                                         ///< Valhalla packs bought
    int buyChainGiftCount = 0;                                        ///< chain packs bought or taken
    int buyJackCount = 0;                                             ///< troublemaker packs bought
    std::vector<std::string> subsidyBuyIdList;                        ///< ids bought at a subsidised price

    // Add or remove a pack's new mark (by name) once; saving is left to the caller.
    void AddUnlockGift(const std::string& giftName);
    void ConfirmUnlockGift(const std::string& giftName);
    // Starts (or restarts) the pack's offer now, raises the game root's gift red dot, marks dirty.
    void SyncGiftDisplayTime(const std::string& giftName);
    // Seconds left of the pack's offer: -1 not started, no countdown or no catalogue row; 0 over.
    float getGiftResetDisplayTime(const std::string& giftName) const;
    void SyncNewPlayerGiftShowDelay();
    bool ShouldShowNewPlayerGiftTime() const;
    // The shop's daily reset; the daily free pack can be taken again. Saving is the caller's.
    void ResetData();
    bool DailyFreeGiftState() const;
    void AddSubsidyBuy(const std::string& id);
    bool HasSubsidyBuy(const std::string& id) const;

    // The cached order map (its entries are the shop's, kept as stored) emptied.
    void ClearCacheOrderAndPurchaseData();

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, playOnlyOnce, smallCardDiamond, revGiftShowCount, unlockNewGift,
                       showNewPlayerGiftResetTime, giftDisplayTime, buyCount, freeGiftState, showDailyRed,
                       showWeeklyRed, showChainRed, weeklyRefreshTime, buyLinkGiftCount, buyValhallaCount,
                       buyChainGiftCount, buyJackCount, subsidyBuyIdList)
};

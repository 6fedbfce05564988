// The shop's purchases, as far as the battle's results read them so far; the shop declares the rest,
// members it does not know yet are kept as stored.
#pragma once

#include <string>
#include <vector>

#include "core/SaveJsonData.h"

class PurchaseData : public SaveJsonData {
public:
    static constexpr const char* kCacheOrderAndPurchaseData = "cacheOrderAndPurchaseData";

    std::string GetFileName() const override { return "PurchaseData.json"; }
    std::shared_ptr<SaveJsonData> GetDefault() const override { return std::make_shared<PurchaseData>(); }

    int buyValhallaCount = 0;                ///< Valhalla packs bought
    std::vector<std::string> unlockNewGift;  ///< names of newly unlocked packs the player has not looked at

    // Adds the pack's name once; saving is left to the caller.
    void AddUnlockGift(const std::string& giftName);

    // The cached order map (its entries are the shop's, kept as stored) emptied.
    void ClearCacheOrderAndPurchaseData();

    SAVE_JSON_DATA_DECL
    ENGINE_FIELDS_BASE(SaveJsonData, buyValhallaCount, unlockNewGift)
};

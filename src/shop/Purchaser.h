// The shop's purchase flow, as far as the player record, the ad flow and the research screen call
// it so far: the no-ad duration, the gift-pack unlock and pop-ups and the card-state query. The
// shop work completes it; until then an unlock or pop-up is logged and kept in a list that tests
// read, and the card state is what activeCards holds.
#pragma once

#include <functional>
#include <set>
#include <vector>

#include "shop/ShopCard.h"
#include "shop/ShopProduct.h"

class Purchaser {
public:
    static inline int NoADTime = 0;  ///< seconds of a no-ad period
    // The cards active for the player, until the pack layer reads the server's card state.
    static inline std::set<ShopCard> activeCards;
    static inline bool lastSmallCardState = false;  ///< the small monthly card is active

    // Calls back whether the card is active; false while no player record is loaded.
    static void QueryCardState(ShopCard card, const std::function<void(bool)>& cb, bool force = false);

    // Makes the gift pack show once and starts its display countdown.
    static void UnlockGift(ShopProduct product);

    // Offers the gift pack's pop-up once; the shop work opens it.
    static void ShowGiftPop(ShopProduct product);
    // Offers the new-player pack's pop-up when its display time allows; the shop work opens it.
    static void ShowNewPlayerGiftPop();

    static const std::vector<ShopProduct>& Unlocked() { return unlocked_; }
    static const std::vector<ShopProduct>& GiftPops() { return giftPops_; }
    static int NewPlayerGiftPops() { return newPlayerGiftPops_; }
    static void ResetForTests() {
        NoADTime = 0;
        activeCards.clear();
        lastSmallCardState = false;
        unlocked_.clear();
        giftPops_.clear();
        newPlayerGiftPops_ = 0;
    }

private:
    static inline std::vector<ShopProduct> unlocked_;
    static inline std::vector<ShopProduct> giftPops_;
    static inline int newPlayerGiftPops_ = 0;
};

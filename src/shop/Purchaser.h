// The shop's purchase flow, as far as the player record calls it so far: the no-ad duration and
// the gift-pack unlock. The shop work completes it; until then an unlock is logged and kept in
// a list that tests read.
#pragma once

#include <vector>

#include "shop/ShopProduct.h"

class Purchaser {
public:
    static inline int NoADTime = 0;  ///< seconds of a no-ad period

    // Makes the gift pack show once and starts its display countdown.
    static void UnlockGift(ShopProduct product);

    static const std::vector<ShopProduct>& Unlocked() { return unlocked_; }
    static void ResetForTests() {
        NoADTime = 0;
        unlocked_.clear();
    }

private:
    static inline std::vector<ShopProduct> unlocked_;
};

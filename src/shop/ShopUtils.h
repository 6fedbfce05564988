// The grant of one row of a paid order: its key split into kind and parameter, the amount the
// row count times the order's quantity, the pack's name as the reason label.
#pragma once

#include <string>

#include "shop/ShoppingConfig.h"

class ShopUtils {
public:
    // Diamonds are credited by the server and the other keys by their pack handlers: a key not
    // granted here changes nothing.
    static void getReward(const BagInfo& row, int quantity, const std::string& reason);
};

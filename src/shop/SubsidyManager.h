// The subsidy shop, as far as the game root's per-second block and the shop manager ask it so
// far: its refresh and the start of a payment, which the subsidy work fills in.
#pragma once

#include <string>

#include "core/Singleton.h"

class SubsidyManager : public Singleton<SubsidyManager> {
public:
    void AutoRefresh() {}
    // A payment of the product starts.
    void OnPayStart(const std::string& productId) { lastPayStart = productId; }

    // The subsidised price of a product; none while the subsidy work keeps no prices.
    bool TryGetPrice(const std::string&, float&) const { return false; }

    std::string lastPayStart;  ///< the product of the last payment started
};

// Micro-payments instead of ads on one mini-game host, so far the platform facade's main-scene
// entry and the player's choices by ad name; the offers, their table and the orders come with
// the shop.
#pragma once

#include <functional>
#include <map>

#include "core/LogMgr.h"
#include "core/Singleton.h"
#include "shop/VideoADName.h"

namespace Shop {

class MicroPaymentManager : public Singleton<MicroPaymentManager> {
public:
    // Whether the player chose to pay instead of each ad, until the offers that replace the ads
    // are read (a test sets them).
    std::map<VideoADName, bool> choiceByAdName;

    // The player's choice for the offer that replaces that ad; false without one.
    bool GetIsSelectByAdName(VideoADName adName) const {
        auto it = choiceByAdName.find(adName);
        return it != choiceByAdName.end() && it->second;
    }

    // Loads the micro-payment table, then cb.
    void OnEnterMain(const std::function<void()>& cb) {
        Fennick::LogMgr::LogNormal("MicroPaymentManager OnEnterMain");
        if (cb) cb();
    }
};

}  // namespace Shop

// Micro-payments instead of ads on one mini-game host, so far only the platform facade's
// main-scene entry; the choices and their table come with the shop.
#pragma once

#include <functional>

#include "core/LogMgr.h"
#include "core/Singleton.h"

namespace Shop {

class MicroPaymentManager : public Singleton<MicroPaymentManager> {
public:
    // Loads the micro-payment table, then cb.
    void OnEnterMain(const std::function<void()>& cb) {
        Fennick::LogMgr::LogNormal("MicroPaymentManager OnEnterMain");
        if (cb) cb();
    }
};

}  // namespace Shop

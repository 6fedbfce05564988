// The first-charge gift, so far only the platform facade's main-scene entry; the gift comes
// with the shop.
#pragma once

#include "core/LogMgr.h"
#include "core/Singleton.h"

class FirstChargeManager : public Singleton<FirstChargeManager> {
public:
    // Fetches the gift's state when the gift is enabled.
    void OnEnterMain() { Fennick::LogMgr::LogNormal("FirstChargeManager OnEnterMain"); }
};

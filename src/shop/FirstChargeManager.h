// The first-charge gift, so far only the platform facade's main-scene entry; the gift comes
// with the shop.
#pragma once

#include <string>
#include <vector>

#include "core/LogMgr.h"
#include "core/Singleton.h"

class FirstChargeManager : public Singleton<FirstChargeManager> {
public:
    // Fetches the gift's state when the gift is enabled.
    void OnEnterMain() { Fennick::LogMgr::LogNormal("FirstChargeManager OnEnterMain"); }
    // Offers the gift from that place; the shop work opens it, until then the places are kept.
    void CheckOpenFirstChargeUI(const std::string& from) { offeredFrom.push_back(from); }
    // The first-charge purchase arrived; counted until the gift work claims it.
    void OnBuyVerify() { ++buyVerified; }
    std::vector<std::string> offeredFrom;
    int buyVerified = 0;
};

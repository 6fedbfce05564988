// The growth fund's manager, as far as the campaign's level clear and the shop screen ask it so
// far: the check that may pop the fund's offer, the shop tab's entrance and red dot. The
// growth-fund work completes it; until then the checks are only counted and the tab stays shut.
#pragma once

#include "core/MonoSingleton.h"

class GrowthFundHelper : public MonoSingleton<GrowthFundHelper> {
public:
    static constexpr const char* kTypeName = "GrowthFundHelper";

    int popChecks = 0;       ///< CheckPopGrowthFund calls
    bool lastForce = false;  ///< the force flag of the last call

    bool enteranceOpen = false;  ///< the fund's shop tab is shown
    bool getEnteranceOpen() const { return enteranceOpen; }
    bool ShowRedPoint() const { return false; }

    // Starts the display window and opens the fund's pop-up when due.
    void CheckPopGrowthFund(bool force);
};

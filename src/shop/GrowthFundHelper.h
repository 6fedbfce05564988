// The growth fund's manager, as far as the campaign's level clear asks it so far: the check
// that may pop the fund's offer. The growth-fund work completes it; until then the checks are
// only counted.
#pragma once

#include "core/MonoSingleton.h"

class GrowthFundHelper : public MonoSingleton<GrowthFundHelper> {
public:
    static constexpr const char* kTypeName = "GrowthFundHelper";

    int popChecks = 0;       ///< CheckPopGrowthFund calls
    bool lastForce = false;  ///< the force flag of the last call

    // Starts the display window and opens the fund's pop-up when due.
    void CheckPopGrowthFund(bool force);
};

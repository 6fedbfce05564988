// A technology row of the research family: its demand of scienceDemand × 10^(3 × square).
#pragma once

#include "core/BigNumber.h"
#include "engine/base/Reflect.h"

struct Technology {
    int id = 0;
    double scienceDemand = 0;
    int square = 0;
    BigNumber needPower;  ///< cache of the demand, filled on first use

    BigNumber GetNeedPower() {
        if (needPower == BigNumber::Zero()) needPower = BigNumber(scienceDemand, 3 * square);
        return needPower;
    }

    ENGINE_FIELDS(id, scienceDemand, square)
};

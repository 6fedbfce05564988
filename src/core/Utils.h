// Game-wide helpers; for now the display text of big numbers.
#pragma once

#include <span>
#include <string>

#include "core/BigNumber.h"

class Utils {
public:
    // The number with the unit of its power of a thousand: moneyUnit[0] for thousands, [1] for
    // millions, and so on; past the list "$" and the unit's index. decimalPoint 0..4 gives at most
    // that many decimals (any other value one), rounded half away from zero; a carry stays in its
    // unit (999.99 at one decimal shows 1000).
    static std::string GetNumberString(const BigNumber& number, int decimalPoint,
                                       std::span<const std::string> moneyUnit);
};

// Conversion of a double to a big number, for call sites that read better as an extension.
#pragma once

#include "core/BigNumber.h"

class BigNumExt {
public:
    static BigNumber ToBigNumber(double value) { return BigNumber(value); }
};

// The worth of a surplus god-card copy.
#pragma once

#include "engine/base/Reflect.h"

// What one surplus copy of a god card at level star is worth.
struct SuperCardConvert {
    int star = 0;
    int cardNum = 0;
    int pointNum = 0;
    ENGINE_FIELDS(star, cardNum, pointNum)
};

// The server's spin counts of the day ("luckDraw").
#pragma once

#include "engine/base/Reflect.h"

struct TurntableData {
    int freeCount = 0;    ///< free spins left today
    int remainCount = 0;  ///< spins of any kind left today
    int totalCount = 0;   ///< spins allowed today

    ENGINE_FIELDS(freeCount, remainCount, totalCount)
};

// The IM event's settings "Config/IMGlobalConfig", one row.
#pragma once

#include "engine/base/Reflect.h"

class IMGlobalConfig {
public:
    static constexpr const char* AssetPath = "Config/IMGlobalConfig";

    int offlineTime = 0;  ///< seconds away before offline income is offered
    int turntableExpCount = 0;
    int startGold = 0;
    float expPointN = 0;  ///< divisor of the experience rate; positive
    int startExpPoint = 0;

    ENGINE_FIELDS(offlineTime, turntableExpCount, startGold, expPointN, startExpPoint)
};

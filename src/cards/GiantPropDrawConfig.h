// The prop find settings "Config/GiantPropDrawConfig": the diamond price of a paid find and the
// guarantee window of a high-grade prop.
#pragma once

#include "engine/base/Reflect.h"

class GiantPropDrawConfig {
public:
    static constexpr const char* AssetPath = "Config/GiantPropDrawConfig";

    int baseCost = 0;  ///< diamonds a find costs without a prop ticket
    int count = 10;    ///< finished finds in the guarantee window
    int rare = 2;      ///< the floor grade a kept find must reach to restart the window

    ENGINE_FIELDS(baseCost, count, rare)
};

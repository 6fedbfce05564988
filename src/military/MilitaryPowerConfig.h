// The military power table; military progression reads it.
#pragma once

#include "engine/base/Reflect.h"

struct MilitaryPowerConfig {
    static constexpr const char* AssetPath = "Config/MilitaryPowerConfig";
    ENGINE_FIELDS()
};

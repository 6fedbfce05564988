// The card rows, groups, score, upgrade and convert tables; the cards feature reads them.
#pragma once

#include "engine/base/Reflect.h"

struct SuperCardConfig {
    static constexpr const char* AssetPath = "Config/Giant/SuperCardConfig";
    ENGINE_FIELDS()
};

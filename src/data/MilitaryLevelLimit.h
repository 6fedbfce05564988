// The base maximum level of each soldier type: entry t - 1 for type t.
#pragma once

#include <vector>

#include "engine/base/Reflect.h"

struct MilitaryLevelLimit {
    static constexpr const char* AssetPath = "Config/MilitaryLevelLimit";

    std::vector<int> LimitList;
    ENGINE_FIELDS(LimitList)
};

// One all-industries milestone: reached when every industry stands at `level` or higher.
#pragma once

#include "engine/base/Reflect.h"

struct AllLevelUp {
    int level = 0;
    int targetIndustry = 0;  ///< 0 = all industries
    float addNum = 0;        ///< the multiplier
    ENGINE_FIELDS(level, targetIndustry, addNum)
};

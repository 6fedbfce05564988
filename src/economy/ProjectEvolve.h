// One epoch evolution row: the extra level cap the epoch adds.
#pragma once

#include "engine/base/Reflect.h"

struct ProjectEvolve {
    int epochId = 0;
    double productAdd = 0;
    int levelLimit = 0;
    ENGINE_FIELDS(epochId, productAdd, levelLimit)
};

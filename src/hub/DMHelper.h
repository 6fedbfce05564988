// Whether a daily mission's jump button may be used: each kind opens with the feature it leads to.
#pragma once

#include "hub/DailyMissonType.h"

class DMHelper {
public:
    static bool IsUnlockGotoBtn(DailyMissonType type);
};

// The daily reset, so far only its gate at start-up: nothing is refreshed before the first
// cloud choice of the run is made. The reset itself comes with the daily features.
#pragma once

#include "core/MonoSingleton.h"

class DailyManager : public MonoSingleton<DailyManager> {
public:
    static constexpr const char* kTypeName = "DailyManager";

    // Refused (with a log line) until the account manager's first cloud choice is made.
    void CheckRefresh();
};

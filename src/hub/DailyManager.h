// The daily reset, so far only its gate at start-up (nothing is refreshed before the first cloud
// choice of the run is made) and the countdown to the next 05:00 turn-over. The reset itself
// comes with the daily features.
#pragma once

#include "core/MonoSingleton.h"

class DailyManager : public MonoSingleton<DailyManager> {
public:
    static constexpr const char* kTypeName = "DailyManager";

    // Refused (with a log line) until the account manager's first cloud choice is made.
    void CheckRefresh();
    // Seconds from now on the server clock to the first 05:00 after the last reset (after now
    // before any reset), never below 0.
    static float GetDailyRefresh5ResetTime();
};

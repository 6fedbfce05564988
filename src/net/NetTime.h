// The server clock, as far as the player record and the time texts need it so far: Now reads
// as the wall clock at UTC+8 (what the server's Unix time means to the game). Until the clock
// work synchronises it with the server, it is the device clock read at UTC+8, so it never
// answers the zero date. Tests set the time it answers instead.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/DateTime.h"

class NetTime {
public:
    static inline bool USE_NET_TIME = true;

    // 1970-01-01 08:00:00, unspecified: the instant of server second 0.
    static engine::DateTime BaseTime() { return engine::DateTime(1970, 1, 1, 8, 0, 0); }

    static engine::DateTime Now();
    // Now as Unix seconds.
    static int64_t GetNowTimeS();
    static int64_t NetTimeStamp() { return netTimeStamp_; }  ///< the last server time; 0 before any
    static double intervalSeconds();                         ///< the framework clock
    static double realtimeSinceStartup();                    ///< the engine's unscaled time since start-up

    // Now answers `now` (unspecified, at UTC+8) until reset; none returns to the device clock.
    static void SetNowForTests(std::optional<engine::DateTime> now) { testNow_ = now; }
    static void ResetForTests();

private:
    static inline int64_t netTimeStamp_ = 0;
    static inline std::optional<engine::DateTime> testNow_;
};

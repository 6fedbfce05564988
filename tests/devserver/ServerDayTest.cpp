// The server's day turns at 05:00 UTC+8.
#include "devserver/ServerDay.h"

#include <gtest/gtest.h>

namespace server_day_test {

using devserver::ServerDay;

// Checks ServerDay::Of against a table of seconds and expected day numbers, with the last second
// before a turn next to the turn itself. Worked row: (1699995600 + 10800) / 86400 = 19676 exactly.
// The -10801 row expects -1, so the division must round down, not towards zero.
TEST(ServerDay, TurnsAtFiveInTheGamesZone) {
    // 2023-11-15 05:00:00 UTC+8 is 1699995600, day 19676 since 1970-01-01 05:00 UTC+8.
    struct Case {
        const char* at;
        std::int64_t now;
        std::int64_t day;
    };
    const Case cases[] = {
        {"11-15 00:00:00", 1699977600, 19675}, {"11-15 04:59:59", 1699995599, 19675},
        {"11-15 05:00:00", 1699995600, 19676}, {"11-15 23:59:59", 1700063999, 19676},
        {"11-16 00:00:00", 1700064000, 19676}, {"11-16 04:59:59", 1700081999, 19676},
        {"11-16 05:00:00", 1700082000, 19677}, {"1970-01-01 04:59:59", -10801, -1},
        {"1970-01-01 05:00:00", -10800, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ServerDay::Of(c.now), c.day) << c.at;
}

}  // namespace server_day_test

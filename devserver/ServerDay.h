// The game server's day: it turns at 05:00 in the game's zone (UTC+8), as the client's daily
// reset expects, not at midnight. Every daily rule of this server (the ledger's daily values,
// the grant caps, later daily routes) counts its days here, from the request's clock, so the
// test clock ("test/clock") moves them all alike.
#pragma once

#include <cstdint>

namespace devserver {

class ServerDay {
public:
    static constexpr std::int64_t kDaySeconds = 24 * 3600;
    static constexpr std::int64_t kZoneSeconds = 8 * 3600;  ///< UTC+8
    static constexpr std::int64_t kTurnSeconds = 5 * 3600;  ///< 05:00 of the zone

    // The number of the server day that holds `now` (Unix seconds); day 0 began at 1970-01-01
    // 05:00 UTC+8. Earlier instants give negative days.
    static std::int64_t Of(std::int64_t now);
};

}  // namespace devserver

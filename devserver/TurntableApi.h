// The lucky wheel's daily spins ("luckDraw"), per account: the day's free spins and total come
// from data/Turntable.json; a spin uses a free one first; both renew at the server day's turn.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class TurntableApi {
public:
    static constexpr const char* kSpinsOfDay = "turntable.day";  ///< {day, used}

    // GET: data {freeCount, remainCount, totalCount} of today.
    static ApiReply Counts(ApiContext& ctx);
    // POST: one spin while spins remain, answering the counts after it; refused past the last.
    static ApiReply Spin(ApiContext& ctx);
};

}  // namespace devserver

// The event server's answer whether a timed event's rank reward waits.
#pragma once

#include "engine/base/Reflect.h"

struct IMRewardState {
    int receiveState = 0;  ///< 0 none pending, 1 a rank reward waits, 2 already received
    int rank = 0;          ///< the final rank

    ENGINE_FIELDS(receiveState, rank)
};

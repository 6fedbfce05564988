// The server's answer whether the crossover event runs for the player, and how long it has left.
#pragma once

#include "engine/base/Reflect.h"

struct LinkageOpenState {
    bool open = false;
    double duringTime = 0;  ///< seconds until the event ends for this player
    double lastTime = 0;    ///< the mission panel's remaining seconds

    // Running only when open with time left.
    bool Running() const { return open && duringTime > 0; }

    ENGINE_FIELDS(open, duringTime, lastTime)
};

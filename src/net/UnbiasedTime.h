// The clock that ignores changes of the device clock: the stamps of the save records read it.
// It is the server clock.
#pragma once

#include "net/NetTime.h"

class UnbiasedTime {
public:
    static engine::DateTime Now() { return NetTime::Now(); }
};

// An activity's state as the event server reports it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Reflect.h"

// The numbers are the server's values for state, so an enumerator must keep its number.
enum class OpenState { NonStarted = 0, Started = 1, InSettlement = 2, Ended = 3 };

struct BaseActivityInfo {
    std::string id;
    std::string name;
    int state = 0;  ///< an OpenState
    std::int64_t restTime = 0;
    int totalTicketCount = 0;
    int availableTicketCount = 0;
    int totalADTicketCount = 0;
    int availableADTicketCount = 0;

    // A plain cast: 2 becomes InSettlement, while a number outside 0 to 3 matches no enumerator,
    // so a switch needs a default.
    OpenState GetState() const { return static_cast<OpenState>(state); }

    ENGINE_FIELDS(id, name, state, restTime, totalTicketCount, availableTicketCount, totalADTicketCount,
                  availableADTicketCount)
};

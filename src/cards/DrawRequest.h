// The server steps of one draw finish, kept in the card record beside its draw cache, so that
// another press or a restart repeats them under the same request ids with the same bodies: the
// server then takes the price and pays the giant points once, whichever reply was lost.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct DrawRequest {
    std::string settleId;  ///< request id of the update that takes the price
    int settleType = 0;    ///< the DrawType that update sends
    bool refresh = false;  ///< its refreshActivityState
    std::string pointsId;  ///< request id of the giant-point change; "" until it was first sent
    int points = 0;        ///< the giant points that change asks for

    // The giant points to ask for: those of the first ask, which also makes the change's id.
    int PointsToAsk(int computed);

    ENGINE_FIELDS(settleId, settleType, refresh, pointsId, points)
};

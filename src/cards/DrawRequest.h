// The server steps of one draw finish as an earlier build kept them in the card record, beside
// its draw cache: read at the start and handed to the change journal under the same ids.
#pragma once

#include <string>

#include "engine/base/Reflect.h"

struct DrawRequest {
    std::string settleId;  ///< request id of the update that takes the price
    int settleType = 0;    ///< the DrawType that update sends
    bool refresh = false;  ///< its refreshActivityState
    std::string pointsId;  ///< request id of the giant-point change; "" until it was first sent
    int points = 0;        ///< the giant points that change asks for

    ENGINE_FIELDS(settleId, settleType, refresh, pointsId, points)
};

// Game-server paths that need no store of their own.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class GameApi {
public:
    // GET "game/getTimeStamp": {timeStamp: Unix seconds, timeZone}.
    static ApiReply GetTimeStamp(ApiContext& ctx);
};

}  // namespace devserver

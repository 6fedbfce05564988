// Game-server paths that need no store of their own.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class GameApi {
public:
    // GET "game/getTimeStamp": {timeStamp: Unix seconds, timeZone}.
    static ApiReply GetTimeStamp(ApiContext& ctx);
    // GET "version/config/getAppConfig": the devserver's app configuration: no update, no
    // resource suffix, no seasonal decoration.
    static ApiReply GetAppConfig(ApiContext& ctx);
};

}  // namespace devserver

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
    // GET "linkage/getPlayerVedOzIdorActivityOpenState": the crossover event runs for everyone
    // until the end of the current week (Monday 00:00 UTC+8): {open, duringTime, lastTime}.
    static ApiReply GetLinkageOpenState(ApiContext& ctx);
};

}  // namespace devserver

// Game-server paths of the game as a whole: the clock, the app configuration and the daily
// turn-over, which is kept per account by server day (ServerDay).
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
    // GET "game/isDailyRefreshCountry": whether the account confirmed today's refresh.
    static ApiReply IsDailyRefresh(ApiContext& ctx);
    // GET "game/dailyRefreshSuccessCountry": confirms today's refresh for the account.
    static ApiReply DailyRefreshSuccess(ApiContext& ctx);
};

}  // namespace devserver

// Every path the devserver answers. Gateway paths need no token; all others need a valid access
// token and work on its account. "player/playerBind" goes to the gateway's address but changes an
// account, so it needs the caller's token too.
#include "devserver/GameApi.h"
#include "devserver/PlayerApi.h"
#include "devserver/Router.h"
#include "devserver/SaveDataApi.h"
#include "devserver/TestApi.h"

namespace devserver {

const std::vector<Route>& ApiRoutes() {
    static const std::vector<Route> routes = {
        {"GET", "player/playerRegister", Access::Gateway, &PlayerApi::Register},
        {"POST", "player/playerLogin", Access::Gateway, &PlayerApi::Login},
        {"POST", "player/playerBind", Access::Token, &PlayerApi::Bind},
        {"GET", "game/getTimeStamp", Access::Token, &GameApi::GetTimeStamp},
        {"POST", "player/unbind", Access::Token, &SaveDataApi::Unbind},
        {"POST", "savedata/pull_v2", Access::Token, &SaveDataApi::Pull},
        {"POST", "savedata/upload_v2", Access::Token, &SaveDataApi::Upload},
        {"POST", "savedata/extra/pull", Access::Token, &SaveDataApi::PullExtra},
        {"POST", "savedata/extra/upload", Access::Token, &SaveDataApi::UploadExtra},
    };
    return routes;
}

const std::vector<Route>& TestRoutes() {
    static const std::vector<Route> routes = {
        {"POST", "test/script", Access::Gateway, &TestApi::Script},
        {"GET", "test/hits", Access::Gateway, &TestApi::Hits},
        {"GET", "test/echo", Access::Gateway, &TestApi::Echo},
        {"POST", "test/echo", Access::Gateway, &TestApi::Echo},
        {"GET", "test/other", Access::Gateway, &TestApi::Echo},
        {"POST", "test/other", Access::Gateway, &TestApi::Echo},
    };
    return routes;
}

}  // namespace devserver

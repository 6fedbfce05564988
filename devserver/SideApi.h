// The maker's side services, each a host of its own in production and here under "side/" (what
// the publish configuration's "InviteFriendUrl" names, and what the client's side-service
// settings point at in tests): feed scenarios and subscription message jobs. They answer their
// own envelope {"code", "msg", "data"} with 0 for success. The caller is the account of
// "Authorization: Bearer <token>" (the player's login token); every id a body names as the
// player must be one of that account's open ids (or the host's raw id before the client id the
// game appends to it), else 403; what a caller sends is kept under its own account only.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class SideApi {
public:
    struct Code {
        static constexpr int Success = 0;
        static constexpr int Unauthorized = 401;  ///< no valid bearer token
        static constexpr int Refused = 403;       ///< an id that is not the caller's
        static constexpr int Malformed = 422;     ///< a member missing or of the wrong type
    };
    // Account data names of what the services keep.
    static constexpr const char* kFeedScenarios = "side.feed";
    static constexpr const char* kSubscribeJobs = "side.jobs";

    // POST "side/game/user/readyScenario/send" {appid, openid, scene, content_ids, extra,
    // timestamp}: keeps the scenario.
    static ApiReply ReadyScenario(ApiContext& ctx);
    // POST "side/addJob/" [{appid, touser, template_id, date, data}, ...]: keeps the jobs, all or
    // none.
    static ApiReply AddJob(ApiContext& ctx);
};

}  // namespace devserver

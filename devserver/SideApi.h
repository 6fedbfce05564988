// The maker's side services, each a host of its own in production and here under "side/" (what
// the publish configuration's "InviteFriendUrl" names, and what the client's side-service
// settings point at in tests): feed scenarios, subscription message jobs, the game-club read-out
// and share relations. They answer their
// own envelope {"code", "msg", "data"} with 0 for success. The caller is the account of
// "Authorization: Bearer <token>" (the player's login token); every id a body names as the
// player must be one of that account's open ids (or the host's raw id before the client id the
// game appends to it), else 403; what a caller sends is kept under its own account only.
#pragma once

#include <cstddef>

#include "devserver/Router.h"

namespace devserver {

class SideApi {
public:
    struct Code {
        static constexpr int Success = 0;
        static constexpr int Unauthorized = 401;  ///< no valid bearer token
        static constexpr int Refused = 403;       ///< an id that is not the caller's
        static constexpr int NotFound = 404;      ///< an id of no account
        static constexpr int Malformed = 422;     ///< a member missing or of the wrong type
    };
    // Account data names of what the services keep.
    static constexpr const char* kFeedScenarios = "side.feed";
    static constexpr const char* kSubscribeJobs = "side.jobs";
    static constexpr const char* kShareInvitees = "side.invitees";  ///< kept under the sharer's account
    // Feed scenarios and jobs an account keeps: past it the oldest go, so the store stays bounded.
    static constexpr size_t kMaxKept = 100;

    // POST "side/game/user/readyScenario/send" {appid, openid, scene, content_ids, extra,
    // timestamp}: keeps the scenario (the newest kMaxKept).
    static ApiReply ReadyScenario(ApiContext& ctx);
    // POST "side/addJob/" [{appid, touser, template_id, date, data}, ...]: keeps the jobs, all or
    // none (the newest kMaxKept; a list longer than that is refused).
    static ApiReply AddJob(ApiContext& ctx);
    // POST "side/rank/api/encryptedData" {appid, encryptedData, iv, openid}: the host stand-in's
    // club record (Base64 JSON {"dataList": [...]}) read out as data {"dataList": [{"dataType":
    // {"type"}, "value"}]}.
    static ApiReply ClubReadOut(ApiContext& ctx);
    // POST "side/game/share/relation" {appid, invitee_id, sharer_id, platform, data}: the
    // caller (invitee_id one of its open ids) becomes an invitee of the sharer's account, once
    // per pair; never of its own account.
    static ApiReply ShareRelation(ApiContext& ctx);
    // POST "side/game/share/amount" {appid, user_id, platform}: "total", the number of accounts
    // that the caller (user_id one of its open ids) invited.
    static ApiReply ShareAmount(ApiContext& ctx);
};

}  // namespace devserver

// The login gateway: registration, login (with token refresh) and binding of platform ids.
// The platform open id ("fbUserId") is the only credential the wire carries. Also the player's
// name, unique across accounts, and the epoch reported to friends.
#pragma once

#include <cstddef>

#include "devserver/KeptText.h"
#include "devserver/Router.h"

namespace devserver {

class PlayerApi {
public:
    // GET "player/playerRegister" {fbUserId}: finds or creates the account of that open id.
    static ApiReply Register(ApiContext& ctx);
    // POST "player/playerLogin" {playerId?, fbUserId, token?, refreshToken?}: a fresh token pair.
    // With "playerId" (any id of the account), "fbUserId" must be one the account registered or
    // bound with; without it, the open id finds or creates its account.
    static ApiReply Login(ApiContext& ctx);
    // POST "player/playerBind" {fbUserId, playerId}: makes fbUserId an id of the caller's own
    // account (the caller's token decides which account that is).
    static ApiReply Bind(ApiContext& ctx);
    // POST "player/rename" {name}: the caller's name; 1022 when another account holds it, 422
    // when blank, longer than MaxNameUnits or holding a control character.
    static ApiReply Rename(ApiContext& ctx);
    // POST "friend/sendEpochProgress" {curEpoch}: the caller's epoch as its friends see it.
    static ApiReply SendEpochProgress(ApiContext& ctx);

    static constexpr int NameTaken = 1022;
    static constexpr size_t MaxNameUnits =
        KeptText::kNameUnits;                         ///< UTF-16 code units, as the client counts a name
    static constexpr const char* EpochKey = "epoch";  ///< account data name of the reported epoch
};

}  // namespace devserver

// The server-kept currency ledger: balances and counters per account, changed only by lists of
// entries {type, num, mode}. A list is applied whole or not at all: a spend below zero, or a
// gain past its label's cap of the day (GrantCaps), refuses it and changes nothing. Debug grants
// (a list without "getType") are taken only from accounts the server was started to allow
// (--cheat-allow), and are not capped. The card-draw activity paths answer this server's fixed
// sample of an activity.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class LedgerApi {
public:
    static constexpr int NotEnough = 409;          ///< a spend would take a balance below zero
    static constexpr int IronBlocksPerDay = 5;     ///< iron-block rewards by ad allowed per day
    static constexpr int MaxBalance = 2147483647;  ///< balances are 32-bit on the client

    // POST "user/updateUserInfoCountry" {modifyMap: [{type, num, mode}], getType}: data true.
    static ApiReply UpdateUserInfo(ApiContext& ctx);
    // GET "user/getUserInfoCountry": every kept value (the client's UserInfoBody).
    static ApiReply GetUserInfo(ApiContext& ctx);
    // POST "SuperCard/ConvertGiantPoint" {count}: adds count giant points once per account; a
    // later call answers true and adds nothing.
    static ApiReply ConvertGiantPoint(ApiContext& ctx);
    // GET "draw/getDrawActivityInfo", "linkage/draw/...", "halloween/draw/...": a DrawActivity.
    static ApiReply GetDrawActivityInfo(ApiContext& ctx);
};

}  // namespace devserver

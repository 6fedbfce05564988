// The mail and notice service: each account's mailbox, listed and marked by its owner only.
// It is a service of its own beside the game server: paths under "mail/", its own envelope
// {code, msg, res} (success is 0), and the caller taken from "Authorization: Bearer <token>"
// (the player's login token). Every request carries "appid" and "user_id"; a "user_id" that is
// not an id of the token's account is refused. Notices go to every account: each account gets
// its own copy, with its own read, claimed and deleted state, at its next listing.
#pragma once

#include "devserver/Router.h"

namespace devserver {

class MailApi {
public:
    // Codes of the mail envelope.
    struct Code {
        static constexpr int Success = 0;
        static constexpr int Unauthorized = 401;  ///< no valid bearer token
        static constexpr int Refused = 403;       ///< "user_id" is not the caller's
        static constexpr int Malformed = 422;     ///< a member missing or of the wrong type
        static constexpr int AlreadyReceived = 30000;
        static constexpr int Invalid = 50000;  ///< the one mail named is unknown, deleted or expired
    };
    static constexpr std::int64_t kDefaultLifetime = 30 * 24 * 3600;  ///< seconds a given mail stays valid

    // GET "mail/game/email/user/get" {appid, user_id}: the caller's mails in their valid time,
    // oldest first, as NoticeInfoBody objects.
    static ApiReply List(ApiContext& ctx);
    // POST "mail/game/email/status/update" {appid, user_id, mail_ids, type}: type "readed" marks
    // read, "received" takes attachments (res {success, failure, ignore}), "delete" removes.
    // Naming one mail that is not there is 50000; a taken attachment is 30000. With several ids,
    // those that are not there are skipped ("received": listed under failure). A claimed
    // attachment's server-kept kinds (diamonds, giant points, tickets...) are booked on the
    // owner's ledger with the claim; one the ledger refuses (past a balance's range) is listed
    // under failure and stays unclaimed.
    static ApiReply UpdateStatus(ApiContext& ctx);
    // GET "mail/game/announcement/category/maintenance" {appid, openid, app_version}: no token, one
    // notice for all; none here: res null (tests script one with "test/script").
    static ApiReply Maintenance(ApiContext& ctx);
    // Test route, POST "test/mail/give" {playerId?, mails: [...]}: adds mails to the account that
    // playerId names, or without playerId posts them as notices for every account. Missing fields
    // take defaults (valid from now for 30 days, unread, unclaimed); ids are the server's.
    // Answers the game envelope with {ids}.
    static ApiReply Give(ApiContext& ctx);
};

}  // namespace devserver

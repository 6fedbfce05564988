/*
 * Resolves platform ids to accounts and hands out token pairs, with all ids, tokens and names held
 * in ctx.db. Register and Login work from the ids in the request and do not read ctx.account;
 * Bind, Rename and SendEpochProgress act on ctx.account and need it set before they are called.
 * Checks come before the writes they guard.
 */
#include "devserver/PlayerApi.h"

#include "devserver/KeptText.h"

namespace devserver {
namespace {

// Register passes no tokens and so answers with those of a default TokenPair; Login passes the
// pair it has just issued.
nlohmann::ordered_json RegisterUser(const ApiContext& ctx, const std::string& playerId,
                                    const TokenPair& tokens = {}) {
    return {{"playerId", playerId},
            {"dnsServer", ctx.settings.selfAddress + "/"},
            {"token", tokens.token},
            {"refresh_token", tokens.refreshToken}};
}

ApiReply Missing(const char* key) {
    return ApiReply::Fail(Code::MalformedBody, std::string(key) + " missing");
}

}  // namespace

ApiReply PlayerApi::Register(ApiContext& ctx) {
    auto fb = KeptText::Text(ctx.request.data, "fbUserId");
    if (!fb || fb->empty()) return Missing("fbUserId");
    auto id = ctx.db.FindId(*fb);
    // A player id names an account but does not prove who is calling, so it is refused where a
    // platform id is expected. Login does the same.
    if (id && id->kind == IdKind::Player)
        return ApiReply::Fail(Code::Refused, "id not usable as a platform id");
    std::string playerId = id ? id->playerId : ctx.db.CreateAccount(*fb);
    return {Code::Success, "", RegisterUser(ctx, playerId)};
}

ApiReply PlayerApi::Login(ApiContext& ctx) {
    const auto& data = ctx.request.data;
    auto pid = KeptText::Text(data, "playerId"), fb = KeptText::Text(data, "fbUserId");
    auto refresh = KeptText::Text(data, "refreshToken"), old = KeptText::Text(data, "token");
    if (!pid || !fb || !refresh || !old) return ApiReply::Fail(Code::MalformedBody, "malformed login");
    if (fb->empty()) return Missing("fbUserId");
    auto fbId = ctx.db.FindId(*fb);
    if (fbId && fbId->kind == IdKind::Player)
        return ApiReply::Fail(Code::Refused, "id not usable as a platform id");

    std::string account;
    if (!pid->empty()) {
        auto target = ctx.db.FindId(*pid);
        if (!target) return ApiReply::Fail(Code::Refused, "unknown player");
        // Both ids must lead to the same account. An unknown platform id is refused here and not
        // created, since a given player id has to exist already.
        if (!fbId || fbId->playerId != target->playerId)
            return ApiReply::Fail(Code::Refused, "player and platform id do not match");
        // The account's own player id is used from here on, as the id sent may be another one of
        // the account.
        account = target->playerId;
    } else {
        account = fbId ? fbId->playerId : ctx.db.CreateAccount(*fb);
    }

    // A refresh retires the old pair; one of another account is refused, an unknown or expired
    // one is ignored (the open id already proved who is calling).
    if (!refresh->empty()) {
        // The flag asks for a refresh token; the lookup of the old access token below passes
        // false.
        auto owner = ctx.db.AccountOfToken(*refresh, true, ctx.now);
        if (owner && *owner != account)
            return ApiReply::Fail(Code::Refused, "refresh token of another account");
        if (owner) {
            ctx.db.RevokeToken(*refresh);
            // The old access token is retired only if it belongs to this account. An unknown one
            // yields no account, which compares unequal, and is left alone.
            if (ctx.db.AccountOfToken(*old, false, ctx.now) == account) ctx.db.RevokeToken(*old);
        }
    }
    TokenPair tokens = ctx.db.IssueTokens(account, ctx.now, ctx.settings.accessTtl, ctx.settings.refreshTtl);
    return {Code::Success, "", RegisterUser(ctx, account, tokens)};
}

ApiReply PlayerApi::Bind(ApiContext& ctx) {
    auto fb = KeptText::Text(ctx.request.data, "fbUserId"),
         pid = KeptText::Text(ctx.request.data, "playerId");
    if (!fb || fb->empty()) return Missing("fbUserId");
    if (!pid || pid->empty()) return Missing("playerId");
    auto target = ctx.db.FindId(*pid);
    if (!target || target->playerId != ctx.account)
        return ApiReply::Fail(Code::Refused, "not the caller's account");
    auto existing = ctx.db.FindId(*fb);
    // Binding a platform id the account already has passes and adds nothing, so a repeated request
    // succeeds. The account's own player id is refused even though the account matches.
    if (existing && (existing->playerId != ctx.account || existing->kind == IdKind::Player))
        return ApiReply::Fail(Code::Refused, "platform id already bound");
    if (!existing) ctx.db.AddId(ctx.account, *fb, IdKind::Bind);
    return {Code::Success, "", RegisterUser(ctx, ctx.account)};
}

ApiReply PlayerApi::Rename(ApiContext& ctx) {
    auto name = KeptText::Name(ctx.request.data, "name");
    if (!name)
        return ApiReply::Fail(Code::MalformedBody,
                              "name is no text of at most 15 characters others may be shown");
    // A name of spaces alone is answered as missing; an empty one also ends here, as the search
    // finds nothing.
    if (name->find_first_not_of(' ') == std::string::npos) return Missing("name");
    auto holder = ctx.db.NameHolder(*name);
    // Only another account's hold is refused, so sending one's current name again succeeds.
    if (holder && *holder != ctx.account) return ApiReply::Fail(NameTaken, "name taken");
    ctx.db.SetName(ctx.account, *name);
    return {Code::Success, "", nullptr};
}

ApiReply PlayerApi::SendEpochProgress(ApiContext& ctx) {
    auto it = ctx.request.data.find("curEpoch");
    if (it == ctx.request.data.end() || !it->is_number_integer())
        return ApiReply::Fail(Code::MalformedBody, "curEpoch is no whole number");
    // Stored as decimal text and overwritten by each report; a lower value than before is taken as
    // well.
    ctx.db.PutData(ctx.account, EpochKey, std::to_string(it->get<std::int64_t>()));
    return {Code::Success, "", nullptr};
}

}  // namespace devserver

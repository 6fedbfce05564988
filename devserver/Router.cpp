#include "devserver/Router.h"

#include <strings.h>

#include <cstdio>
#include <exception>
#include <set>
#include <utility>
#include <vector>

#include "devserver/TestScript.h"

namespace devserver {

nlohmann::ordered_json ApiReply::Envelope() const {
    return {{"code", code}, {"message", message}, {"data", data}};
}

bool CheatAllowed(ApiContext& ctx) {
    for (const std::string& id : ctx.settings.cheatAllow) {
        if (id == ctx.account) return true;
        if (auto found = ctx.db.FindId(id); found && found->playerId == ctx.account) return true;
    }
    return false;
}

namespace {

std::string HeaderOf(const ApiRequest& request, const char* name) {
    for (const auto& [key, value] : request.headers)
        if (strcasecmp(key.c_str(), name) == 0) return value;
    return {};
}

// What names a request for its id: the path and the body as read.
std::string RequestText(const ApiRequest& request) {
    return request.path + "\n" +
           request.data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A reply that a repeat may answer: not a failure to reach the handler's change (the token, the
// store), after which the change was never made and a resend must be able to make it.
bool Keepable(const ApiReply& reply) {
    return reply.code != Code::ServerError && reply.code != Code::TokenExpired;
}

// Reads that go as POST: answered afresh every time, so they keep no reply.
bool IsRead(const std::string& path) {
    static const std::set<std::string> reads = {
        "savedata/pull_v2",          "savedata/extra/pull",
        "linkage/getStageRewardMap", "linkage/canClaimStageReward",
        "activity/aliveActivity_v1", "activity/loadActivityRank_v2",
        "activity/checkRewards_v2",  "arena/user/rankingList",
        "arena/battleHistory",       "arena/battleHistory/defenseHistory",
        "friend/getFriends",         "friend/getPourList",
        "friend/friendAddList",      "friend/getDiscipleList",
        "friend/teacherRequestList", "request/status"};
    return reads.contains(path);
}

// The account of "Bearer <token>", as the services beside the game server take it; empty: none.
std::string BearerAccount(Store::Session& db, const std::string& authorization, std::int64_t now) {
    constexpr std::string_view kBearer = "Bearer ";
    if (!authorization.starts_with(kBearer)) return {};
    return db.AccountOfToken(std::string_view(authorization).substr(kBearer.size()), false, now).value_or("");
}

// A success of a service beside the game server: its own envelope's code (mail) or error (gift
// codes) is 0.
bool OwnEnvelopeApplied(const std::string& rawBody) {
    const auto body = nlohmann::ordered_json::parse(rawBody, nullptr, false);
    if (!body.is_object()) return false;
    for (const char* key : {"code", "error"})
        if (body.contains(key)) return body[key].is_number_integer() && body[key].get<int>() == 0;
    return false;
}

}  // namespace

bool WithinDepth(const nlohmann::ordered_json& value, std::size_t maxDepth) {
    // An explicit stack of (container, its depth): a body nested past any stack's reach is
    // measured as safely as a flat one.
    std::vector<std::pair<const nlohmann::ordered_json*, std::size_t>> open;
    if (value.is_structured()) open.emplace_back(&value, 1);
    while (!open.empty()) {
        auto [node, depth] = open.back();
        open.pop_back();
        if (depth > maxDepth) return false;
        for (const nlohmann::ordered_json& child : *node)
            if (child.is_structured()) open.emplace_back(&child, depth + 1);
    }
    return true;
}

Store::Session::Memory RequestMemory(std::int64_t now) {
    return {now, now - kRequestIdKeptSeconds, now - kAppliedIdKeptSeconds};
}

ApiReply ReplyStatus(ApiContext& ctx) {
    const auto& id = ctx.request.data.contains("requestId") ? ctx.request.data["requestId"] : nullptr;
    if (!id.is_string() || id.get<std::string>().empty())
        return ApiReply::Fail(Code::MalformedBody, "requestId missing");
    auto kept = ctx.db.ReplyOf(ctx.account, id.get<std::string>(), RequestMemory(ctx.now));
    if (!kept || kept->replyGone)
        return {Code::Success, "", {{"kept", false}, {"applied", kept.has_value()}, {"now", ctx.now}}};
    auto data = nlohmann::ordered_json::parse(kept->data, nullptr, false);
    return {Code::Success,
            "",
            {{"kept", true},
             {"code", kept->code},
             {"message", kept->message},
             {"data", data.is_discarded() ? nullptr : std::move(data)},
             {"now", ctx.now}}};
}

Router::Router(Store& store, ServerSettings& settings, Clock clock)
    : store_(store), settings_(settings), clock_(std::move(clock)) {}

std::optional<std::string> Router::AccountOf(Store::Session& db, const std::string& authorization,
                                             std::int64_t now) {
    constexpr std::string_view kPrefix = "Game-";
    if (!authorization.starts_with(kPrefix)) return std::nullopt;
    return db.AccountOfToken(std::string_view(authorization).substr(kPrefix.size()), false, now);
}

ApiReply Router::Dispatch(const ApiRequest& request) const {
    if (!WithinDepth(request.data)) return ApiReply::Fail(Code::MalformedBody, "body nested too deep");
    int delayMs = 0;
    bool failCommit = false;
    TestScript* script = settings_.testScript;
    if (script && request.path != "test/script" && request.path != "test/hits" &&
        request.path != "test/clock") {
        if (auto answer = script->Next(request.path)) {
            if (answer->code || answer->rawBody || answer->httpStatus != 200) {
                return {answer->code.value_or(Code::Success),
                        answer->message,
                        answer->data,
                        answer->httpStatus,
                        answer->rawBody,
                        answer->stallMs};
            }
            delayMs = answer->stallMs;
            failCommit = answer->failCommit;
        }
    }
    ApiReply reply = Answer(request, failCommit);
    reply.delayMs = delayMs;
    return reply;
}

const Route* Router::Find(const ApiRequest& request, bool& pathKnown) const {
    const Route* route = nullptr;
    pathKnown = false;
    auto find = [&](const std::vector<Route>& routes) {
        for (const Route& r : routes) {
            if (request.path != r.path) continue;
            pathKnown = true;
            if (request.method == r.method) {
                route = &r;
                return;
            }
        }
    };
    find(ApiRoutes());
    if (!route && settings_.testScript) find(TestRoutes());
    return route;
}

std::optional<ApiReply> Router::Refusal(const ApiRequest& request) const {
    bool pathKnown = false;
    if (Find(request, pathKnown)) return std::nullopt;
    return pathKnown ? ApiReply::Fail(Code::WrongMethod, "method not allowed")
                     : ApiReply::Fail(Code::UnknownPath, "unknown path");
}

ApiReply Router::Answer(const ApiRequest& request, bool failCommit) const {
    bool pathKnown = false;
    const Route* route = Find(request, pathKnown);
    if (!route) return *Refusal(request);
    try {
        auto db = store_.Begin();
        ApiContext ctx{request, db, settings_, clock_(), {}};
        if (route->access == Access::Token) {
            auto account = AccountOf(db, request.authorization, ctx.now);
            if (!account) return ApiReply::Fail(Code::TokenExpired, "token expired");
            ctx.account = *account;
        }
        // The services beside the game server (mail, gift codes) take the player's bearer
        // token: a change sent to them under a request id is applied once too, and their own
        // envelope is what a repeat answers.
        std::string keptAccount = ctx.account;
        bool ownEnvelope = false;
        if (route->access == Access::Gateway && request.method == "POST" &&
            !HeaderOf(request, kRequestIdHeader).empty()) {
            keptAccount = BearerAccount(db, request.authorization, ctx.now);
            ownEnvelope = !keptAccount.empty();
        }
        const std::string requestId =
            (route->access == Access::Token && request.method == "POST" && !IsRead(request.path)) ||
                    ownEnvelope
                ? HeaderOf(request, kRequestIdHeader)
                : std::string();
        const std::string asked = requestId.empty() ? std::string() : RequestText(request);
        if (!requestId.empty()) {
            if (auto kept = db.FindReply(keptAccount, requestId, asked, RequestMemory(ctx.now))) {
                if (!kept->sameRequest)
                    return ApiReply::Fail(Code::RequestIdReused,
                                          "request id already used for another request");
                if (kept->replyGone)
                    return ApiReply::Fail(Code::ReplyGone, "request id already applied; its reply is gone");
                if (ownEnvelope) return {kept->code, kept->message, nullptr, 200, kept->data};
                auto data = nlohmann::ordered_json::parse(kept->data, nullptr, false);
                return {kept->code, kept->message, data.is_discarded() ? nullptr : std::move(data)};
            }
        }
        db.MarkHandlerStart();
        ApiReply reply = route->handler(ctx);
        // A refusal changes nothing, whatever the handler wrote before it refused. The side
        // services under the gateway speak envelopes of their own, whose success is not 1.
        if (route->access == Access::Token && reply.code != Code::Success) db.UndoHandler();
        if (!requestId.empty() && Keepable(reply) && (!ownEnvelope || reply.rawBody)) {
            const std::string text =
                ownEnvelope
                    ? *reply.rawBody
                    : reply.data.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
            const bool applied =
                ownEnvelope ? OwnEnvelopeApplied(*reply.rawBody) : reply.code == Code::Success;
            db.KeepReply(keptAccount, requestId, asked, {true, false, reply.code, reply.message, text, {}},
                         applied, RequestMemory(ctx.now));
        }
        if (failCommit) db.FailCommit();
        // Before the reply leaves: a commit that fails answers the server error, never the
        // handler's success.
        db.Commit();
        return reply;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "[error] %s %s: %s\n", request.method.c_str(), request.path.c_str(), e.what());
        return ApiReply::Fail(Code::ServerError, "server error");
    }
}

}  // namespace devserver

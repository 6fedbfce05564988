// The game server's and the login gateway's paths as one table: each entry names a method, a
// path (module/action, as the client appends it to its base address), who may call it and its
// handler. Every answer is the envelope {code, message, data}; adding a path is one entry in
// Routes.cpp and one handler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/Store.h"

namespace devserver {

// Result codes of the envelope. 1 is success; 400, 701, 702, 704 and 705 mean what the client
// expects of them; the others are this server's failures, all handled by the client as
// "failure with a message".
namespace Code {
constexpr int Success = 1;
constexpr int BadBody = 400;  ///< an enciphered body that does not decipher to JSON
constexpr int Refused = 403;  ///< credentials that do not pair, a binding that is taken
constexpr int UnknownPath = 404;
constexpr int WrongMethod = 405;
constexpr int RequestIdReused = 409;  ///< a request id already answered another request
constexpr int ReplyGone = 410;        ///< a request id already applied whose reply is no longer kept
constexpr int BodyTooLarge = 413;
constexpr int MalformedBody = 422;
constexpr int ServerError = 500;
constexpr int TokenExpired = 704;  ///< missing, unknown or expired token: the client logs in again
}  // namespace Code

struct ApiRequest {
    std::string method;           ///< "GET", "POST", ...
    std::string path;             ///< "player/playerLogin"
    nlohmann::ordered_json data;  ///< the query pairs of a GET (as text), the JSON object of a POST
    std::string authorization;    ///< the Authorization header, "Game-" + token
    std::string body = {};        ///< the request body as it came
    std::vector<std::pair<std::string, std::string>> headers = {};  ///< every header but Authorization
};

struct ApiReply {
    int code = Code::Success;
    std::string message;
    nlohmann::ordered_json data;
    // Only test scripts change these: the HTTP status, a body sent instead of the envelope, and
    // a wait before answering.
    int httpStatus = 200;
    std::optional<std::string> rawBody = std::nullopt;
    int delayMs = 0;

    static ApiReply Fail(int code, std::string message) { return {code, std::move(message), nullptr}; }
    nlohmann::ordered_json Envelope() const;
};

class TestScript;

struct ServerSettings {
    std::string selfAddress;                   ///< "http://127.0.0.1:PORT", filled once the port is bound
    std::int64_t accessTtl = 2 * 3600;         ///< seconds an access token lives
    std::int64_t refreshTtl = 30 * 24 * 3600;  ///< seconds a refresh token lives
    TestScript* testScript = nullptr;          ///< set only with --test-routes: the "test/" paths and scripts
    std::vector<std::string> cheatAllow;  ///< ids of accounts whose debug grants are taken (--cheat-allow)
    std::filesystem::path dataDir;        ///< the --data folder, for data files tests may write
};

struct ApiContext {
    const ApiRequest& request;
    Store::Session& db;
    const ServerSettings& settings;
    std::int64_t now;     ///< Unix seconds
    std::string account;  ///< the caller's player id on token paths; empty on gateway paths
};

// Whether the caller's account is on the debug allow-list (--cheat-allow), by any of its ids.
bool CheatAllowed(ApiContext& ctx);

using ApiHandler = ApiReply (*)(ApiContext&);

enum class Access {
    Gateway,  ///< no token: registration, login, app configuration
    Token,    ///< a valid access token; the handler works on its account only
};

struct Route {
    const char* method;
    const char* path;
    Access access;
    ApiHandler handler;
};

// The table (Routes.cpp).
const std::vector<Route>& ApiRoutes();
// The paths that only a server started with --test-routes answers (Routes.cpp).
const std::vector<Route>& TestRoutes();

// A token POST that carries this header is applied once per (account, id): its reply is kept
// in the change's own transaction and a repeat is answered with it, without the handler.
constexpr const char* kRequestIdHeader = "X-Request-Id";
// Replies are kept by age alone: 60 days, twice the client's 30 days of blind resends, so a
// resend the client may still make is always answered from the store. An applied id (its digest
// and time, no reply) is kept 400 days; a repeat of it once its reply is gone answers ReplyGone
// and changes nothing.
constexpr std::int64_t kRequestIdKeptSeconds = 60 * 24 * 3600;
constexpr std::int64_t kAppliedIdKeptSeconds = 400 * 24 * 3600;
Store::Session::Memory RequestMemory(std::int64_t now);

// The deepest nesting of arrays and objects a body may hold (the body itself is depth 1). A deeper
// one is refused with 422 before any route runs, so every later walk over request data (the
// request id's digest, a kept list's text) recurses at most this far.
constexpr std::size_t kMaxJsonDepth = 512;

// Whether no array or object of `value` lies deeper than `maxDepth`, counted without recursion.
bool WithinDepth(const nlohmann::ordered_json& value, std::size_t maxDepth = kMaxJsonDepth);

// POST "request/status" {requestId}: the reply kept under the caller's id, {kept: true, code,
// message, data, now}; {kept: false, applied: true, now} for an applied change whose reply is
// gone; {kept: false, applied: false, now} for an id never seen (or forgotten past the applied
// ids' days). `now` is the server's clock. A read: it keeps no reply of its own.
ApiReply ReplyStatus(ApiContext& ctx);

class Router {
public:
    using Clock = std::function<std::int64_t()>;  ///< Unix seconds
    Router(Store& store, ServerSettings& settings, Clock clock);

    // Never throws: every outcome is an envelope. With a test script, a scripted answer of the
    // path comes first.
    ApiReply Dispatch(const ApiRequest& request) const;
    // 404 for a path no route has, 405 for a known path asked with another method; none when a
    // route serves the request. Checked before its body is read.
    std::optional<ApiReply> Refusal(const ApiRequest& request) const;

    // The account of "Game-<token>", when that token is a valid access token.
    static std::optional<std::string> AccountOf(Store::Session& db, const std::string& authorization,
                                                std::int64_t now);

private:
    // failCommit: the store's commit of this request fails (a test script's "failCommit").
    ApiReply Answer(const ApiRequest& request, bool failCommit) const;
    const Route* Find(const ApiRequest& request, bool& pathKnown) const;

    Store& store_;
    ServerSettings& settings_;
    Clock clock_;
};

}  // namespace devserver

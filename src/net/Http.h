// The game-server client's transport and its static state: the server addresses, the token
// pair and the off switch. Http::Post and Http::Get are tasks (routines) that a caller starts on
// a scene object: each builds the request (address, headers, body), sends it with a wall-clock
// time-out and hands the outcome to its callback as an envelope. A task whose scene object is
// destroyed or deactivated first ends without calling back. The request policy (loading
// panel, toasts, retries, re-login) is MonoExtension's; callers go through it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"
#include "net/SPlatform.h"

// A reply as the transport read it, before its data part is typed (ResponseBody<T>).
struct HttpEnvelope {
    int code = 0;
    std::string message;
    std::shared_ptr<const nlohmann::ordered_json> data;  ///< the reply's "data"; null when it had none

    // An envelope of the client's own: never any data.
    static HttpEnvelope Local(int code, std::string message) { return {code, std::move(message), nullptr}; }
};

class Http {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using Data = std::shared_ptr<const nlohmann::ordered_json>;  ///< a JSON object; null: none
    using Response = std::function<void(const HttpEnvelope&)>;

    static constexpr double kTimeOut = 15;                          ///< seconds of wall time per request
    static constexpr const char* kNetFailMessage = "网络请求失败";  ///< message of an unreadable reply

    // Gateway addresses until the remote publish configuration names the real ones.
    static constexpr const char* kReleaseGateway = "https://gateway.tindels.invalid/api/";
    static constexpr const char* kTestGateway = "https://gateway-test.tindels.invalid/api/";
    static constexpr const char* kLocalIP = "192.168.31.100";

    static inline std::string ReleaseServer = kReleaseGateway;  ///< base address of the gateway paths
    static inline std::string DefaultReleaseServer = kReleaseGateway;
    static inline std::string TestServer = kTestGateway;
    // The program's --gateway: replaces the configuration's "ReleaseServer" as the configuration
    // is applied; empty: the configuration's serves.
    static inline std::string ReleaseServerOverride;
    static inline std::string DefaultTestServer = kTestGateway;
    // A development server on the LAN: a base address holding it gets no "api/" suffix.
    static inline std::string LocalIP = kLocalIP;
    // Base address of every game request: set by the register and login replies, and given
    // its "api/" suffix by the first request after that.
    static inline std::string AccountServer;
    static inline SPlatform Platform = SPlatform::None;
    static inline std::string token;         ///< access token, sent as "Authorization: Game-<token>"
    static inline std::string refreshToken;  ///< only the login sends it
    // The player id the login issued the token to; empty: not known (a token set from outside).
    // A call made under one account's token is never sent under another's.
    static inline std::string tokenAccount;

    // The remote publish configuration's server table: "ReleaseServer", "TestServer",
    // "DefaultReleaseServer", "DefaultTestServer"; empty values are skipped, other keys logged.
    static void SetRemoteServerDict(const std::map<std::string, std::string>& serverDict);
    // While set, nothing is sent and nobody is answered (the maintenance stop).
    static void SetIsNotNet(bool value);
    static bool IsNotNet() { return isNotNet; }
    static std::string getDnsServer() { return ReleaseServer; }
    // The request and reply logs are written only while this is on (remote debugLogLevel 1).
    static bool openLog();
    // Platform; while it is None, first takes the settings asset's EditorPlatForm.
    static SPlatform getPlatForm();

    // A fresh header set: deviceId, appVersion, GMT, language, user-agent, platform, and
    // Authorization once there is a token.
    static Headers GetCommonHeader();
    // The device zone's base offset in whole hours, daylight saving ignored, minutes dropped
    // towards zero: "GMT+8", "GMT0", "GMT-3".
    static std::string getGMTTime();
    // The label of the player record (the zone of the first start) when there is one, else
    // getGMTTime.
    static std::string GetRealGMTTime();
    // The request address of a path or full address (Algorithm in the .cpp).
    static std::string CleanUrl(const std::string& url);
    // POST of data's JSON text (enciphered when the settings asset says so); a non-empty
    // requestId goes as the "X-Request-Id" header.
    static engine::Routine Post(std::string url, Data data, Response response, std::string requestId = {});
    // GET with data as the query, keys and values percent-encoded.
    static engine::Routine Get(std::string url, Data data, Response response);

    // Reads a reply text as an envelope; false, with why, when the text is empty or no JSON object.
    static bool ReadEnvelope(std::string_view text, HttpEnvelope& out, std::string& error);

    static void ResetForTests();

private:
    static inline bool isNotNet = false;
};

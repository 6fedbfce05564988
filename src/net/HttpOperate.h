// The mail service's client, a server of its own beside the game server: its own base address,
// the envelope {code, msg, res}, "appid" and "user_id" in every request, the player's language as
// "Accept-Language" and the player's login token as a bearer token. No retries, no loading
// panel, no toasts, no re-login: a transport failure reaches the callback as
// (404, "网络请求失败"), a service error as the service's own code. Include it from .cpp files:
// the typed calls read the data part with the JSON templates.
//
//   HttpOperate::Get<std::vector<HttpBodyData::NoticeInfoBody>>(this, "game/email/user/get", {},
//       [](const ResponseBody_2<std::vector<HttpBodyData::NoticeInfoBody>>& r) { if (r.code == 0) ... });
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/LogMgr.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/MonoBehaviour.h"
#include "net/Http.h"
#include "net/ResponseBody_2.h"

class HttpOperate {
public:
    template <class T>
    using Callback = std::function<void(const ResponseBody_2<T>&)>;
    using Data = nlohmann::ordered_json;  ///< the caller's pairs: a JSON object, or null for none

    static constexpr double kTimeOut = 15;  ///< seconds of wall time per request
    static constexpr int kNetFailCode = 404;
    static constexpr const char* kNetFailMessage = "网络请求失败";

    // Names of the build's settings (AppSecrets).
    static constexpr const char* kDevUrlSetting = "HttpOperateDevUrl";  ///< base address until the remote one
    static constexpr const char* kAppIdSetting = "HttpOperateAppId";
    static constexpr const char* kSignKeySetting = "HttpOperateSignPublicKey";  ///< PEM, for GetSign only

    // The remote publish configuration's "HttpOperateUrl"; while empty, the development address.
    static inline std::string operateUrl;

    // GET base address + path + "?appid=..&user_id=.." + the caller's pairs (percent-encoded), run
    // as a task on host. A caller key "appid" or "user_id" ends the task before sending, unanswered.
    template <class T>
    static engine::Coroutine Get(engine::MonoBehaviour* host, std::string path, Data data,
                                 Callback<T> callback) {
        return Start(host,
                     Send(false, std::move(path), std::move(data), Typed<T>(std::move(callback), false)));
    }
    // POST of the same pairs as a JSON object. A reply whose data part does not fit T, or a
    // callback that throws, gets a second envelope (the reply's code, "") with res at its default.
    template <class T>
    static engine::Coroutine Post(engine::MonoBehaviour* host, std::string path, Data data,
                                  Callback<T> callback) {
        return Start(host, Send(true, std::move(path), std::move(data), Typed<T>(std::move(callback), true)));
    }

    // The reply as the service sent it: code and "msg" of its envelope, its "res" as data.
    using RawCallback = std::function<void(const HttpEnvelope&)>;
    // A POST that changes the service's state, under one request id ("X-Request-Id") that every
    // resend repeats, so that the service applies it once.
    static engine::Coroutine PostChange(engine::MonoBehaviour* host, std::string path, Data data,
                                        std::string requestId, RawCallback callback) {
        return Start(host,
                     Send(true, std::move(path), std::move(data), std::move(callback), std::move(requestId)));
    }

    static nlohmann::ordered_json GetUrlBody();  ///< {"appid", "user_id": the player id}
    static std::string UrlNorm(const std::string& path);
    static std::string GetLanguage();  ///< the "Accept-Language" value of the current game language
    static std::int64_t GetTime();     ///< milliseconds from 1970-01-01 00:00 to NetTime::Now
    // A request signature: "n" + n random letters and digits + the upper-case SHA-256 of the
    // values in key order, RSA-OAEP enciphered, Base64, then UrlEncode. Empty when the key does not read.
    static std::string GetSign(const Data& data);
    // Each byte as "%" and its lower-case hexadecimal digits, without a leading zero.
    static std::string UrlEncode(std::string_view text);

    static void ResetForTests() { operateUrl.clear(); }

private:
    static engine::Coroutine Start(engine::MonoBehaviour* host, engine::Routine routine);
    static engine::Routine Send(bool post, std::string path, Data data, RawCallback callback,
                                std::string requestId = {});

    template <class T>
    static RawCallback Typed(Callback<T> callback, bool post) {
        if (!callback) return nullptr;
        return [callback = std::move(callback), post](const HttpEnvelope& e) {
            ResponseBody_2<T> body(e.code, e.message);
            if (e.data) {
                if (engine::JsonResult r = engine::json::Read(*e.data, body.res, "res"); !r) {
                    Fennick::LogMgr::LogWaring("HttpOperate: the res part does not read: " + r.error);
                    callback(ResponseBody_2<T>(e.code, ""));
                    return;
                }
            }
            if (!post) {
                callback(body);
                return;
            }
            try {
                callback(body);
            } catch (const std::exception& ex) {
                Fennick::LogMgr::LogError(std::string("HttpOperate: the callback failed: ") + ex.what());
                callback(ResponseBody_2<T>(e.code, ""));
            }
        };
    }
};

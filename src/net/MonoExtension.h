// The request policy of every game-server call: MonoExtension::Post and ::Get run the
// transport task (Http) on a scene object and, on its reply, show the loading panel and failure
// toasts, log in again on 704 and resend, open the warning screen on 702, resend a 400 of a call
// that asks for retries after 1 s of real time until the path has failed 4 times, then ask the
// player (UI_Retry), and finally hand the envelope to the callback. Include it from .cpp files:
// the typed calls read the data part with the JSON templates. Every POST carries a request id
// (RequestId) that stays the same on every resend of the call, so the server applies it once.
//
//   MonoExtension::Post<RegisterUser>(this, url, {{"playerId", id}},
//       [](const ResponseBody<RegisterUser>& r) { if (r.IsSuccess()) ... });
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/LogMgr.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/MonoBehaviour.h"
#include "net/Http.h"
#include "net/ResponseBody.h"

class MonoExtension {
public:
    using RawCallback = std::function<void(const HttpEnvelope&)>;
    template <class T>
    using Callback = std::function<void(const ResponseBody<T>&)>;

    static constexpr int kMaxFailures = 4;          ///< failures of a path before the retry dialog
    static constexpr float kRetryDelaySeconds = 1;  ///< of real time
    static constexpr float kTipSeconds = 2.5f;

    // `data` is a JSON object (null: none); `res` may be empty. `requestId` names the change
    // (a caller that resends a change of an earlier run passes the id it kept); empty: a fresh
    // one, made once for this call.
    template <class T>
    static void Post(engine::MonoBehaviour* obj, const std::string& url, nlohmann::ordered_json data,
                     Callback<T> res, bool showTips = true, bool showLoading = false, bool retry = false,
                     std::string requestId = {}) {
        PostRaw(obj, url, std::move(data), Typed<T>(std::move(res)), showTips, showLoading, retry,
                std::move(requestId));
    }
    // The first two flags stand in the opposite order to Post's.
    template <class T>
    static void Get(engine::MonoBehaviour* obj, const std::string& url, nlohmann::ordered_json data,
                    Callback<T> res, bool showLoading = false, bool showTips = true, bool retry = false) {
        GetRaw(obj, url, std::move(data), Typed<T>(std::move(res)), showLoading, showTips, retry);
    }

    static void PostRaw(engine::MonoBehaviour* obj, const std::string& url, nlohmann::ordered_json data,
                        RawCallback res, bool showTips, bool showLoading, bool retry,
                        std::string requestId = {});
    static void GetRaw(engine::MonoBehaviour* obj, const std::string& url, nlohmann::ordered_json data,
                       RawCallback res, bool showLoading, bool showTips, bool retry);

    // The typed envelope of a read one; a data part of the wrong shape stays at T's default.
    template <class T>
    static ResponseBody<T> ToResponseBody(const HttpEnvelope& e) {
        ResponseBody<T> body(e.code, e.message);
        if (e.data) {
            if (engine::JsonResult r = engine::json::Read(*e.data, body.data, "data"); !r)
                Fennick::LogMgr::LogWaring("ResponseBody: the data part does not read: " + r.error);
        }
        return body;
    }

    // Failures of the calls of a url (as the callers pass it) so far; only the retry dialog's
    // retry resets it.
    static int RetryCount(const std::string& url);
    static void ResetForTests();

private:
    struct Call;

    template <class T>
    static RawCallback Typed(Callback<T> res) {
        if (!res) return nullptr;
        return [res = std::move(res)](const HttpEnvelope& e) { res(ToResponseBody<T>(e)); };
    }

    static void Begin(const std::shared_ptr<Call>& call);
    static void OnReply(const std::shared_ptr<Call>& call, const HttpEnvelope& e);
    static void Deliver(const Call& call, const HttpEnvelope& e);

    static inline std::map<std::string, int> retryRequests;
};

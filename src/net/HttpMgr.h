// The framework's plain HTTP requester for the side services and the content server (not the
// game server): raw text out, raw text back, no envelope, no authorization of its own, no
// retries. Failures share the text channel as markers: "400" for a transport failure (time-out
// included), "1" when the callback threw on the real reply. The cache-busting GET answers none
// on failure. Every request times out after kTimeOut seconds of wall time, so a hung side
// service still calls back. Tasks run on the main thread and complete in later frames.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/base/DateTime.h"
#include "engine/core/Routine.h"
#include "net/HttpParam.h"

namespace engine {
class WebRequest;
}

namespace Fennick {

class HttpMgr : public Singleton<HttpMgr> {
public:
    using Callback = std::function<void(const std::optional<std::string>&)>;

    static constexpr double kTimeOut = 15;              ///< seconds of wall time per request
    static constexpr const char* kNetError = "400";     ///< a transport failure
    static constexpr const char* kCallbackError = "1";  ///< the callback threw on the reply

    // POST of param.data as it is, "Content-Type: application/json;charset=utf-8" and then
    // param.requestHeader; the callback gets the reply text or a marker. Post starts the task on
    // the shared task runner; PostEnumerator is the task itself, for callers' own tasks.
    engine::Coroutine Post(std::string url, HttpParam param, Callback callBack);
    engine::Routine PostEnumerator(std::string url, HttpParam param, Callback callBack);
    // GET of url + param.data, with the same headers.
    engine::Coroutine Get(std::string url, HttpParam param, Callback callBack);
    engine::Routine GetEnumerator(std::string url, HttpParam param, Callback callBack);
    // GET of url + "?version=" + a number that changes with the server clock's minute (even when
    // url already has a query); none on failure.
    engine::Coroutine GetJsonNotCache(std::string url, Callback callBack);
    engine::Routine GetJsonNotCacheEnumerator(std::string url, Callback callBack);

    // False for none, "", "400" and "1".
    static bool IsSuccess(const std::optional<std::string>& text);
    // A connection error (time-out included) or a protocol error; a data-processing error is not.
    static bool IsError(const engine::WebRequest& request);
    // The cache-busting number of a moment: equal within one minute of the clock.
    static int CacheBustVersion(const engine::DateTime& now);
};

}  // namespace Fennick

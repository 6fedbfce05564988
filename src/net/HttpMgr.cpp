#include "net/HttpMgr.h"

#include <exception>
#include <memory>
#include <random>
#include <utility>

#include "core/CustomFennickUtil.h"
#include "core/LogMgr.h"
#include "core/TaskCoroutineManager.h"
#include "engine/base/Utf16.h"
#include "engine/net/WebRequest.h"
#include "net/Http.h"
#include "net/NetTime.h"

namespace Fennick {
namespace {

constexpr const char* kJsonContentType = "application/json;charset=utf-8";
constexpr size_t kLoggedContentLimit = 5000;  ///< longer replies are logged by their length

void SetHeaders(engine::WebRequest& req, const HttpParam& param) {
    req.SetRequestHeader("Content-Type", kJsonContentType);
    if (param.requestHeader)
        for (const auto& [name, value] : *param.requestHeader) req.SetRequestHeader(name, value);
}

// Hands the reply to the callback; a callback that throws hears "1" once more.
void Deliver(const HttpMgr::Callback& callBack, const std::string& text) {
    if (!callBack) return;
    try {
        callBack(text);
    } catch (const std::exception& e) {
        LogMgr::LogError(std::string("Post parse or CB error: ") + e.what());
        callBack(std::string(HttpMgr::kCallbackError));
    }
}

engine::Routine WaitFor(engine::WebRequest& req) {
    engine::WebRequest* pending = &req;
    co_yield engine::WaitUntil([pending] { return pending->isDone(); });
}

}  // namespace

engine::Coroutine HttpMgr::Post(std::string url, HttpParam param, Callback callBack) {
    return TaskCoroutineManager::CustomStartCoroutine(
        PostEnumerator(std::move(url), std::move(param), std::move(callBack)));
}

engine::Routine HttpMgr::PostEnumerator(std::string url, HttpParam param, Callback callBack) {
    CustomFennickUtil::GenerateCurlCommand("post", url, param.data,
                                           param.requestHeader.value_or(HttpParam::Headers{}));
    auto req = engine::WebRequest::Post(url, param.data);
    SetHeaders(*req, param);
    req->timeout(kTimeOut);
    req->SendWebRequest();
    co_yield WaitFor(*req);

    if (!IsError(*req)) {
        const std::string text = req->text();
        LogMgr::LogNormal("Post start Parse");
        LogMgr::LogRequest("     start Parse 11111 " + text);
        LogMgr::LogRequest("Post resultstr " + text);
        req.reset();
        Deliver(callBack, text);
    } else {
        LogMgr::LogRequestError("url: " + url + "\nPost error:" + req->error());
        req.reset();
        if (callBack) callBack(std::string(kNetError));
    }
}

engine::Coroutine HttpMgr::Get(std::string url, HttpParam param, Callback callBack) {
    return TaskCoroutineManager::CustomStartCoroutine(
        GetEnumerator(std::move(url), std::move(param), std::move(callBack)));
}

engine::Routine HttpMgr::GetEnumerator(std::string url, HttpParam param, Callback callBack) {
    LogMgr::LogRequest("GET url: " + url + " data:" + param.data);
    auto req = engine::WebRequest::Get(url + param.data);
    SetHeaders(*req, param);
    req->timeout(kTimeOut);
    req->SendWebRequest();
    co_yield WaitFor(*req);

    if (IsError(*req)) {
        LogMgr::LogRequestError("Get url: " + url + " error:" + req->error());
        req.reset();
        if (callBack) callBack(std::string(kNetError));
    } else {
        const std::string text = req->text();
        LogMgr::LogNormal("Get start Parse");
        LogMgr::LogRequest("Get resultstr " + text);
        req.reset();
        Deliver(callBack, text);
    }
}

engine::Coroutine HttpMgr::GetJsonNotCache(std::string url, Callback callBack) {
    return TaskCoroutineManager::CustomStartCoroutine(
        GetJsonNotCacheEnumerator(std::move(url), std::move(callBack)));
}

engine::Routine HttpMgr::GetJsonNotCacheEnumerator(std::string url, Callback callBack) {
    const std::string requested = url + "?version=" + std::to_string(CacheBustVersion(NetTime::Now()));
    auto req = engine::WebRequest::Get(requested);
    req->timeout(kTimeOut);
    req->SendWebRequest();
    co_yield WaitFor(*req);

    const std::string& text = req->text();
    size_t length = engine::utf16::Length(text);
    // The reply itself (the whole publish configuration, say) only with the request logs on.
    const bool whole = Http::openLog() && length <= kLoggedContentLimit;
    LogMgr::LogRequest("GetJsonNotCache url: " + requested +
                       " content: " + (whole ? text : std::to_string(length)));
    std::optional<std::string> reply;
    if (!IsError(*req))
        reply = text;
    else
        LogMgr::LogRequestError("GetJsonNotCache：url" + requested + req->error());
    req.reset();
    if (callBack) callBack(reply);
}

bool HttpMgr::IsSuccess(const std::optional<std::string>& text) {
    return text && !text->empty() && *text != kNetError && *text != kCallbackError;
}

bool HttpMgr::IsError(const engine::WebRequest& request) {
    using Result = engine::WebRequest::Result;
    Result r = request.result();
    return r == Result::ConnectionError || r == Result::ProtocolError || r == Result::Timeout;
}

int HttpMgr::CacheBustVersion(const engine::DateTime& now) {
    // "{month}{day}{hour}{minute}" read as one number seeds the generator; its first draw is the version.
    const std::string seed = std::to_string(now.Month()) + std::to_string(now.Day()) +
                             std::to_string(now.Hour()) + std::to_string(now.Minute());
    std::mt19937 generator(static_cast<std::mt19937::result_type>(std::stoul(seed)));
    return static_cast<int>(generator() >> 1);
}

}  // namespace Fennick

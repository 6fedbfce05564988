// One asynchronous HTTP request (GET or POST with a raw body) on the current Runtime's client.
// The reply arrives on the main thread at the start of a later frame, through the completion
// callback. Whoever holds the request owns it: destroying it, calling Abort() or destroying the
// Runtime cancels it, and a cancelled request never calls back.
//
//   auto req = engine::WebRequest::Post(url, body);
//   req->SetRequestHeader("Content-Type", "application/json;charset=utf-8");
//   req->timeout(15);
//   req->SendWebRequest([](engine::WebRequest& r) { if (r.result() == Result::Success) ... });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpClient;
struct HttpTransfer;

class WebRequest {
public:
    enum class Result {
        InProgress,           ///< not sent yet, or waiting for the reply
        Success,              ///< a reply with a status below 400 (and JSON, when expected)
        ConnectionError,      ///< no complete reply: no connection, TLS or certificate failure, reset
        ProtocolError,        ///< an HTTP error status (the reply text is kept), or a malformed reply
        Timeout,              ///< the wall-clock time-out passed
        Cancelled,            ///< Abort(), or the Runtime went away; never reported by a callback
        DataProcessingError,  ///< the reply was expected to be JSON and is not (an empty one included)
    };
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using Callback = std::function<void(WebRequest&)>;

    WebRequest(std::string method, std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::unique_ptr<WebRequest> Get(std::string url);
    static std::unique_ptr<WebRequest> Post(std::string url, std::string body);

    // Headers go out in the order set; setting a name again replaces its value. A name or value
    // holding CR, LF or NUL (or a name that is not an HTTP token) is refused with a log line.
    void SetRequestHeader(std::string_view name, std::string_view value);
    const Headers& requestHeaders() const { return headers_; }

    double timeout() const { return timeout_; }
    void timeout(double seconds) { timeout_ = seconds; }  ///< wall-clock seconds; 0 = no time-out
    int redirectLimit() const { return redirectLimit_; }
    void redirectLimit(int n) { redirectLimit_ = n; }  ///< 0 (the default): redirects are not followed
    bool expectJson() const { return expectJson_; }
    void expectJson(bool on) { expectJson_ = on; }  ///< a reply that is not JSON fails as DataProcessingError

    // Starts the request; the callback (may be empty) runs once, when it completes. A request is
    // sent once; later calls are refused with a log line. Needs a current Runtime.
    void SendWebRequest(Callback onComplete = {});
    // Cancels a request in flight: result Cancelled, and the callback is never called.
    void Abort();

    const std::string& method() const { return method_; }
    const std::string& url() const { return url_; }
    const std::string& body() const { return body_; }

    bool isDone() const { return result_ != Result::InProgress; }
    Result result() const { return result_; }
    long responseCode() const { return responseCode_; }  ///< 0 until a status line arrived
    const std::string& error() const { return error_; }  ///< empty on success
    const std::string& text() const { return reply_; }   ///< the reply bytes as text
    std::span<const std::uint8_t> data() const {
        return {reinterpret_cast<const std::uint8_t*>(reply_.data()), reply_.size()};
    }
    std::uint64_t downloadedBytes() const { return reply_.size(); }
    // 0..1 from the announced length; 0 while unknown, 1 once done.
    float downloadProgress() const;

    // Every request of the current Runtime gets at most this time-out (0 = no limit), so tests can
    // shorten the game's own time-outs.
    static void SetTimeoutLimit(double seconds);
    // Requests of the current Runtime that are in flight.
    static size_t InFlight();
    // Percent-encoding of everything but the unreserved characters (letters, digits, "-._~").
    static std::string EscapeURL(std::string_view text);

private:
    friend class HttpClient;

    std::string method_, url_, body_;
    Headers headers_;
    double timeout_ = 0;
    int redirectLimit_ = 0;
    bool expectJson_ = false;
    bool sent_ = false;

    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string reply_;
    std::int64_t expectedLength_ = -1;

    Callback onComplete_;
    HttpClient* client_ = nullptr;      ///< set while in flight or waiting for delivery
    HttpTransfer* transfer_ = nullptr;  ///< owned by the client while in flight
};

}  // namespace engine

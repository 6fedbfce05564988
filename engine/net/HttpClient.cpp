/*
 * Runs HTTP requests over one curl multi handle without blocking the frame. Start turns a request
 * into a curl transfer, or queues its refusal; the frame-start hook calls Poll, which drives curl,
 * settles and releases what completed, then runs the callbacks. Wait drives the same transfers but
 * leaves settling and callbacks to Poll. A request and its transfer point at each other until
 * Release cuts the link, so a request must not go away in flight without Cancel.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/net/LogScrubber.h"
#include "engine/net/WebRequest.h"

namespace engine {

// The curl side of one request in flight.
struct HttpTransfer {
    WebRequest* request = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // curl writes here for as long as the handle lives, so the transfer must not move; the map
    // holds it by pointer.
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

CURLM* Multi(void* m) {
    return static_cast<CURLM*>(m);
}

// `connected`: a server was reached, so a reply it gave that curl cannot use is its fault.
WebRequest::Result Classify(CURLcode code, bool connected) {
    // Codes not listed count as connection errors, which covers failed lookups, refused
    // connections and TLS failures.
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:  // also an HTTP/0.9-style reply
            return connected ? WebRequest::Result::ProtocolError : WebRequest::Result::ConnectionError;
        case CURLE_OPERATION_TIMEDOUT:
            return WebRequest::Result::Timeout;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_BAD_CONTENT_ENCODING:
            return WebRequest::Result::ProtocolError;
        default:
            return WebRequest::Result::ConnectionError;
    }
}

// True when `url` starts with "http://" or "https://" and a host. curl would read anything else
// ("rank/…") as a host name to look up, which blocks the lookup's time for nothing.
bool NamesServer(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.size() <= scheme.size() || !curl_strnequal(url.data(), scheme.data(), scheme.size()))
            continue;
        const char host = url[scheme.size()];
        return host != '/' && host != '?' && host != '#';
    }
    return false;
}

}  // namespace

HttpClient::HttpClient() {
    static std::once_flag once;
    // curl's global setup belongs to the process, so it runs once however many clients are made.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    while (!transfers_.empty()) {
        // Cancel erases the entry from the map, so the loop takes the first one anew each time.
        // The result is set without running the callback.
        WebRequest& r = *transfers_.begin()->second->request;
        Cancel(r);
        r.result_ = WebRequest::Result::Cancelled;
        r.error_ = "cancelled";
    }
    curl_multi_cleanup(Multi(multi_));
}

HttpClient& HttpClient::Current() {
    Runtime& runtime = Runtime::Current();
    HttpClient& client = runtime.Module<HttpClient>();
    // Hooks are installed on first use only; a second Attach would poll twice a frame.
    if (!client.attached_) client.Attach(runtime);
    return client;
}

HttpClient* HttpClient::FindCurrent() {
    return Runtime::HasCurrent() ? Runtime::Current().FindModule<HttpClient>() : nullptr;
}

void HttpClient::Attach(Runtime& runtime) {
    attached_ = true;
    // The Runtime destroys its modules before its hooks, and runs no frame while doing so.
    runtime.AddFrameStartHook([this] { Poll(); });
    runtime.SetBusyWaiter([this](double maxSeconds) { return Wait(maxSeconds); });
}

size_t HttpClient::OnBytes(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<HttpTransfer*>(user);
    WebRequest& r = *transfer->request;
    // The length is read with the first bytes, when the headers are in; curl reports -1 if the
    // server gave none.
    if (r.reply_.empty()) {
        curl_off_t length = -1;
        if (curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
            r.expectedLength_ = length;
    }
    r.reply_.append(data, size * count);
    // Any other count would make curl abort the transfer with a write error.
    return size * count;
}

void HttpClient::Start(WebRequest& r) {
    r.client_ = this;
    if (!NamesServer(r.url_)) {
        Debug::LogWarning("WebRequest: refused '" + LogScrubber::Scrub(r.url_) +
                          "': it names no http:// or https:// server");
        r.result_ = WebRequest::Result::ConnectionError;
        r.error_ = "no server address";
        deliveries_.push_back(&r);  // fails through its callback at the next poll, as any failure
        return;
    }
    auto transfer = std::make_unique<HttpTransfer>();
    transfer->request = &r;
    CURL* easy = transfer->easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, r.url_.c_str());
    // Keeps curl from using signals for its timeouts, which is unfit for a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, kMaxConnectionAgeSeconds);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // With a limit of 0 a redirect is not followed: the 3xx reply itself is the answer, and Finish
    // does not count it as an error. Past a positive limit curl fails, which becomes a protocol
    // error.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, r.redirectLimit_ > 0 ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(r.redirectLimit_, 0)));
    double timeout = r.timeout_;
    // The client's limit caps longer timeouts and stands in for a missing one: with a limit of 10,
    // a request of 30 or 0 gets 10 and one of 5 keeps 5.
    if (timeoutLimit > 0 && (timeout <= 0 || timeout > timeoutLimit)) timeout = timeoutLimit;
    // curl takes 0 as no timeout, so a tiny value that rounds to 0 ms is raised to 1.
    if (timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeout * 1000)));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());

    bool hasBody = r.method_ != "GET";
    if (r.method_ == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
    } else if (hasBody) {
        // This changes only the method word; the body still goes out through the POST fields
        // below.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method_.c_str());
    }
    if (hasBody) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body_.size()));
        // curl does not copy the body, so body_ must stay alive and unchanged until the transfer
        // is released. The explicit size lets it contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body_.data());
    }

    bool hasType = false;
    for (const auto& [name, value] : r.headers_) {
        // "Name;" is curl's way of sending a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
        hasType = hasType || curl_strequal(name.c_str(), "Content-Type");
    }
    // No "Expect: 100-continue" round trip, and no form type on a raw body.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    if (hasBody && !hasType) transfer->headers = curl_slist_append(transfer->headers, "Content-Type:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    r.transfer_ = transfer.get();
    curl_multi_add_handle(Multi(multi_), easy);
    // Moving the owning pointer leaves the transfer at its address, so the pointers given to curl
    // and the request stay good.
    transfers_.emplace(easy, std::move(transfer));
}

void HttpClient::Release(HttpTransfer& transfer) {
    // Copied because the last line needs the key while it destroys the transfer. The handle leaves
    // the multi handle before its cleanup, and the header list is freed after the handle that used
    // it.
    void* easy = transfer.easy;
    curl_multi_remove_handle(Multi(multi_), transfer.easy);
    curl_easy_cleanup(transfer.easy);
    curl_slist_free_all(transfer.headers);
    transfer.request->transfer_ = nullptr;
    // A completion left behind could be matched to a later transfer whose handle got the same
    // address.
    std::erase_if(finished_, [easy](const auto& f) { return f.first == easy; });
    transfers_.erase(easy);  // destroys `transfer`
}

void HttpClient::Cancel(WebRequest& r) {
    if (r.transfer_) Release(*r.transfer_);
    // The slot is emptied, not erased, because Poll may be walking this list by index when a
    // callback cancels.
    std::replace(deliveries_.begin(), deliveries_.end(), &r, static_cast<WebRequest*>(nullptr));
    r.client_ = nullptr;
}

void HttpClient::Perform() {
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
}

void HttpClient::Collect() {
    int left = 0;
    // Each message is read from curl once, so its handle and code are copied to finished_, where
    // they wait for Poll even if Wait collected them.
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left))
        if (msg->msg == CURLMSG_DONE)
            finished_.emplace_back(msg->easy_handle, static_cast<int>(msg->data.result));
}

void HttpClient::Finish(HttpTransfer& transfer, int curlCode) {
    WebRequest& r = *transfer.request;
    auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    // Stays 0 when no response arrived.
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    r.responseCode_ = status;
    if (code != CURLE_OK) {
        char* ip = nullptr;
        curl_easy_getinfo(transfer.easy, CURLINFO_PRIMARY_IP, &ip);
        // A known peer address is the sign that a server was reached.
        r.result_ = Classify(code, ip && *ip);
        r.error_ = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    } else if (status >= 400) {
        // Status comes before the JSON check, so a 404 with a valid JSON body is still a protocol
        // error.
        r.result_ = WebRequest::Result::ProtocolError;
        r.error_ = "HTTP " + std::to_string(status);
    } else if (r.expectJson_ && !nlohmann::json::accept(r.reply_)) {
        r.result_ = WebRequest::Result::DataProcessingError;
        r.error_ = r.reply_.empty() ? "empty reply" : "reply is not JSON";
    } else {
        r.result_ = WebRequest::Result::Success;
    }
}

void HttpClient::Poll() {
    if (transfers_.empty() && deliveries_.empty()) return;
    Perform();
    Collect();
    // First settle every completed transfer, then run callbacks: a callback may start, cancel
    // or destroy other requests, including ones delivered in this same pass.
    auto finished = std::move(finished_);
    // Puts the moved-from list into a known empty state before it is filled again.
    finished_.clear();
    for (auto [easy, code] : finished) {
        auto it = transfers_.find(easy);
        if (it == transfers_.end()) continue;
        HttpTransfer& transfer = *it->second;
        WebRequest* r = transfer.request;
        Finish(transfer, code);
        Release(transfer);
        deliveries_.push_back(r);
    }
    // The size is read anew each round: a callback may start a request that is refused, which
    // appends here, may move the storage, and is delivered in this same pass.
    for (size_t i = 0; i < deliveries_.size(); ++i) {
        WebRequest* r = deliveries_[i];
        if (!r) continue;
        deliveries_[i] = nullptr;
        r->client_ = nullptr;
        // Moved to a local so that the function outlives the request if it destroys it while
        // running.
        auto callback = std::move(r->onComplete_);
        r->onComplete_ = nullptr;
        if (!callback) continue;
        // The callback may destroy the request: nothing touches it afterwards.
        try {
            callback(*r);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
    deliveries_.clear();
}

bool HttpClient::Wait(double maxSeconds) {
    if (transfers_.empty()) return false;
    Perform();
    Collect();
    // Something is already complete, so sleeping would only delay its delivery.
    if (!finished_.empty()) return true;
    // Clamped before the conversion so that the milliseconds fit an int: 0.25 gives 250, and
    // anything over an hour gives 3600000. The poll ends earlier when a socket becomes active.
    int ms = static_cast<int>(std::clamp(maxSeconds, 0.0, 3600.0) * 1000);
    curl_multi_poll(Multi(multi_), nullptr, 0, ms, nullptr);
    Perform();
    Collect();
    return !transfers_.empty();
}

}  // namespace engine

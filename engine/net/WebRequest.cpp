/*
 * Holds the state of one HTTP exchange and hands it to the current Runtime's HttpClient, which as
 * a friend works on the private fields directly. Headers and options are set first, then the
 * request is sent once and read after it completes. Destruction and Abort() both go back through
 * client_, which is null when there is nothing to cancel.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LogScrubber.h"

namespace engine {
namespace {

// RFC 9110 token characters: what a header name may hold.
bool IsTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)) {}

WebRequest::~WebRequest() {
    // The client keeps raw pointers to its requests, so it has to forget this one before the
    // members are gone.
    if (client_) client_->Cancel(*this);
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_unique<WebRequest>("GET", std::move(url));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body) {
    auto r = std::make_unique<WebRequest>("POST", std::move(url));
    r->body_ = std::move(body);
    return r;
}

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    // A line break in a name or value would let text from a reply (a token) forge headers.
    bool nameOk = !name.empty() && std::all_of(name.begin(), name.end(), IsTokenChar);
    // The explicit length 3 keeps the NUL in the search set; a plain literal would end at it.
    bool valueOk = value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
    if (!nameOk || !valueOk) {
        Debug::LogError("WebRequest: refused a malformed header on " + LogScrubber::Scrub(url_));
        return;
    }
    for (auto& [n, v] : headers_)
        if (n == name) {
            v = value;
            return;
        }
    headers_.emplace_back(name, value);
}

void WebRequest::SendWebRequest(Callback onComplete) {
    if (sent_) {
        Debug::LogError("WebRequest: sent twice: " + LogScrubber::Scrub(url_));
        return;
    }
    sent_ = true;
    onComplete_ = std::move(onComplete);
    HttpClient::Current().Start(*this);
}

void WebRequest::Abort() {
    if (client_) client_->Cancel(*this);
    onComplete_ = nullptr;
    // Also set on a request that was never sent, so a later SendWebRequest is refused. A result
    // already reached, such as Success, stays as it is.
    sent_ = true;
    if (result_ == Result::InProgress) {
        result_ = Result::Cancelled;
        error_ = "cancelled";
    }
}

float WebRequest::downloadProgress() const {
    if (isDone()) return 1.0f;
    // Covers the unknown length (-1) and keeps a zero length out of the division below.
    if (expectedLength_ <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(static_cast<double>(reply_.size()) / expectedLength_));
}

void WebRequest::SetTimeoutLimit(double seconds) {
    HttpClient::Current().timeoutLimit = seconds;
}

size_t WebRequest::InFlight() {
    HttpClient* client = HttpClient::FindCurrent();
    // FindCurrent lets a mere count query run without creating a client.
    return client ? client->InFlight() : 0;
}

std::string WebRequest::EscapeURL(std::string_view text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, because a negative char would give a negative index into kDigits. The byte
        // 0xC3 becomes "%C3", a space "%20".
        auto c = static_cast<unsigned char>(ch);
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '.' || c == '_' || c == '~';
        if (keep) {
            out += ch;
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 15];
        }
    }
    return out;
}

}  // namespace engine

// The HTTP client of one Runtime (a Runtime module): a libcurl multi handle polled from the
// frame-start hook, so completions are delivered on the main thread inside the frame, and a
// busy waiter that lets a fast-mode frame wait on the wall clock for replies in flight.
// Used through WebRequest; nothing else needs this header.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Runtime;
class WebRequest;
struct HttpTransfer;

class HttpClient {
public:
    HttpClient();
    ~HttpClient();  ///< cancels every request still known, without callbacks
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of the current Runtime, hooked into its loop on first use.
    static HttpClient& Current();
    static HttpClient* FindCurrent();  ///< null when no client was made for the current Runtime

    void Start(WebRequest& request);
    // Forgets a request in flight or waiting for delivery; its callback is never called.
    void Cancel(WebRequest& request);

    // Frame-start hook: advances the transfers and delivers the completed ones.
    void Poll();
    // Busy waiter: waits up to maxSeconds of wall time for network activity; true while a
    // request is in flight.
    bool Wait(double maxSeconds);

    size_t InFlight() const { return transfers_.size(); }
    double timeoutLimit = 0;  ///< wall-clock seconds; 0 = none

    // A kept-alive connection idle longer than this is not reused but closed: below the
    // devserver's idle window (10 s), so a request is not sent on a connection the server is
    // closing.
    static constexpr long kMaxConnectionAgeSeconds = 5;

private:
    static size_t OnBytes(char* data, size_t size, size_t count, void* user);
    void Attach(Runtime& runtime);
    void Perform();
    void Collect();
    void Finish(HttpTransfer& transfer, int curlCode);
    void Release(HttpTransfer& transfer);

    void* multi_ = nullptr;
    bool attached_ = false;
    std::unordered_map<void*, std::unique_ptr<HttpTransfer>> transfers_;  ///< by curl easy handle
    std::vector<std::pair<void*, int>> finished_;  ///< read from curl, not yet finished
    std::vector<WebRequest*> deliveries_;          ///< finished, callback pending
};

}  // namespace engine

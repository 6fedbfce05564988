// A loopback HTTP/1.1 server on threads of its own whose every reply comes from a script, for
// the replies that no well-behaved server gives: stalls, broken connections, garbage.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

class ScriptedServer {
public:
    struct Request {
        std::string method, target, body;
        std::vector<std::pair<std::string, std::string>> headers;  ///< as received, in order
        std::string Header(std::string_view name) const;           ///< "" when absent
        bool Has(std::string_view name) const;
    };
    // Writes the raw reply through `send` (any number of calls, so a script can pause between
    // parts); the connection closes when the script returns.
    using Send = std::function<bool(std::string_view bytes)>;
    using Script = std::function<void(const Request&, const Send&, ScriptedServer&)>;

    explicit ScriptedServer(Script script);
    ~ScriptedServer();

    int port() const { return port_; }
    std::string url(std::string_view path = "/") const;
    std::vector<Request> requests() const;

    // Sleeps up to `seconds`, or less when the server is being stopped.
    void Pause(double seconds);

    static std::string Reply(int status, std::string_view body, std::string_view contentType = "text/plain",
                             std::string_view extraHeaders = "");

private:
    void Accept();
    void Serve(int fd);

    Script script_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::vector<std::thread> workers_;
    std::vector<Request> requests_;
};

// A loopback HTTP server of a test's own that keeps every request exactly as it arrived (request
// line, headers in order, body) and answers each with one fixed JSON body. For what the
// devserver does not show: the raw query text and the order of headers.
#pragma once

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mailtest {

class RecordingServer {
public:
    explicit RecordingServer(std::string reply) : reply_(std::move(reply)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_, 8) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~RecordingServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (listen_ >= 0) ::close(listen_);
    }
    RecordingServer(const RecordingServer&) = delete;
    RecordingServer& operator=(const RecordingServer&) = delete;

    int port() const { return port_; }  ///< 0 when it could not listen
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::vector<std::string> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int conn = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (conn < 0) continue;
            std::string request = Read(conn);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                requests_.push_back(request);
            }
            std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                 std::to_string(reply_.size()) + "\r\nConnection: close\r\n\r\n" + reply_;
            ssize_t sent = ::send(conn, answer.data(), answer.size(), MSG_NOSIGNAL);
            (void)sent;
            ::close(conn);
        }
    }
    // Up to the end of the headers, then the body by its Content-Length.
    static std::string Read(int conn) {
        std::string text;
        char buf[4096];
        size_t bodyAt = std::string::npos, length = 0;
        while (bodyAt == std::string::npos || text.size() < bodyAt + length) {
            pollfd p{conn, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) break;
            ssize_t n = ::recv(conn, buf, sizeof buf, 0);
            if (n <= 0) break;
            text.append(buf, static_cast<size_t>(n));
            if (bodyAt == std::string::npos && (bodyAt = text.find("\r\n\r\n")) != std::string::npos) {
                bodyAt += 4;
                size_t at = text.find("Content-Length: ");
                if (at != std::string::npos && at < bodyAt)
                    length = std::strtoul(text.c_str() + at + 16, nullptr, 10);
            }
        }
        return text;
    }

    std::string reply_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
};

}  // namespace mailtest

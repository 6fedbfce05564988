// A client that speaks raw bytes to a server on loopback, to send what a well-behaved client
// never would: slowly, in pieces, without framing. Header-only, for the benchmarks too.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "DevServerFixture.h"

namespace testsupport {

class RawConnection {
public:
    explicit RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~RawConnection() {
        if (fd_ >= 0) ::close(fd_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return fd_ >= 0; }
    bool Send(std::string_view bytes) const {
        return fd_ >= 0 &&
               ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Whether the server has closed it, without waiting.
    bool ClosedByServer() const {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0) return false;
        char byte;
        return ::recv(fd_, &byte, 1, MSG_DONTWAIT) <= 0;
    }
    // What arrives until the server closes, `until` holds for it, or the fixture's deadline
    // (stretched by the load) passes; `closed` tells whether the server closed.
    std::string Read(const std::function<bool(const std::string&)>& until, bool& closed) const {
        std::string text;
        closed = false;
        testsupport::WallDeadline deadline(30);
        while (!until(text) && !deadline.Passed()) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) {
                closed = true;
                break;
            }
            text.append(buffer, static_cast<size_t>(n));
        }
        return text;
    }
    // One whole reply (head and its Content-Length body).
    std::string ReadReply(bool& closed) const {
        return Read(
            [](const std::string& t) {
                const size_t head = t.find("\r\n\r\n");
                const size_t length = t.find("Content-Length: ");
                return head != std::string::npos && length != std::string::npos &&
                       t.size() >= head + 4 + std::stoul(t.substr(length + 16));
            },
            closed);
    }

private:
    int fd_;
};

}  // namespace testsupport

/*
 * Accepts loopback connections on one thread and serves each on a worker thread of its own. A
 * worker reads one request, records it under the mutex, then hands it to the script, which writes
 * the raw reply bytes; the connection closes afterwards, so there is no keep-alive. Blocking waits
 * are cut into short slices that look at stopping_, which lets the destructor join the threads
 * without waiting for clients. Scripts may run at the same time on several workers, so whatever
 * they share needs its own synchronisation.
 */
#include "ScriptedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <strings.h>
#include <chrono>
#include <cstdlib>

namespace {

// The sizes are compared first: a string_view need not end in a zero byte, and without that test a
// name could match a longer one that begins with it.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

// The first match wins when a name was sent twice. An absent header and one with an empty value
// both give "", so use Has to tell them apart.
std::string ScriptedServer::Request::Header(std::string_view name) const {
    for (const auto& [n, v] : headers)
        if (SameName(n, name)) return v;
    return {};
}

bool ScriptedServer::Request::Has(std::string_view name) const {
    for (const auto& h : headers)
        if (SameName(h.first, name)) return true;
    return false;
}

// Port 0 lets the kernel choose a free port, and getsockname then reads it back into addr.
// Listening starts before the thread does, so a client may connect as soon as the constructor
// returns.
ScriptedServer::ScriptedServer(Script script) : script_(std::move(script)) {
    listen_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (bind(listen_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(listen_, 64) != 0 ||
        getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        std::abort();
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

// The acceptor is joined first so that no worker can be added after the swap. The workers are
// joined without the lock, since one that is still recording its request needs mutex_ and would
// otherwise deadlock with this thread.
ScriptedServer::~ScriptedServer() {
    stopping_ = true;
    acceptor_.join();
    close(listen_);
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& w : workers) w.join();
}

std::string ScriptedServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

// Returns a copy, ordered by when each request had been read completely, which may differ from the
// order of connecting.
std::vector<ScriptedServer::Request> ScriptedServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void ScriptedServer::Pause(double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!stopping_ && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

// Content-Length is taken from the body. Each line in extraHeaders must bring its own \r\n,
// because the blank line that ends the head follows directly.
std::string ScriptedServer::Reply(int status, std::string_view body, std::string_view contentType,
                                  std::string_view extraHeaders) {
    std::string out = "HTTP/1.1 " + std::to_string(status) +
                      " Scripted\r\nContent-Type: " + std::string(contentType) +
                      "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n";
    out += extraHeaders;
    out += "\r\n";
    out += body;
    return out;
}

void ScriptedServer::Accept() {
    while (!stopping_) {
        pollfd p{listen_, POLLIN, 0};
        // Waits at most 20 ms at a time, so a stop is noticed even when nobody connects.
        if (poll(&p, 1, 20) <= 0) continue;
        int fd = accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, fd] { Serve(fd); });
    }
}

void ScriptedServer::Serve(int fd) {
    std::string in;
    char buf[65536];
    // Returns true once at least one more byte has been appended, and false when the peer closed,
    // an error occurred or the server is stopping.
    auto readMore = [&] {
        while (!stopping_) {
            pollfd p{fd, POLLIN, 0};
            int ready = poll(&p, 1, 20);
            if (ready == 0) continue;
            if (ready < 0) return false;
            ssize_t n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return false;
            in.append(buf, static_cast<size_t>(n));
            return true;
        }
        return false;
    };
    size_t headEnd;
    while ((headEnd = in.find("\r\n\r\n")) == std::string::npos)
        if (!readMore()) {
            close(fd);
            return;
        }
    Request req;
    // A view into the buffer, valid only until the next readMore, whose append may move the
    // storage. Request therefore gets copies, and the body is read after the headers are parsed.
    std::string_view head(in.data(), headEnd);
    size_t lineEnd = head.find("\r\n");
    std::string_view first = head.substr(0, lineEnd);
    // For "GET /path?a=1 HTTP/1.1" the spaces are at 3 and 13, so the target is the 9 characters
    // from 4 on.
    size_t sp1 = first.find(' '), sp2 = first.rfind(' ');
    req.method = first.substr(0, sp1);
    req.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
    size_t length = 0;
    // Here at points to the \r\n before a header line, hence the steps of 2.
    for (size_t at = lineEnd; at != std::string_view::npos && at < head.size();) {
        size_t next = head.find("\r\n", at + 2);
        std::string_view line =
            head.substr(at + 2, (next == std::string_view::npos ? head.size() : next) - at - 2);
        size_t colon = line.find(':');
        if (colon != std::string_view::npos) {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            req.headers.emplace_back(line.substr(0, colon), value);
            if (SameName(line.substr(0, colon), "Content-Length"))
                length = std::strtoul(std::string(value).c_str(), nullptr, 10);
        }
        at = next;
    }
    // If the client closes early, the body is whatever arrived.
    while (in.size() < headEnd + 4 + length)
        if (!readMore()) break;
    req.body = in.substr(headEnd + 4, length);
    {
        // Recorded before the script runs, so a test that has received a reply will find its
        // request in requests().
        std::lock_guard lock(mutex_);
        requests_.push_back(req);
    }
    // send may take part of the bytes, so the loop goes on with the rest. MSG_NOSIGNAL turns a
    // closed peer into a false result instead of a SIGPIPE.
    Send send = [fd](std::string_view bytes) {
        while (!bytes.empty()) {
            ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<size_t>(n));
        }
        return true;
    };
    script_(req, send, *this);
    close(fd);
}

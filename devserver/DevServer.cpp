#include "devserver/DevServer.h"

#include <fstream>

#include <httplib.h>

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "devserver/ActivityApi.h"
#include "devserver/BundleHost.h"

namespace devserver {
namespace {

constexpr std::string_view kApi = "/api/";
// The mail service has a host of its own in production; here its paths sit under /mail/ too.
constexpr std::string_view kMail = "/mail/";
// So do the maker's side services, under /side/.
constexpr std::string_view kSide = "/side/";
// And the payment store's backend, under /store/.
constexpr std::string_view kStore = "/store/";
constexpr std::string_view kCdn = "/cdn/";
// Past this, cpp-httplib itself refuses a body and drops the connection; up to it an oversized
// body is read and thrown away, so the client still gets its envelope.
constexpr std::size_t kHardBodyLimit = 64 * 1024 * 1024;
// Workers serve requests that have arrived whole, so they wait only on the store and on the test
// scripts' stalls; the benchmark keeps a hundred requests in flight.
constexpr std::size_t kThreads = 128;

// The windows of a connection (the README's "Connections"). A request must arrive whole within
// kRequestWindow: for a connection's first request counted from its accept, so a client that
// connects and is then starved for CPU still has that long to send; for a later one from its
// first byte. A kept-alive connection waits kIdleWindow for its next request. Past either it is
// closed, with no reply.
using SteadyClock = std::chrono::steady_clock;
constexpr auto kRequestWindow = std::chrono::seconds(10);
constexpr auto kIdleWindow = std::chrono::seconds(10);
// A reply's writes; generous, for a bundle read by a client starved for CPU.
constexpr auto kReplyWindow = std::chrono::seconds(60);
// A worker that has answered waits this long for the connection's next request before it
// hands the connection back to the gate.
constexpr int kLingerMs = 2;
// The gate keeps this much of a request; a larger body is read on by its worker, under the same
// deadline.
constexpr std::size_t kGatheredLimit = 1024 * 1024;

std::int64_t SystemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool TakesBody(std::string_view method) {
    return method == "POST" || method == "PUT" || method == "PATCH";
}

// One connection between requests: the bytes received and not yet served, its deadline, and
// how far the gate has read the framing of the request they start with.
struct Connection {
    int fd = -1;
    std::string bytes;
    SteadyClock::time_point deadline;
    bool first = true;        ///< its first request: the deadline counts from the accept
    bool started = false;     ///< a byte of the next request has come
    bool closeAfter = false;  ///< its request is refused: answered, then closed
    // The framing, kept between reads so that no byte is scanned twice.
    std::size_t scanned = 0;    ///< bytes searched for the head's end
    std::size_t bodyStart = 0;  ///< 0 until the head is whole
    std::size_t length = 0;     ///< the body's, unless chunked
    bool chunked = false;
    std::size_t chunkAt = 0;  ///< where the next chunk's size line starts

    void NextRequest() {
        first = false;
        started = !bytes.empty();
        closeAfter = chunked = false;
        scanned = bodyStart = length = chunkAt = 0;
    }
};

void Close(int fd) {
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

// A head, or a chunk's size line, that has not ended within this many bytes is dropped.
constexpr std::size_t kHeadLimit = 64 * 1024;

// How far the request at the start of `c.bytes` has come. Whole also when it is malformed:
// cpp-httplib reads it and refuses it.
enum class Arrival { Partial, Whole, Dropped };

// Reads the head once it has ended: the body's framing, and the refusal of one that nothing
// frames.
void ReadHead(Connection& c) {
    const std::string_view head(c.bytes.data(), c.bodyStart);
    const std::string_view method = head.substr(0, head.find(' '));
    bool framed = false;
    std::size_t expectAt = 0, expectEnd = 0;
    for (std::size_t at = head.find('\n') + 1; at < head.size();) {
        std::size_t end = head.find('\n', at);
        if (end == std::string_view::npos) end = head.size();
        const std::string_view line = head.substr(at, end - at);
        if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            const std::string_view name = Trim(line.substr(0, colon)), value = Trim(line.substr(colon + 1));
            if (SameText(name, "Content-Length")) {
                // A length that is no number is cpp-httplib's to refuse; no body is waited for.
                framed = true;
                std::from_chars(value.data(), value.data() + value.size(), c.length);
            } else if (SameText(name, "Transfer-Encoding")) {
                c.chunked = SameText(value, "chunked");
                framed = framed || c.chunked;
            } else if (SameText(name, "Expect") && SameText(value, "100-continue")) {
                expectAt = at;
                expectEnd = end + 1;
            }
        }
        at = end + 1;
    }
    // Nothing would end such a body but the connection: it is refused at once.
    c.closeAfter = TakesBody(method) && !framed;
    if (expectEnd > 0) {
        // A client that waits for this before its body gets it here; the header goes, so the
        // worker does not answer it again.
        constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        if (c.bytes.size() == c.bodyStart && !c.closeAfter)
            ::send(c.fd, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        c.bytes.erase(expectAt, expectEnd - expectAt);
        c.bodyStart -= expectEnd - expectAt;
    }
    c.chunkAt = c.bodyStart;
}

Arrival Judge(Connection& c) {
    const std::string& b = c.bytes;
    if (c.bodyStart == 0) {
        const std::size_t from = c.scanned < 3 ? 0 : c.scanned - 3;
        const std::size_t crlf = b.find("\r\n\r\n", from), lf = b.find("\n\n", from);
        c.scanned = b.size();
        if (crlf == std::string::npos && lf == std::string::npos)
            return b.size() > kHeadLimit ? Arrival::Dropped : Arrival::Partial;
        c.bodyStart = std::min(crlf == std::string::npos ? b.size() : crlf + 4,
                               lf == std::string::npos ? b.size() : lf + 2);
        ReadHead(c);
    }
    if (c.closeAfter || b.size() > c.bodyStart + kGatheredLimit) return Arrival::Whole;
    if (!c.chunked) return b.size() - c.bodyStart >= c.length ? Arrival::Whole : Arrival::Partial;
    for (;;) {
        std::size_t at = c.chunkAt;
        const std::size_t eol = b.find("\r\n", at);
        if (eol == std::string::npos) return b.size() - at > kHeadLimit ? Arrival::Dropped : Arrival::Partial;
        std::size_t size = 0;
        if (std::from_chars(b.data() + at, b.data() + eol, size, 16).ec != std::errc()) return Arrival::Whole;
        at = eol + 2;
        if (size == 0) {
            // Trailer lines, up to an empty one.
            for (;;) {
                const std::size_t end = b.find("\r\n", at);
                if (end == std::string::npos)
                    return b.size() - at > kHeadLimit ? Arrival::Dropped : Arrival::Partial;
                if (end == at) return Arrival::Whole;
                at = end + 2;
            }
        }
        if (size > kGatheredLimit) return Arrival::Whole;
        if (b.size() < at + size + 2) return Arrival::Partial;
        c.chunkAt = at + size + 2;
    }
}

// What a worker reads a request from and writes its reply to: the gathered bytes first, then
// the socket, each wait bounded by the request's deadline (reads) or the reply's (writes).
class GatheredStream final : public httplib::Stream {
public:
    explicit GatheredStream(Connection& c) : c_(c), replyDeadline_(SteadyClock::now() + kReplyWindow) {}
    ~GatheredStream() override { c_.bytes.erase(0, taken_); }  // what is left is the next request's

    bool is_readable() const override { return taken_ < c_.bytes.size() || Wait(POLLIN, c_.deadline); }
    bool is_writable() const override { return Wait(POLLOUT, replyDeadline_); }
    ssize_t read(char* ptr, size_t size) override {
        if (taken_ == c_.bytes.size()) {
            c_.bytes.clear();
            taken_ = 0;
            char buffer[16 * 1024];
            ssize_t n = 0;
            while (n <= 0) {
                if (!Wait(POLLIN, c_.deadline)) return -1;
                n = ::recv(c_.fd, buffer, sizeof buffer, MSG_DONTWAIT);
                if (n == 0) return 0;
                if (n < 0 && errno != EAGAIN && errno != EINTR) return -1;
            }
            c_.bytes.append(buffer, static_cast<size_t>(n));
        }
        const size_t n = std::min(size, c_.bytes.size() - taken_);
        std::memcpy(ptr, c_.bytes.data() + taken_, n);
        taken_ += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        const ssize_t n = ::send(c_.fd, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        return n < 0 && errno == EAGAIN ? 0 : n;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        Address(::getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        Address(::getsockname, ip, port);
    }
    socket_t socket() const override { return c_.fd; }

private:
    bool Wait(short events, SteadyClock::time_point deadline) const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
            if (left.count() <= 0) return false;
            pollfd p{c_.fd, events, 0};
            const int n = ::poll(&p, 1, static_cast<int>(left.count()));
            if (n > 0) return (p.revents & (events | POLLHUP)) != 0;
            if (n < 0 && errno != EINTR) return false;
        }
    }
    void Address(int (*query)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        char host[NI_MAXHOST], service[NI_MAXSERV];
        if (query(c_.fd, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            ::getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host, sizeof host, service,
                          sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
            ip = host;
            port = std::atoi(service);
        }
    }

    Connection& c_;
    size_t taken_ = 0;
    SteadyClock::time_point replyDeadline_;
};

// cpp-httplib's task queue, turned into the door of every connection. Its accept loop hands each
// connection here; one poller thread gathers each request until it has arrived whole, and only
// then does a worker serve it. So a client that sends slowly holds no worker, only its socket,
// and is closed at its deadline.
class ConnectionGate final : public httplib::TaskQueue {
public:
    using Serve = std::function<bool(Connection&)>;  ///< true: the connection stays open

    explicit ConnectionGate(Serve serve) : serve_(std::move(serve)), workers_(kThreads) {
        if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
        poller_ = std::thread([this] { Poll(); });
    }
    ~ConnectionGate() override {
        for (int fd : wake_)
            if (fd >= 0) ::close(fd);
    }

    // The accept loop's job runs at once, on its own thread: it only admits the connection.
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        Wake();
        poller_.join();
        workers_.shutdown();
    }

    void Admit(int fd) {
        auto c = std::make_shared<Connection>();
        c->fd = fd;
        c->deadline = SteadyClock::now() + kRequestWindow;
        Hand(std::move(c));
    }

private:
    // A connection into the poller's set (from the accept loop, or back from a worker).
    void Hand(std::shared_ptr<Connection> c) {
        {
            std::lock_guard lock(mutex_);
            if (!stopping_) {
                incoming_.push_back(std::move(c));
                c = nullptr;
            }
        }
        if (c)
            Close(c->fd);
        else
            Wake();
    }
    void Wake() {
        const char byte = 0;
        if (::write(wake_[1], &byte, 1) < 0) return;  // a full pipe wakes the poller as well
    }
    // A connection whose request has come as far as `arrival` says: served, closed, or kept on
    // `waiting` for more.
    void Route(std::shared_ptr<Connection>& c, Arrival arrival,
               std::vector<std::shared_ptr<Connection>>& waiting) {
        if (arrival == Arrival::Whole)
            Dispatch(std::move(c));
        else if (arrival == Arrival::Dropped)
            Close(c->fd);
        else
            waiting.push_back(std::move(c));
    }
    void Dispatch(std::shared_ptr<Connection> c) {
        workers_.enqueue([this, c] {
            for (;;) {
                if (!serve_(*c) || c->closeAfter) {
                    Close(c->fd);
                    return;
                }
                c->NextRequest();
                c->deadline = SteadyClock::now() + (c->started ? kRequestWindow : kIdleWindow);
                // A busy client's next request often follows at once: served here, it spares
                // the trip through the poller.
                pollfd p{c->fd, POLLIN, 0};
                if (!c->started && ::poll(&p, 1, kLingerMs) == 1 && !Receive(*c)) {
                    Close(c->fd);
                    return;
                }
                const Arrival arrival = c->started ? Judge(*c) : Arrival::Partial;
                if (arrival == Arrival::Dropped) {
                    Close(c->fd);
                    return;
                }
                if (arrival == Arrival::Partial) break;
            }
            Hand(c);
        });
    }
    // Takes what arrived; false when the connection ended or failed.
    static bool Receive(Connection& c) {
        char buffer[16 * 1024];
        const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0) return errno == EAGAIN || errno == EINTR;
        if (n == 0) return false;
        if (!c.started) {
            c.started = true;
            if (!c.first) c.deadline = SteadyClock::now() + kRequestWindow;
        }
        c.bytes.append(buffer, static_cast<size_t>(n));
        return true;
    }

    void Poll() {
        std::vector<std::shared_ptr<Connection>> waiting;
        std::vector<pollfd> fds;
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (stopping_) break;
                // A worker may hand back the start of the next request, already read.
                for (auto& c : incoming_) Route(c, c->started ? Judge(*c) : Arrival::Partial, waiting);
                incoming_.clear();
            }
            const auto now = SteadyClock::now();
            auto next = now + std::chrono::seconds(1);
            std::erase_if(waiting, [&](const std::shared_ptr<Connection>& c) {
                if (c->deadline > now) {
                    next = std::min(next, c->deadline);
                    return false;
                }
                Close(c->fd);
                return true;
            });
            fds.assign(1, pollfd{wake_[0], POLLIN, 0});
            for (const auto& c : waiting) fds.push_back({c->fd, POLLIN, 0});
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now);
            if (::poll(fds.data(), fds.size(), static_cast<int>(wait.count())) <= 0) continue;
            if (fds[0].revents) {
                char drain[64];
                while (::read(wake_[0], drain, sizeof drain) > 0) {
                }
            }
            std::vector<std::shared_ptr<Connection>> still;
            for (std::size_t i = 0; i < waiting.size(); ++i) {
                auto& c = waiting[i];
                if (!fds[i + 1].revents) {
                    still.push_back(std::move(c));
                    continue;
                }
                Route(c, !Receive(*c) ? Arrival::Dropped : c->started ? Judge(*c) : Arrival::Partial, still);
            }
            waiting = std::move(still);
        }
        for (const auto& c : waiting) Close(c->fd);
        std::lock_guard lock(mutex_);
        for (const auto& c : incoming_) Close(c->fd);
        incoming_.clear();
    }

    Serve serve_;
    std::mutex mutex_;
    std::vector<std::shared_ptr<Connection>> incoming_;
    bool stopping_ = false;
    int wake_[2] = {-1, -1};
    httplib::ThreadPool workers_;
    std::thread poller_;
};

class HttpServer : public httplib::Server {
public:
    // cpp-httplib listens with a backlog of 5: a burst of connections past that waits for the
    // client's SYN retry, a second or more. Listening again on the bound socket raises it.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
    // Every connection goes through the gate, which this server's task queue is.
    void UseGate() {
        new_task_queue = [this] {
            gate_ = new ConnectionGate([this](Connection& c) {
                GatheredStream stream(c);
                bool closed = false;
                return process_request(stream, c.closeAfter, closed, nullptr) && !closed;
            });
            return gate_;
        };
    }

private:
    bool process_and_close_socket(socket_t sock) override {
        gate_->Admit(sock);
        return true;
    }

    ConnectionGate* gate_ = nullptr;  ///< owned by the accept loop while it runs
};

}  // namespace

DevServer::DevServer(Options options) : options_(std::move(options)), cdn_(options_.assetsDir) {
    settings_.accessTtl = options_.accessTtl;
    settings_.cheatAllow = options_.cheatAllow;
    settings_.dataDir = options_.dataDir;
    if (!options_.clock) options_.clock = SystemSeconds;
}

DevServer::~DevServer() = default;

bool DevServer::Bind(std::string& error) {
    store_ = Store::Open(options_.dataDir, error);
    if (!store_) return false;
    if (!BundleHost::PackAll(options_.assetsDir, options_.generatedDir, options_.dataDir, cdn_, error,
                             options_.packCache))
        return false;
    {
        // The body cipher's two secrets, shared with the client through its settings, which lie
        // beside the CDN folder ("assets/Settings" for "assets/cdn").
        const std::filesystem::path beside = options_.assetsDir.lexically_normal().parent_path();
        std::ifstream in(std::filesystem::exists(beside / "Settings" / "AppSecrets.json")
                             ? beside / "Settings" / "AppSecrets.json"
                             : options_.assetsDir / "Settings" / "AppSecrets.json");
        auto secrets = nlohmann::ordered_json::parse(in, nullptr, false);
        if (!secrets.is_discarded() && secrets.is_object() && secrets.value("HttpEncryptAppId", "") != "" &&
            secrets.value("HttpEncryptSign", "") != "")
            bodyCipher_.emplace(secrets.value("HttpEncryptAppId", ""), secrets.value("HttpEncryptSign", ""));
    }
    if (options_.testRoutes) {
        testScript_ = std::make_unique<TestScript>();
        settings_.testScript = testScript_.get();
    }
    Router::Clock clock = options_.clock;
    if (TestScript* script = testScript_.get())
        clock = [base = options_.clock, script] { return base() + script->ClockOffset(); };
    router_ = std::make_unique<Router>(*store_, settings_, std::move(clock));
    try {
        // The activity schedule counts from the server's first start.
        Store::Session session = store_->Begin();
        ActivityApi::ScheduleStart(session, options_.clock());
        session.Commit();
    } catch (const std::exception& e) {
        error = std::string("the store refused the activity schedule's start: ") + e.what();
        return false;
    }

    auto http = std::make_unique<HttpServer>();
    HttpServer& server = *http;
    http_ = std::move(http);
    server.UseGate();
    http_->set_payload_max_length(kHardBodyLimit);
    http_->set_keep_alive_max_count(1000);
    // Headers and body go out in separate writes: without this, Nagle's algorithm and the
    // client's delayed ACK hold every reply back by about 40 ms.
    http_->set_tcp_nodelay(true);
    // Only the reply's Keep-Alive header: the gate keeps the idle window.
    http_->set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(kIdleWindow).count());

    auto api = [this](const httplib::Request& req, httplib::Response& res) {
        AnswerApi(req, res, req.body, false);
    };
    auto apiWithBody = [this](const httplib::Request& req, httplib::Response& res,
                              const httplib::ContentReader& reader) {
        std::string body;
        bool tooLarge = false;
        auto take = [&](const char* data, size_t n) {
            if (!tooLarge && body.size() + n > options_.maxBody) {
                tooLarge = true;
                std::string().swap(body);
            }
            if (!tooLarge) body.append(data, n);
            return true;  // keep reading: the rest of an oversized body is drained, not kept
        };
        bool read = req.is_multipart_form_data()
                        ? reader([](const httplib::MultipartFormData&) { return true; },
                                 [](const char*, size_t) { return true; })
                        : reader(take);
        if (!read || req.is_multipart_form_data()) {
            Reply(res, ApiReply::Fail(Code::MalformedBody, "malformed body"));
            return;
        }
        AnswerApi(req, res, body, tooLarge);
    };
    // A body that neither a length nor chunks frame would end only with the connection.
    http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        if (!TakesBody(req.method) || req.has_header("Content-Length") ||
            SameText(req.get_header_value("Transfer-Encoding"), "chunked"))
            return httplib::Server::HandlerResponse::Unhandled;
        Reply(res, ApiReply::Fail(Code::MalformedBody, "a body needs Content-Length or chunked encoding"));
        return httplib::Server::HandlerResponse::Handled;
    });
    http_->Get(std::string(kCdn) + ".*",
               [this](const httplib::Request& req, httplib::Response& res) { AnswerCdn(req, res); });
    http_->Get(".*", api);
    http_->Delete(".*", api);
    http_->Options(".*", api);
    http_->Post(".*", apiWithBody);
    http_->Put(".*", apiWithBody);
    http_->Patch(".*", apiWithBody);

    // Refusals that cpp-httplib makes on its own (a body past the hard limit, a request it
    // cannot read) become envelopes too, except under "/cdn/".
    http_->set_error_handler(
        httplib::Server::HandlerWithResponse([this](const httplib::Request& req, httplib::Response& res) {
            if (req.path.starts_with(kCdn)) return httplib::Server::HandlerResponse::Unhandled;
            // An error status with a body is a scripted answer of the test paths: it goes out as it is.
            if (testScript_ && !res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
            Reply(res, ApiReply::Fail(res.status == 413 ? Code::BodyTooLarge : Code::MalformedBody,
                                      "bad request"));
            return httplib::Server::HandlerResponse::Handled;
        }));
    http_->set_exception_handler(
        [this](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
            if (req.path.starts_with(kCdn)) {
                res.status = 500;
                res.set_content("server error\n", "text/plain");
                return;
            }
            Reply(res, ApiReply::Fail(Code::ServerError, "server error"));
        });

    port_ = options_.port == 0 ? http_->bind_to_any_port("127.0.0.1")
                               : (http_->bind_to_port("127.0.0.1", options_.port) ? options_.port : -1);
    if (port_ <= 0) {
        error = "cannot bind 127.0.0.1:" + std::to_string(options_.port);
        return false;
    }
    server.WidenBacklog();
    settings_.selfAddress = "http://127.0.0.1:" + std::to_string(port_);
    return true;
}

bool DevServer::Run() {
    return http_ && http_->listen_after_bind();
}

void DevServer::Stop() {
    if (testScript_) testScript_->Stop();  // ends scripted stalls, so the serving threads can finish
    if (http_) http_->stop();
}

void DevServer::Reply(httplib::Response& res, const ApiReply& reply) const {
    // Always HTTP 200: the client turns an HTTP error status into its own 400, so a 704 or 702
    // sent with one would never reach the re-login or the warning screen.
    // (Test scripts alone set another status or a body that is no envelope.)
    res.status = reply.httpStatus;
    res.set_content(reply.rawBody ? *reply.rawBody
                                  : reply.Envelope().dump(-1, ' ', false,
                                                          nlohmann::ordered_json::error_handler_t::replace),
                    "application/json;charset=utf-8");
}

void DevServer::AnswerApi(const httplib::Request& req, httplib::Response& res, const std::string& body,
                          bool tooLarge) {
    ApiReply reply;
    const bool mail = req.path.starts_with(kMail);
    const bool side = req.path.starts_with(kSide);
    const bool store = req.path.starts_with(kStore);
    if (!req.path.starts_with(kApi) && !mail && !side && !store) {
        reply = ApiReply::Fail(Code::UnknownPath, "unknown path");
    } else if (tooLarge) {
        reply = ApiReply::Fail(Code::BodyTooLarge, "body too large");
    } else {
        ApiRequest api{req.method,
                       mail || side || store ? req.path.substr(1) : req.path.substr(kApi.size()),
                       nlohmann::ordered_json::object(),
                       req.get_header_value("Authorization"),
                       body,
                       {}};
        for (const auto& [name, value] : req.headers)
            if (strcasecmp(name.c_str(), "Authorization") != 0) api.headers.emplace_back(name, value);
        bool readable = true, undecipherable = false;
        if (req.method == "GET" || req.method == "HEAD" || req.method == "DELETE" ||
            req.method == "OPTIONS") {
            for (const auto& [key, value] : req.params) api.data[key] = value;
        } else {
            auto parsed = nlohmann::ordered_json::parse(body, nullptr, false);
            if (parsed.is_discarded())
                if (auto plain = Decipher(body, undecipherable)) parsed = std::move(*plain);
            // A side service may take a list (the subscription jobs).
            readable = !parsed.is_discarded() && (parsed.is_object() || (side && parsed.is_array()));
            if (readable) api.data = std::move(parsed);
            // The test paths echo a body that is no JSON (an enciphered one) as it came.
            if (testScript_ && api.path.starts_with("test/")) readable = true;
        }
        // A path or method no route serves is answered as such, whatever its body holds.
        if (readable)
            reply = router_->Dispatch(api);
        else if (std::optional<ApiReply> refused = router_->Refusal(api))
            reply = *refused;
        else
            reply = undecipherable ? ApiReply::Fail(Code::BadBody, "undecipherable body")
                                   : ApiReply::Fail(Code::MalformedBody, "malformed body");
        if (reply.delayMs > 0 && testScript_) testScript_->Stall(reply.delayMs);
    }
    Reply(res, reply);
    // Method, path and code only: no query, body or header reaches the log.
    if (options_.logRequests)
        std::fprintf(stderr, "%s %s -> %d\n", req.method.c_str(), req.path.c_str(), reply.code);
}

std::optional<nlohmann::ordered_json> DevServer::Decipher(const std::string& body,
                                                          bool& undecipherable) const {
    if (!bodyCipher_ || body.empty()) return std::nullopt;
    // None: no Base64 (the cipher itself does not fail on bytes of any length).
    auto plain = bodyCipher_->Decrypt(body);
    if (!plain) return std::nullopt;
    auto parsed = nlohmann::ordered_json::parse(*plain, nullptr, false);
    if (parsed.is_discarded()) {
        undecipherable = true;
        return std::nullopt;
    }
    return parsed;
}

void DevServer::AnswerCdn(const httplib::Request& req, httplib::Response& res) {
    CdnHost::Reply file = cdn_.Get(std::string_view(req.path).substr(kCdn.size()), settings_.selfAddress);
    res.status = file.status;
    res.set_content(file.body, file.contentType);
    if (options_.logRequests && file.status != 200)
        std::fprintf(stderr, "%s %s -> HTTP %d\n", req.method.c_str(), req.path.c_str(), file.status);
}

}  // namespace devserver

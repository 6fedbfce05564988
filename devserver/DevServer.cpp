#include "devserver/DevServer.h"

#include <fstream>

#include <httplib.h>

#include <strings.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>

#include "devserver/ActivityApi.h"
#include "devserver/BundleHost.h"
#include "engine/net/Crypto.h"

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
// Enough threads for a hundred kept-alive connections without queueing (the benchmark's load).
constexpr std::size_t kThreads = 128;

std::int64_t SystemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// cpp-httplib listens with a backlog of 5: a burst of connections past that waits for the
// client's SYN retry, a second or more. Listening again on the bound socket raises it.
class HttpServer : public httplib::Server {
public:
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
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
    if (!BundleHost::PackAll(options_.assetsDir, options_.generatedDir, options_.dataDir, cdn_, error))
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
    http_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http_->set_payload_max_length(kHardBodyLimit);
    http_->set_keep_alive_max_count(1000);
    // Headers and body go out in separate writes: without this, Nagle's algorithm and the
    // client's delayed ACK hold every reply back by about 40 ms.
    http_->set_tcp_nodelay(true);
    // Stopping waits for idle kept-alive connections: keep that wait short.
    http_->set_keep_alive_timeout(1);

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
    if (!bodyCipher_ || body.empty() || !engine::Crypto::Base64Decode(body)) return std::nullopt;
    auto plain = bodyCipher_->Decrypt(body);
    auto parsed = plain ? nlohmann::ordered_json::parse(*plain, nullptr, false) : nlohmann::ordered_json();
    if (!plain || parsed.is_discarded()) {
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

// The local game server, login gateway and asset host in one process, on 127.0.0.1 only:
// "/api/" + module/action speaks the envelope of the game server (HTTP 200, failures included),
// "/cdn/" hosts the files of the assets folder. Each request is gathered whole, under a deadline,
// before one of cpp-httplib's workers serves it; the store has one lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/CdnHost.h"
#include "devserver/Router.h"
#include "devserver/Store.h"
#include "devserver/TestScript.h"
#include "engine/net/BodyCipher.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

class DevServer {
public:
    struct Options {
        int port = 0;  ///< 0: any free port
        std::filesystem::path dataDir;
        std::filesystem::path assetsDir;
        std::filesystem::path generatedDir;     ///< the build's generated pictures, packed with the bundles
        std::filesystem::path packCache;        ///< packed trees kept across starts; none when empty
        std::int64_t accessTtl = 2 * 3600;      ///< seconds an access token lives
        std::size_t maxBody = 8 * 1024 * 1024;  ///< a larger request body gets a failure envelope
        bool logRequests = true;                ///< one stderr line per API request: method, path, code
        bool testRoutes = false;                ///< answer the "test/" paths and their scripts (tests only)
        std::vector<std::string> cheatAllow;    ///< ids of accounts whose debug grants are taken
        Router::Clock clock;                    ///< Unix seconds; the system clock when empty
    };

    explicit DevServer(Options options);
    ~DevServer();

    // Opens the store and binds 127.0.0.1; false with `error` set when either fails.
    bool Bind(std::string& error);
    int Port() const { return port_; }
    const std::string& Address() const { return settings_.selfAddress; }  ///< "http://127.0.0.1:PORT"
    // Serves until Stop() (callable from any thread).
    bool Run();
    void Stop();

private:
    void AnswerApi(const httplib::Request& req, httplib::Response& res, const std::string& body,
                   bool tooLarge);
    void AnswerCdn(const httplib::Request& req, httplib::Response& res);
    void Reply(httplib::Response& res, const ApiReply& reply) const;
    // A POST body that is no JSON, read through the client's body cipher: the JSON it hides, or
    // none when it is no Base64 (left malformed) and the fault when it hides no JSON.
    std::optional<nlohmann::ordered_json> Decipher(const std::string& body, bool& undecipherable) const;

    Options options_;
    ServerSettings settings_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Router> router_;
    std::unique_ptr<TestScript> testScript_;
    CdnHost cdn_;
    std::optional<engine::BodyCipher> bodyCipher_;  ///< from the assets' shared secrets, when present
    std::unique_ptr<httplib::Server> http_;
    int port_ = 0;
};

}  // namespace devserver

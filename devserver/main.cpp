// tindels-devserver --port N --data DIR --assets DIR [--generated DIR] [--pack-cache DIR]
//                   [--token-ttl SECONDS] [--quiet] [--test-routes] [--cheat-allow ID]...
// Prints "listening on 127.0.0.1:PORT" once it serves; stops on SIGINT or SIGTERM.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "devserver/DevServer.h"
#include "engine/core/Runtime.h"

namespace {

// To stdout and 0 when asked for (--help), else to stderr and 2.
int Usage(bool asked = false) {
    std::fprintf(
        asked ? stdout : stderr,
        "usage: tindels-devserver --port N --data DIR --assets DIR [--generated DIR] [--pack-cache DIR]\n"
        "                         [--token-ttl SECONDS] [--quiet] [--test-routes] [--cheat-allow ID]...\n"
        "  --port 0 picks a free port; the server binds 127.0.0.1 only.\n");
    return asked ? 0 : 2;
}

bool ParseInt(std::string_view text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    std::string s(text);
    out = std::strtoll(s.c_str(), &end, 10);
    return end && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    devserver::DevServer::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        bool hasValue = i + 1 < argc;
        long long n = 0;
        if (a == "--port" && hasValue && ParseInt(argv[i + 1], n) && n >= 0 && n <= 65535) {
            options.port = static_cast<int>(n);
            ++i;
        } else if (a == "--data" && hasValue) {
            options.dataDir = argv[++i];
        } else if (a == "--assets" && hasValue) {
            options.assetsDir = argv[++i];
        } else if (a == "--generated" && hasValue) {
            options.generatedDir = argv[++i];
        } else if (a == "--pack-cache" && hasValue) {
            options.packCache = argv[++i];
        } else if (a == "--token-ttl" && hasValue && ParseInt(argv[i + 1], n) && n > 0) {
            options.accessTtl = n;
            ++i;
        } else if (a == "--quiet") {
            options.logRequests = false;
        } else if (a == "--test-routes") {
            options.testRoutes = true;
        } else if (a == "--cheat-allow" && hasValue) {
            options.cheatAllow.emplace_back(argv[++i]);
        } else if (a == "--help" || a == "-h") {
            return Usage(true);
        } else {
            return Usage();
        }
    }
    if (options.dataDir.empty() || options.assetsDir.empty()) return Usage();
    std::error_code ec;
    if (!std::filesystem::is_directory(options.assetsDir, ec)) {
        std::fprintf(stderr, "tindels-devserver: --assets %s is no folder\n", options.assetsDir.c_str());
        return 2;
    }
    // Serving the game's own tree: its bundles hold the pictures the build generated for it.
    if (options.generatedDir.empty() &&
        std::filesystem::equivalent(std::filesystem::weakly_canonical(options.assetsDir, ec).parent_path(),
                                    engine::DefaultAssetsRoot(), ec))
        options.generatedDir = engine::DefaultGeneratedRoot();

    // Signals go to one waiting thread that stops the server; the serving threads never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    devserver::DevServer server(options);
    std::string error;
    if (!server.Bind(error)) {
        std::fprintf(stderr, "tindels-devserver: %s\n", error.c_str());
        return 1;
    }
    std::thread stopper([&] {
        int sig = 0;
        sigwait(&stopSignals, &sig);
        server.Stop();
    });
    std::printf("listening on 127.0.0.1:%d\n", server.Port());
    std::fflush(stdout);
    std::fprintf(stderr, "tindels-devserver: data %s, assets %s\n", options.dataDir.c_str(),
                 options.assetsDir.c_str());

    bool served = server.Run();
    pthread_kill(stopper.native_handle(), SIGTERM);  // wakes the waiter when Run ended on its own
    stopper.join();
    return served ? 0 : 1;
}

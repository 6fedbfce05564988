// A tindels-devserver of its own for a test: a child process on a free loopback port with a
// temporary data folder, stopped at teardown. DevServerProcess is header-only so that the
// benchmarks can start one too.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/net/WebRequest.h"

namespace testsupport {

// How many times slower than when idle this machine runs now: the 1-minute load per core this
// process may use, from 1 to 16. Every wall-clock deadline of the fixtures is multiplied by it,
// so they hold on a machine loaded many times over.
inline double LoadFactor() {
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = 0;
        std::fclose(f);
    }
    cpu_set_t cpus;
    const int cores = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
    return std::clamp(load / std::max(cores, 1), 1.0, 16.0);
}

// A wall-clock deadline of `seconds` on an idle machine, stretched by the load. The load
// average lags a burst, so it is read again when the deadline seems to have passed.
class WallDeadline {
public:
    explicit WallDeadline(double seconds)
        : start_(std::chrono::steady_clock::now()), seconds_(seconds), end_(End()) {}
    bool Passed() {
        if (std::chrono::steady_clock::now() < end_) return false;
        end_ = End();
        return std::chrono::steady_clock::now() >= end_;
    }
    std::chrono::milliseconds Left() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(end_ - std::chrono::steady_clock::now());
    }

private:
    std::chrono::steady_clock::time_point End() const {
        return start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(seconds_ * LoadFactor()));
    }
    std::chrono::steady_clock::time_point start_;
    double seconds_;
    std::chrono::steady_clock::time_point end_;
};

class DevServerProcess {
public:
    struct Options {
        std::string binary;
        std::string dataDir;
        std::string assetsDir;
        std::vector<std::string> extraArgs;
        bool quiet = false;  ///< no per-request lines on stderr
        // Packed bundles kept beside the binary and shared by every server it starts: packing
        // the asset tree anew was most of a server's start.
        bool sharedPackCache = true;
    };

    // Starts the server and waits (10 s, stretched by the load) for its "listening on
    // 127.0.0.1:PORT" line.
    explicit DevServerProcess(const Options& options) {
        std::vector<std::string> args = {options.binary, "--port",         "0", "--data", options.dataDir,
                                         "--assets",     options.assetsDir};
        if (options.quiet) args.push_back("--quiet");
        if (options.sharedPackCache) {
            args.push_back("--pack-cache");
            args.push_back(options.binary.substr(0, options.binary.find_last_of('/') + 1) + "pack-cache");
        }
        args.insert(args.end(), options.extraArgs.begin(), options.extraArgs.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) {
            error_ = "pipe failed";
            return;
        }
        pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            // The server goes when the test process goes, however that ends.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent) _exit(1);
            dup2(out[1], STDOUT_FILENO);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        stdout_ = out[0];
        if (pid_ < 0) {
            error_ = "fork failed";
            return;
        }
        ReadPort();
    }

    ~DevServerProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            WallDeadline deadline(5);
            while (waitpid(pid_, &status, WNOHANG) == 0) {
                if (deadline.Passed()) {
                    kill(pid_, SIGKILL);
                    waitpid(pid_, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        if (stdout_ >= 0) close(stdout_);
    }
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    int port() const { return port_; }  ///< 0 when the server did not come up (see error())
    const std::string& error() const { return error_; }
    pid_t pid() const { return pid_; }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    void ReadPort() {
        constexpr std::string_view kLine = "listening on 127.0.0.1:";
        std::string text;
        WallDeadline deadline(10);
        while (text.find('\n') == std::string::npos) {
            pollfd p{stdout_, POLLIN, 0};
            const int ready =
                deadline.Passed()
                    ? 0
                    : poll(&p, 1, static_cast<int>(std::max<long long>(deadline.Left().count(), 1)));
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0 && !deadline.Passed()) continue;
            if (ready <= 0) {
                error_ = "no port line within 10 s (stretched by a load factor of " +
                         std::to_string(LoadFactor()) + ")";
                return;
            }
            char buf[256];
            ssize_t n = read(stdout_, buf, sizeof buf);
            if (n <= 0) {
                error_ = "the server exited before listening";
                return;
            }
            text.append(buf, static_cast<size_t>(n));
        }
        size_t at = text.find(kLine);
        if (at == std::string::npos) {
            error_ = "unexpected first line: " + text;
            return;
        }
        port_ = std::atoi(text.c_str() + at + kLine.size());
    }

    pid_t pid_ = -1;
    int stdout_ = -1;
    int port_ = 0;
    std::string error_;
};

// Runs frames of the current Runtime until `done` holds or `wallSeconds` of wall time (stretched
// by the load) have passed; between frames it waits briefly for network activity. True when
// `done` held.
inline bool PumpUntil(const std::function<bool()>& done, double wallSeconds = 10) {
    WallDeadline deadline(wallSeconds);
    engine::Runtime& rt = engine::Runtime::Current();
    while (!done()) {
        if (deadline.Passed()) return false;
        if (auto& wait = rt.BusyWaiter()) wait(0.01);
        rt.RunFrames(1);
    }
    return true;
}

// Runs frames until no request of the client is in flight: every reply delivered, and every
// request those replies started (a sync after a change) answered too. True when that happened.
inline bool Settle(double wallSeconds = 10) {
    return PumpUntil([] { return engine::WebRequest::InFlight() == 0; }, wallSeconds);
}

// An account on the devserver, as "player/playerLogin" answers.
struct DevServerPlayer {
    std::string id, token;
};

// A fresh engine runtime and a fresh devserver (own data folder) per test.
class DevServerFixture : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The folder served under "/cdn/"; the repository's assets/cdn unless a test says otherwise.
    virtual std::string AssetsDir() const;
    virtual std::vector<std::string> ExtraArgs() const { return {}; }

    int Port() const { return server_->port(); }
    std::string BaseUrl() const { return server_->baseUrl(); }  ///< "http://127.0.0.1:PORT"
    std::string ApiUrl(std::string_view path) const { return BaseUrl() + "/api/" + std::string(path); }
    std::string CdnUrl(std::string_view path) const { return BaseUrl() + "/cdn/" + std::string(path); }
    const TempDir& DataDir() const { return *data_; }
    DevServerProcess& Server() { return *server_; }

    // A JSON request of the test's own to "/api/<path>" (not through the client under test), run
    // until it ends: the reply parsed; one that is not JSON fails the test and comes back discarded.
    nlohmann::ordered_json Direct(const std::string& method, const std::string& path);
    nlohmann::ordered_json Direct(const std::string& method, const std::string& path,
                                  const nlohmann::ordered_json& body);
    // The Authorization header of those requests; none unless the fixture speaks as a player.
    virtual std::string DirectAuthorization() const { return {}; }
    // The next answers of a path; these two need the server's "--test-routes".
    void Script(const std::string& path, const nlohmann::ordered_json& answers);
    int Hits(const std::string& path);  ///< how often the server was asked for a path
    // Moves the server's clock ("test/clock", also with "--test-routes") by that many seconds.
    void AdvanceClock(long long seconds);
    // Logs an account in (a new one for an unknown open id).
    DevServerPlayer Login(const std::string& openId);

private:
    std::unique_ptr<TempDir> data_;
    std::unique_ptr<DevServerProcess> server_;
};

}  // namespace testsupport

// The engine's HTTP client against a devserver on loopback, completions handled in frames as
// the game handles them: requests per second (10,000 authorised GET "game/getTimeStamp" per
// iteration, 100 in flight at any time), and the time of one request while slow clients trickle
// theirs.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "BuildPaths.h"
#include "engine/core/Runtime.h"
#include "engine/net/WebRequest.h"
#include "tests/support/DevServerFixture.h"
#include "tests/support/RawConnection.h"

namespace {

constexpr int kTotal = 10000;
constexpr int kConcurrent = 100;

// Runs frames until `done`, waiting on the network in between as the fast mode does.
template <class F>
void Pump(engine::Runtime& rt, F done) {
    while (!done()) {
        rt.BusyWaiter()(0.01);
        rt.RunFrames(1);
    }
}

std::string Login(engine::Runtime& rt, const std::string& base) {
    auto login = engine::WebRequest::Post(base + "/api/player/playerLogin", R"({"fbUserId":"bench"})");
    login->SetRequestHeader("Content-Type", "application/json;charset=utf-8");
    login->SendWebRequest();
    Pump(rt, [&] { return login->isDone(); });
    auto reply = nlohmann::json::parse(login->text(), nullptr, false);
    if (reply.is_discarded() || reply["code"] != 1) return {};
    return reply["data"]["token"];
}

// A devserver of the benchmark's own in a fresh folder and a runtime logged in to it, handed to
// `run`; the benchmark is skipped when either cannot be had.
template <class Run>
void WithLoggedInServer(benchmark::State& state, Run run) {
    char dir[] = "/tmp/tindels-bench-XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        testsupport::DevServerProcess server(testsupport::DevServerProcess::Options{
            TINDELS_DEVSERVER_BIN, dir, std::string(TINDELS_SOURCE_ASSETS) + "/cdn", {}, true});
        engine::Runtime rt;
        std::string token = server.port() > 0 ? Login(rt, server.baseUrl()) : "";
        if (token.empty())
            state.SkipWithError(("devserver: " + server.error()).c_str());
        else
            run(rt, server, token);
    }
    std::filesystem::remove_all(dir);
}

void BM_ClientRequestsPerSecond(benchmark::State& state) {
    WithLoggedInServer(
        state, [&](engine::Runtime& rt, testsupport::DevServerProcess& server, const std::string& token) {
            const std::string url = server.baseUrl() + "/api/game/getTimeStamp";
            long failures = 0;
            for (auto _ : state) {
                int started = 0, finished = 0;
                std::vector<std::unique_ptr<engine::WebRequest>> slots(kConcurrent);
                std::function<void(size_t)> start = [&](size_t slot) {
                    // Replacing the slot destroys the request whose callback is running: allowed.
                    slots[slot] = engine::WebRequest::Get(url);
                    slots[slot]->SetRequestHeader("Authorization", "Game-" + token);
                    slots[slot]->timeout(15);
                    ++started;
                    slots[slot]->SendWebRequest([&, slot](engine::WebRequest& r) {
                        ++finished;
                        if (r.result() != engine::WebRequest::Result::Success ||
                            r.text().find("\"code\":1") == std::string::npos)
                            ++failures;
                        if (started < kTotal) start(slot);
                    });
                };
                for (size_t i = 0; i < slots.size(); ++i) start(i);
                Pump(rt, [&] { return finished == kTotal; });
            }
            state.counters["requests_per_second"] =
                benchmark::Counter(static_cast<double>(kTotal) * static_cast<double>(state.iterations()),
                                   benchmark::Counter::kIsRate);
            state.counters["failures"] = static_cast<double>(failures);
        });
}

// Keeps `count` clients that send their request a byte a second; one the server drops at its
// deadline is replaced at once.
class SlowClients {
public:
    SlowClients(int port, int count) : port_(port), clients_(static_cast<size_t>(count)) {
        for (auto& c : clients_) c = Open();
        thread_ = std::thread([this] {
            while (running_) {
                for (auto& c : clients_)
                    if (c->ClosedByServer() || !c->Send("a")) c = Open();
                for (int i = 0; i < 10 && running_; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    ~SlowClients() {
        running_ = false;
        thread_.join();
    }

private:
    std::unique_ptr<testsupport::RawConnection> Open() const {
        auto c = std::make_unique<testsupport::RawConnection>(port_);
        c->Send("GET /api/game/getTimeStamp HTTP/1.1\r\nX-Slow: ");
        return c;
    }

    int port_;
    std::vector<std::unique_ptr<testsupport::RawConnection>> clients_;
    std::atomic<bool> running_ = true;
    std::thread thread_;
};

// One authorised GET at a time, each iteration one request, beside range(0) slow clients.
void BM_RequestBesideSlowClients(benchmark::State& state) {
    WithLoggedInServer(
        state, [&](engine::Runtime& rt, testsupport::DevServerProcess& server, const std::string& token) {
            SlowClients slow(server.port(), static_cast<int>(state.range(0)));
            const std::string url = server.baseUrl() + "/api/game/getTimeStamp";
            long failures = 0;
            for (auto _ : state) {
                auto r = engine::WebRequest::Get(url);
                r->SetRequestHeader("Authorization", "Game-" + token);
                r->timeout(60);
                r->SendWebRequest();
                Pump(rt, [&] { return r->isDone(); });
                if (r->result() != engine::WebRequest::Result::Success ||
                    r->text().find("\"code\":1") == std::string::npos)
                    ++failures;
            }
            state.counters["failures"] = static_cast<double>(failures);
        });
}

}  // namespace

BENCHMARK(BM_ClientRequestsPerSecond)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_RequestBesideSlowClients)
    ->Arg(0)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(2000);

BENCHMARK_MAIN();

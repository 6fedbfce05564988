// A cold start to the "Main" scene: the program run headless on the fast clock with a fresh
// profile, for as many frames as it takes to reach "Main", each run a new process. To compare two
// builds side by side, point TINDELS_BENCH_APP at the other build's program.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "BuildPaths.h"

namespace {

namespace fs = std::filesystem;

std::string App() {
    const char* other = std::getenv("TINDELS_BENCH_APP");
    return other && *other ? other : TINDELS_APP_BIN;
}

// A fresh profile folder, removed afterwards.
struct Profile {
    Profile() {
        std::string tmpl = (fs::temp_directory_path() / "tindels-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) path = tmpl;
    }
    ~Profile() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
    std::string path;
};

// The scene the program stands in after `frames` frames from a fresh profile.
std::string SceneAfter(int frames) {
    Profile profile;
    const std::string cmd = App() + " --headless --fast --dump-state --frames " + std::to_string(frames) +
                            " --profile " + profile.path + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {};
    std::string out;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    auto dump = nlohmann::json::parse(out, nullptr, false);
    return dump.is_object() && dump.contains("scene") && dump["scene"].is_string()
               ? dump["scene"].get<std::string>()
               : std::string();
}

// The fewest frames (in steps of 10) after which a fresh start stands in "Main"; 0 when it never does.
int FramesToMain() {
    static const int frames = [] {
        for (int f = 10; f <= 3000; f += 10)
            if (SceneAfter(f) == "Main") return f;
        return 0;
    }();
    return frames;
}

void BM_ColdStartToMain(benchmark::State& state) {
    const int frames = FramesToMain();
    if (frames == 0) {
        state.SkipWithError("the program never reached \"Main\"");
        return;
    }
    for (auto _ : state) {
        Profile profile;
        const std::string cmd = App() + " --headless --fast --frames " + std::to_string(frames) +
                                " --profile " + profile.path + " >/dev/null 2>&1";
        const auto start = std::chrono::steady_clock::now();
        const int st = std::system(cmd.c_str());
        const auto end = std::chrono::steady_clock::now();
        if (st != 0) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ColdStartToMain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();

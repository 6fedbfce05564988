// Cost of one analytics event on its way through the official-server gate to the SDK stand-in's
// file: 10,000 tracks of five properties, then the flush that writes them (goal: under 20 µs an
// event).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "data/ConfigManager.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "platform/CounterHelper.h"

namespace {

// A fresh profile folder, removed when the benchmark ends.
struct AnalyticsBenchProfile {
    AnalyticsBenchProfile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-analytics-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
    }
    ~AnalyticsBenchProfile() { std::filesystem::remove_all(dir); }
    std::string dir;
};

void BM_GatedTracksWrittenToTheFile(benchmark::State& state) {
    AnalyticsBenchProfile profile;
    engine::RuntimeOptions options;
    options.profileDir = profile.dir;
    engine::Runtime rt(options);
    ConfigManager::GetConfig()->useOfficialServer = true;
    engine::AnalyticsSdk::Launch("bench-token", "bench-client", engine::AnalyticsSdk::RunMode::Normal,
                                 "taptap");
    constexpr int kEvents = 10000;
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) {
            nlohmann::ordered_json data;
            data["moneytype"] = 1;
            data["addorreduce"] = i & 1;
            data["mchange"] = i;
            data["moneyleft"] = 100000 - i;
            data["reason"] = "升级获取";
            CounterHelper::Track("moneyflow", data);
        }
        engine::AnalyticsSdk::Flush();
        state.PauseTiming();
        engine::AnalyticsSdk::ClearLinesForTests();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_GatedTracksWrittenToTheFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

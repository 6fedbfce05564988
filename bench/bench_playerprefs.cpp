// Cost of committing the preference store: many small strings in one Save, and one large one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using Prefs = engine::PlayerPrefs;

// A fresh profile folder, removed when the benchmark ends.
struct TempProfile {
    TempProfile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
    }
    ~TempProfile() { std::filesystem::remove_all(dir); }
    std::string dir;
};

void BM_ThousandSmallStringsThenSave(benchmark::State& state) {
    TempProfile profile;
    engine::RuntimeOptions options;
    options.profileDir = profile.dir;
    engine::Runtime rt(options);
    std::string value(1024, 'x');
    char round = 'a';
    for (auto _ : state) {
        value[0] = round++;
        for (int i = 0; i < 1000; ++i) Prefs::SetString("key" + std::to_string(i), value);
        Prefs::Save();
    }
    state.SetBytesProcessed(state.iterations() * 1000 * static_cast<int64_t>(value.size()));
}
BENCHMARK(BM_ThousandSmallStringsThenSave)->Unit(benchmark::kMillisecond);

void BM_TwentyMegabyteStringThenSave(benchmark::State& state) {
    TempProfile profile;
    engine::RuntimeOptions options;
    options.profileDir = profile.dir;
    engine::Runtime rt(options);
    std::string big(20 * 1024 * 1024, 'y');
    char round = 'a';
    for (auto _ : state) {
        // A value equal to the stored one is skipped by the store: each round writes a new one.
        state.PauseTiming();
        big[0] = round;
        round = round == 'z' ? 'a' : static_cast<char>(round + 1);
        std::string value = big;
        state.ResumeTiming();
        Prefs::SetString("save", std::move(value));
        Prefs::Save();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(big.size()));
}
BENCHMARK(BM_TwentyMegabyteStringThenSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

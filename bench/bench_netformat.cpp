// Number texts are written every frame by counters and timers on screen.
#include <benchmark/benchmark.h>

#include "engine/base/NetFormat.h"

using engine::NetFormat;

namespace {

// The double moves on by 0.001 after each call, so the timing covers texts of many different
// digits and lengths instead of one repeated value.
void BM_DoubleToString(benchmark::State& state) {
    double v = 1234.5678;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NetFormat::DoubleToString(v));
        v += 0.001;
    }
}
BENCHMARK(BM_DoubleToString);

void BM_CustomTwoDecimals(benchmark::State& state) {
    double v = 1.005;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NetFormat::Custom(v, "0.##"));
        // The step is a tenth of the pattern's last decimal, so most values fall between two
        // printable ones and need rounding.
        v += 0.001;
    }
}
BENCHMARK(BM_CustomTwoDecimals);

void BM_FormatCountdown(benchmark::State& state) {
    int s = 0;
    for (auto _ : state) {
        // With s = 3725 the arguments are 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5; the
        // hours are not wrapped at 24.
        benchmark::DoNotOptimize(NetFormat::Format("{0:00}:{1:00}:{2:00}", s / 3600, s / 60 % 60, s % 60));
        ++s;
    }
}
BENCHMARK(BM_FormatCountdown);

void BM_ShortestFloat(benchmark::State& state) {
    float v = 0.1f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NetFormat::ShortestFloat(v));
        v += 0.37f;
    }
}
BENCHMARK(BM_ShortestFloat);

void BM_TryParseDouble(benchmark::State& state) {
    double out = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NetFormat::TryParseDouble("12345.678", out));
    }
}
BENCHMARK(BM_TryParseDouble);

}  // namespace

BENCHMARK_MAIN();

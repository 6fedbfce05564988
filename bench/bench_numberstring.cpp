// The display text of big numbers with unit suffixes, as every screen formats figures.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/Utils.h"

namespace {

void BM_GetNumberString(benchmark::State& state) {
    std::vector<std::string> units;
    for (int i = 0; i < 30; ++i) units.push_back("u" + std::to_string(i));
    // The fixed seed gives the runs with one and two decimals the same values, so their times can
    // be compared.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> mantissa(1.0, 9.99);
    std::uniform_int_distribution<int> exponent(0, 95);  // past the 30 units too
    std::vector<BigNumber> values(100000);
    // All values are drawn before the timed loop, which keeps the cost of the random numbers out
    // of the result.
    for (BigNumber& v : values) v = BigNumber(mantissa(rng), exponent(rng));
    int decimals = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (const BigNumber& v : values)
            benchmark::DoNotOptimize(Utils::GetNumberString(v, decimals, units));
    }
    // One iteration formats the whole vector, so the count is multiplied by its size and the
    // report shows numbers per second, not passes per second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
    state.SetLabel("100,000 values, 30 units");
}
BENCHMARK(BM_GetNumberString)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

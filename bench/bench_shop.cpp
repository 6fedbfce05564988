// The shop's per-frame and per-widget work: the pack countdown over a large cached list, and the
// catalogue lookups by id, by name and by ShopProduct that every pack row makes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "shop/Purchaser.h"
#include "shop/ShoppingConfig.h"

namespace {

constexpr int kCount = 200;

std::vector<GiftBag> Packs() {
    std::vector<GiftBag> bags(kCount);
    for (int i = 0; i < kCount; ++i) {
        bags[i].bagId = "bench.pack." + std::to_string(i);
        bags[i].expireTime = 1e9f;
        bags[i].refreshTime = 1e9f;
    }
    return bags;
}

ShoppingConfig Catalogue() {
    ShoppingConfig c;
    for (int i = 0; i < kCount; ++i) {
        ProductConfig p;
        p.name = "礼包" + std::to_string(i);
        p.iOSId = "bench.product." + std::to_string(i);
        p.Position = static_cast<ShopPosition>(i % 12);
        c.ProductConfigs.push_back(p);
    }
    c.ProductConfigs.back().name = "元旦征战令";  // the last row, so a ShopProduct lookup walks the list
    return c;
}

void BM_CountdownStep200Packs(benchmark::State& state) {
    Purchaser::SetGiftBagsForTests(Packs());
    double now = 0;
    for (auto _ : state) {
        now += 1;
        Purchaser::CountDown(now);
        benchmark::DoNotOptimize(Purchaser::CachedGiftBags()->front().expireTime);
    }
    Purchaser::SetGiftBagsForTests({});
}
BENCHMARK(BM_CountdownStep200Packs);

void BM_LookupById200Products(benchmark::State& state) {
    const ShoppingConfig c = Catalogue();
    const std::string last = "bench.product." + std::to_string(kCount - 1);
    for (auto _ : state) benchmark::DoNotOptimize(c.getConfigById(last));
}
BENCHMARK(BM_LookupById200Products);

void BM_LookupByName200Products(benchmark::State& state) {
    const ShoppingConfig c = Catalogue();
    for (auto _ : state) benchmark::DoNotOptimize(c.getConfigByName(ShopProduct::元旦征战令));
}
BENCHMARK(BM_LookupByName200Products);

void BM_DiamondLookup200Products(benchmark::State& state) {
    ShoppingConfig c = Catalogue();
    for (auto _ : state) benchmark::DoNotOptimize(c.getDiamondConfigById("bench.product.4"));
}
BENCHMARK(BM_DiamondLookup200Products);

}  // namespace

BENCHMARK_MAIN();

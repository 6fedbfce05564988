// The shop's per-frame and per-widget work: the pack countdown over a large cached list, the
// catalogue lookups by id, by name and by ShopProduct that every pack row makes, and 40 gift rows
// updating one frame against 200 products (target under 0.2 ms a frame; each row looks its offer
// up by name, which the catalogue's name index answers without walking the list).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "shop/Item_ShopGift.h"
#include "shop/PurchaseData.h"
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

// 40 rows of the last 40 products, each with a started offer of an hour, as the gift page shows them.
struct GiftPage {
    static constexpr int kRows = 40;
    GiftPage() {
        engine::Debug::SetEcho(false);
        auto catalogue = std::make_shared<ShoppingConfig>(Catalogue());
        for (ProductConfig& p : catalogue->ProductConfigs) p.displayTime = 3600;
        engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>()->ShoppingConfig =
            catalogue;
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PurchaseData = std::make_shared<PurchaseData>();
        for (int i = kCount - kRows; i < kCount; ++i) {
            const ProductConfig& p = catalogue->ProductConfigs[i];
            root->PurchaseData->SyncGiftDisplayTime(p.name);
            GiftBag bag;
            bag.bagId = p.iOSId;
            bag.bagName = p.name;
            auto* row = engine::GameObject::Create("Row")->AddComponent<Item_ShopGift>();
            row->SetUpGift(bag);
            rows.push_back(row);
        }
    }
    engine::Runtime runtime;
    GameManager* root = nullptr;
    std::vector<Item_ShopGift*> rows;
};

void BM_GiftRowsFrame40Rows200Products(benchmark::State& state) {
    GiftPage page;
    for (auto _ : state)
        for (Item_ShopGift* row : page.rows) row->Update();
    if (!page.rows.back()->config) state.SkipWithError("a row went away");
    state.SetLabel("40 rows, 200 products");
}
BENCHMARK(BM_GiftRowsFrame40Rows200Products)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

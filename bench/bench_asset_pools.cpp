// The battle asset pools: apply/recycle cycles over 50 pool keys (target under 5 µs a cycle), and
// 500 armed pool marks counted on the fixed step (target under 0.2 ms a step).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "boot/AssetsManager.h"
#include "core/PoolObjectMark.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

// 50 pools, each of a small template with one child.
struct PoolsBench {
    engine::Runtime runtime;
    std::vector<std::string> keys;
    PoolsBench() {
        engine::Debug::SetEcho(false);
        AssetsManager::ResetForTests();
        for (int i = 0; i < 50; ++i) {
            engine::GameObject* tpl = engine::GameObject::Create("Fx" + std::to_string(i));
            engine::GameObject::Create("Glow", tpl->transform());
            tpl->SetActive(false);
            keys.push_back(tpl->name());
            AssetsManager::Instance()->CreateObjectPool(keys.back(), tpl);
        }
    }
    ~PoolsBench() { AssetsManager::ResetForTests(); }
};

void BM_ApplyRecycle(benchmark::State& state) {
    PoolsBench bench;
    AssetsManager* assets = AssetsManager::Instance();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            engine::GameObject* go =
                assets->ApplyAsset(bench.keys[static_cast<size_t>(i) % bench.keys.size()]);
            assets->RecyleAsset(go);
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ApplyRecycle)->Unit(benchmark::kMillisecond);

// 10 simulated seconds at 50 Hz: one fixed step a frame, 500 armed marks counting.
void BM_ArmedMarks(benchmark::State& state) {
    PoolsBench bench;
    AssetsManager* assets = AssetsManager::Instance();
    for (int i = 0; i < 500; ++i) {
        engine::GameObject* go = assets->ApplyAsset(bench.keys[static_cast<size_t>(i) % bench.keys.size()]);
        go->GetComponent<PoolObjectMark>()->EnableAutoRecyle(1e9f);
    }
    bench.runtime.RunFrames(1, 0.02);
    for (auto _ : state) bench.runtime.RunFrames(500, 0.02);
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_ArmedMarks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

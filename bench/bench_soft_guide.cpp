// The soft hints' per-frame step while no hint can start or finish (the manager keeps looking
// every frame): under 2 us, no allocations.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tests/support/AllocationCount.h"
#include "tutorial/GuideData.h"
#include "tutorial/SoftGuideManager.h"

namespace {

void BM_SoftGuideFrameWithNothingDue(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Runtime runtime;
    auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
    root->GuideData = std::make_shared<GuideData>();
    SoftGuideManager* soft = SoftGuideManager::Instance();
    soft->Update();  // the states are decided on the first frame
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = testsupport::allocationCount.load();
        soft->Update();
        allocations += testsupport::allocationCount.load() - before;
        benchmark::DoNotOptimize(soft->CurrentGuide);
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (soft->CurrentGuide) state.SkipWithError("a hint started");
    SoftGuideManager::ResetForTests();
}
BENCHMARK(BM_SoftGuideFrameWithNothingDue)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();

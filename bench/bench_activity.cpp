// The activity list's hot paths.
// - One fill of the boss ranking with 100 rows from the shared pool (a full answer of the server):
//   under 10 ms; the allocations of one fill are reported (texts and sprites of the rows).
// - One countdown step over 8 activities, run just over once a second: under 10 us.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRoot.h"
#include "events/passes/AcRankInfo.h"
#include "events/passes/ActivityManager.h"
#include "events/passes/UI_ActivityRank.h"
#include "tests/support/AllocationCount.h"
#include "ui/UIMgr.h"

namespace {

std::vector<AcRankInfo> HundredRows() {
    std::vector<AcRankInfo> rows;
    for (int rank = 1; rank <= 100; ++rank)
        rows.push_back({std::to_string(20000000 + rank), "Player" + std::to_string(rank), rank,
                        9876543.21 / rank, "", "", ""});
    return rows;
}

void BM_ActivityRankFill100PooledRows(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Runtime runtime;
    engine::UiRoot ui = engine::UiRoot::Create();
    UIMgr::Instance();
    // The screen as its template builds it; the request of its showing is not part of the fill.
    auto original = engine::Resources::Load<engine::GameObject>("Prefabs/UI/UI_ActivityRank");
    if (!original) return state.SkipWithError("no ranking template");
    engine::GameObject* copy = engine::Instantiate(original.get(), ui.canvas->transform());
    auto* screen = copy->GetComponent<UI_ActivityRank>();
    const std::vector<AcRankInfo> rows = HundredRows();
    screen->Fill(rows);  // the pool's first hundred copies
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = testsupport::allocationCount.load();
        screen->Fill(rows);
        allocations = testsupport::allocationCount.load() - before;
        benchmark::DoNotOptimize(screen->Rows().size());
    }
    state.counters["rows"] = static_cast<double>(screen->Rows().size());
    state.counters["allocations"] = static_cast<double>(allocations);
    UIMgr::ResetForTests();
}
BENCHMARK(BM_ActivityRankFill100PooledRows)->Unit(benchmark::kMillisecond);

void BM_ActivityCountdownStepOver8(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Runtime runtime;
    ActivityManager* manager = ActivityManager::Instance();
    for (int i = 1; i <= 8; ++i) {
        auto entity = std::make_shared<GameActivityEntity>();
        entity->id = std::to_string(i);
        entity->openExpireTime = 1e9f;
        entity->expireTime = 1e9f;
        entity->rewardExpireTime = 1e9f;
        entity->nextOpenExpireTime = 1e9f;
        manager->ActivityDatas.push_back(entity);
    }
    for (auto _ : state) {
        manager->CheckActivityTime(61.0 / 60);
        benchmark::ClobberMemory();
    }
    ActivityManager::ResetForTests();
}
BENCHMARK(BM_ActivityCountdownStepOver8)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

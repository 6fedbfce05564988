// The Cogmarch board's per-frame work on a full board: 24 gears, two pointers, the rest troop
// gears and boosters, every normal gear completing a step in the measured frame.
// - One CogmarchGrid::UpdateDeltaTime: under 50 µs.
// - One UpdateStrongValues: under 30 µs.
// Allocations per call are printed as a counter.
#include <benchmark/benchmark.h>

#include "core/EventManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "minigames/cogmarch/CogmarchDataManager.h"
#include "minigames/cogmarch/board/CogmarchBoardScene.h"
#include "minigames/cogmarch/board/CogmarchGrid.h"
#include "minigames/cogmarch/board/CogmarchGridMgr.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"
#include "tests/support/AllocationCount.h"

namespace {

namespace cm = MiniGame::Cogmarch;

// Each benchmark builds its own board, so neither starts from gears or tweens the other has
// changed.
struct Board {
    Board() {
        engine::Debug::SetEcho(false);
        // The gear IDs 1, 2 and 6 are the ones the fill loop below places; change them together.
        cm::CogmarchDataManager::Instance()->MergeConfig({
            {"GearCfg", nlohmann::ordered_json::parse(R"([
                {"ID":1,"Type":0,"GearImg":"pointer"},
                {"ID":2,"Type":1,"GearLevel":1,"EffectValue":0.5,"GearImg":"boost"},
                {"ID":6,"Type":2,"Energy":0.25,"GearImg":"troop"}])")},
            {"PointerCfg", nlohmann::ordered_json::parse(R"([
                {"ID":1,"Value":90,"enumValue":1},{"ID":2,"Value":30,"enumValue":2},
                {"ID":3,"Value":0,"enumValue":3},{"ID":4,"Value":45,"enumValue":4},
                {"ID":5,"Value":450,"enumValue":5}])")},
        });
        grid = cm::CogmarchBoardScene::Build(nullptr);
        grid->gameObject()->SetActive(true);
        grid->InitGame();
        for (int i = 0; i < 24; ++i) {
            // Slots 0 and 23 get gear 1, slots 5, 10, 15 and 20 get gear 2, and the other 18 get
            // gear 6. Slot 0 also divides by 5, so the pointer test must come first. AddGear takes
            // positions 1 to 24, while GearAt in ArmSteps is asked for 0 to 23.
            const int id = i == 0 || i == 23 ? 1 : i % 5 == 0 ? 2 : 6;
            grid->AddGear(id, i + 1, 0, cm::GridBornState::Normal, cm::GearSkewState::None);
        }
        grid->UpdateStrongValues();
        // Quiet the soldier and skill output: a handler of each kind, doing nothing.
        Fennick::EventManager::Instance()->RegisterEvent(
            cm::CogmarchEvent::SendSoldierOut,
            [](const std::shared_ptr<cm::CogmarchSoldierData>&, const engine::Vector2&) {});
    }
    // Every normal gear one tick away from completing its step.
    void ArmSteps() {
        auto* mgr = cm::CogmarchGridMgr::Instance();
        for (int i = 0; i < 24; ++i) {
            cm::CogmarchGearCtrl* gear = mgr->GearAt(i);
            // Skips empty slots and gears of type 0, the type the config gives the pointer.
            if (!gear || gear->ctrlData->gearType == 0) continue;
            auto& tween = gear->ctrlData->angleMoveTween;
            // A turn from 0 to 45 lasting 0.01 s fits inside the 0.02 s tick of the benchmark. A
            // tick shorter than the tween would leave the step unfinished and measure less work.
            tween.InitWithTime(0, 45, 0.01f);
        }
    }
    // As a member, the runtime is constructed before the constructor body runs, so it already
    // exists when the board is built.
    engine::Runtime runtime;
    cm::CogmarchGrid* grid = nullptr;
};

void BM_BoardTickFullBoard(benchmark::State& state) {
    Board board;
    long long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // One tick uses up the armed steps, so they are armed again for each iteration. This
        // happens before the allocation count is read, which keeps its cost out of both figures.
        board.ArmSteps();
        state.ResumeTiming();
        const long long before = testsupport::allocationCount.load();
        board.grid->UpdateDeltaTime(0.02f);
        allocations += testsupport::allocationCount.load() - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.SetLabel("24 gears, 2 pointers; every normal gear completes a step (goal < 50 us)");
}
BENCHMARK(BM_BoardTickFullBoard)->Unit(benchmark::kMicrosecond);

void BM_UpdateStrongValuesFullBoard(benchmark::State& state) {
    Board board;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = testsupport::allocationCount.load();
        board.grid->UpdateStrongValues();
        // Summed over the run and divided by kAvgIterations: 300 allocations in 100 iterations
        // print as 3.
        allocations += testsupport::allocationCount.load() - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.SetLabel("24 gears, 2 pointers (goal < 30 us)");
}
BENCHMARK(BM_UpdateStrongValuesFullBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

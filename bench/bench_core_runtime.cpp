// The core runtime's hot paths: event dispatch, a frame of the timer manager with many live
// timers, and many tasks waiting on conditions.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "core/LogMgr.h"
#include "core/TaskCoroutineManager.h"
#include "core/TimerManager.h"
#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"

namespace {

struct Listener {
    long sum = 0;
    void OnValue(int v) { sum += v; }
};

// 100,000 dispatches of one event to 10 member handlers.
void BM_DispatchEvent(benchmark::State& state) {
    Fennick::EventManager::ResetForTests();
    auto* bus = Fennick::EventManager::Instance();
    std::vector<Listener> listeners(10);
    for (auto& l : listeners) bus->RegisterEvent<&Listener::OnValue>("NotifyEpochChange", &l);
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) bus->DispatchEvent("NotifyEpochChange", i);
        benchmark::DoNotOptimize(listeners[9].sum);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
    Fennick::EventManager::ResetForTests();
}
BENCHMARK(BM_DispatchEvent)->Unit(benchmark::kMillisecond);

// One frame of the engine with 1,000 live timers, half on real time.
void BM_TimerFrame(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    TimerManager::ResetForTests();
    engine::Runtime runtime;
    int fired = 0;
    for (int i = 0; i < 1000; ++i)
        TimerManager::Instance()->ApplyTimer(
            1e9f, [&] { ++fired; }, i % 2 == 0);
    runtime.RunFrames(2);
    for (auto _ : state) runtime.Frame();
    benchmark::DoNotOptimize(fired);
    TimerManager::ResetForTests();
}
BENCHMARK(BM_TimerFrame)->Unit(benchmark::kMicrosecond);

// 1,000 tasks waiting until a frame count (spread over the run), stepped through 600 frames.
void BM_TasksWaitingOnConditions(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    Fennick::LogMgr::SetLogLevel(Fennick::LogLevel::Error);  // as the published configuration sets it
    for (auto _ : state) {
        state.PauseTiming();
        Fennick::TaskCoroutineManager::ResetForTests();
        auto runtime = std::make_unique<engine::Runtime>();
        int frame = 0, done = 0;
        state.ResumeTiming();
        auto* tasks = Fennick::TaskCoroutineManager::Instance();
        for (int i = 0; i < 1000; ++i) {
            int target = 1 + i * 599 / 999;
            tasks->WaitUntilTodo([&](bool ok) { done += ok; }, [&frame, target] { return frame >= target; });
        }
        for (frame = 0; frame < 600; ++frame) runtime->Frame();
        benchmark::DoNotOptimize(done);
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    Fennick::TaskCoroutineManager::ResetForTests();
    Fennick::LogMgr::ResetForTests();
}
BENCHMARK(BM_TasksWaitingOnConditions)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Units' state machines: each plays a three-step sequence in its attack state and switches
// back and forth, ticked once per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/FSMCore.h"
#include "core/Sequence.h"

namespace {

// Runs 300 two-state machines for 600 frames of 1/60 s. Each starts in Idle, waits about 0.1 s,
// plays a sequence in Attack and returns when it has ended. Building the machines lies inside the
// timed loop and counts too.
class Idle;

class Attack : public FSMState {
public:
    void Enter(FSMCore&) override {
        // A new sequence on each entry replaces the finished one, so the steps play from the start
        // again and the allocation is part of the cost.
        seq = std::make_unique<Sequence>();
        seq->totalTime = 0.5f;
        seq->AddEvent(0.0f, [this](engine::Object*) { ++steps; });
        seq->AddEvent(0.25f, [this](engine::Object*) { ++steps; });
        seq->AddEvent(0.4f, [this](engine::Object*) { ++steps; });
        seq->PlaySequence();
    }
    void Stay(FSMCore& fsm, float timeHeap) override;

    std::unique_ptr<Sequence> seq;
    int steps = 0;
};

class Idle : public FSMState {
public:
    void Stay(FSMCore& fsm, float timeHeap) override {
        waited += timeHeap;
        // The wait is cleared on leaving, so the next visit starts from zero; 0.1 s takes six or
        // seven ticks, depending on float rounding.
        if (waited >= 0.1f) {
            waited = 0;
            fsm.SwitchState<Attack>();
        }
    }
    float waited = 0;
};

void Attack::Stay(FSMCore& fsm, float timeHeap) {
    // The end is tested before ticking, so the switch comes one Stay after the tick that finished
    // the sequence.
    if (seq->isEnd())
        fsm.SwitchState<Idle>();
    else
        seq->Tick(timeHeap);
}

void BM_StateMachines(benchmark::State& state) {
    const int machines = 300;
    const int frames = 600;
    for (auto _ : state) {
        std::vector<FSMCore> fsms(machines);
        for (FSMCore& fsm : fsms) {
            fsm.AddState(std::make_unique<Idle>());
            fsm.AddState(std::make_unique<Attack>());
            fsm.SwitchState<Idle>();
        }
        for (int f = 0; f < frames; ++f)
            for (FSMCore& fsm : fsms) fsm.TickTime(1.0f / 60.0f);
        benchmark::DoNotOptimize(fsms.data());
    }
    state.SetLabel("300 machines, three-step sequences, 600 frames");
}
BENCHMARK(BM_StateMachines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The loop's hot paths: a frame of many behaviours, and many routines waiting on game time.
#include <benchmark/benchmark.h>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"

namespace {

// Times whole frames of a runtime filled with behaviours, and the life of a runtime full of
// waiting routines. The three frame benchmarks create their objects and run one frame before the
// loop, which keeps set-up and first-frame work out of the result. The routine benchmark makes its
// runtime inside the loop, so creation, 600 frames and teardown all count.
class Spinner : public engine::MonoBehaviour {
public:
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

void BM_FrameWithBehaviours(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Runtime rt;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("s")->AddComponent<Spinner>();
    rt.RunFrames(1);
    for (auto _ : state) rt.RunFrames(1);
    state.SetLabel("time per frame");
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A behaviour that only reacts to being switched on: the per-frame phases never visit it.
class Listener : public engine::MonoBehaviour {
public:
    int enabledCount = 0;
    void OnEnable() override { ++enabledCount; }
};

void BM_FrameHalfWithoutUpdate(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Runtime rt;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject* go = engine::GameObject::Create("s");
        // Odd indexes get the Listener, so the two kinds alternate in creation order and 10,000
        // objects hold 5,000 with an Update.
        if (i % 2)
            go->AddComponent<Listener>();
        else
            go->AddComponent<Spinner>();
    }
    rt.RunFrames(1);
    for (auto _ : state) rt.RunFrames(1);
    state.SetLabel("time per frame, half of them without Update");
}
BENCHMARK(BM_FrameHalfWithoutUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameDeepHierarchy(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Runtime rt;
    constexpr int kDepth = 100;
    engine::Transform* parent = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        // Every hundredth object starts again without a parent: objects 0 to 99 form one chain,
        // and 10,000 objects make 100 chains.
        if (i % kDepth == 0) parent = nullptr;
        engine::GameObject* go = engine::GameObject::Create("s", parent);
        go->AddComponent<Spinner>();
        parent = go->transform();
    }
    rt.RunFrames(1);
    for (auto _ : state) rt.RunFrames(1);
    state.SetLabel("time per frame, in chains 100 objects deep");
}
BENCHMARK(BM_FrameDeepHierarchy)->Arg(10000)->Unit(benchmark::kMicrosecond);

engine::Routine WaitLoop() {
    // The loop has no exit, so no routine finishes early and the number waiting stays the same
    // through the run.
    for (;;) co_yield engine::WaitForSeconds(0.1f);
}

void BM_ConcurrentRoutines(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    for (auto _ : state) {
        engine::Runtime rt;
        auto* host = engine::GameObject::Create("host")->AddComponent<Spinner>();
        for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(WaitLoop());
        rt.RunFrames(600);
    }
    // The count in this text is fixed and has to follow the Arg below if that changes.
    state.SetLabel("1,000 routines over 600 frames");
}
BENCHMARK(BM_ConcurrentRoutines)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

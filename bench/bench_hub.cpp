// The main screen's badge and side-button work over a full record set with every feature open:
// one red-dot pass plus one button-state refresh, as the per-frame driver runs them at most once
// a second and every other frame: under 0.1 ms. And one quiet frame of the main scene after
// start-up, headless (the null backend, the mouse present but still): under 0.05 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/StartedMain.h"
#include "data/Config.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "hub/UI_Main.h"
#include "military/MilitaryManager.h"
#include "ui/UIMgr.h"

namespace {

struct HubWorld {
    HubWorld() {
        engine::Debug::SetEcho(false);
        engine::Screen::SetResolution(750, 1334);
        ui = engine::UiRoot::Create();
        const benchhub::StartedMain started = benchhub::OpenStartedMain();
        root = started.root;
        main = started.main;
        runtime.RunFrames(2, 1.0 / 60.0);
    }
    ~HubWorld() {
        MilitaryManager::ResetForTests();
        UIMgr::ResetForTests();
    }
    engine::Runtime runtime;
    engine::UiRoot ui;
    GameManager* root = nullptr;
    UI_Main* main = nullptr;
};

void BM_RedPointPassAndButtonState(benchmark::State& state) {
    HubWorld world;
    if (!world.main) {
        state.SkipWithError("the main screen did not open");
        return;
    }
    for (auto _ : state) {
        world.main->RefreshRedPoint();
        world.main->RefreshButtonState();
    }
    state.SetLabel("every feature unlocked");
}
BENCHMARK(BM_RedPointPassAndButtonState)->Unit(benchmark::kMicrosecond);

void BM_MainSceneIdleFrame(benchmark::State& state) {
    HubWorld world;
    if (!world.main) {
        state.SkipWithError("the main screen did not open");
        return;
    }
    engine::RenderBackend::Install(std::make_unique<engine::NullRenderer>());
    world.runtime.RunFrames(120, 1.0 / 60.0);  // past the first second's once-a-second work
    for (auto _ : state) world.runtime.RunFrames(1, 1.0 / 60.0);
}
BENCHMARK(BM_MainSceneIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

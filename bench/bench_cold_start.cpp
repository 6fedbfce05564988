// A cold start to the main scene, side by side with the pictures and without them: a fresh
// runtime on a fresh profile each time, the design tables loaded, the game root made and the main
// screen opened, two frames run. "pictures" reads the assets and the build's generated root;
// "placeholders" reads a copy of the assets without any .svg and no generated root, which is what
// the game drew before it had pictures. Headless the pictures are only read (their headers); with
// the offscreen renderer the first main frame is drawn too, which rasterises every picture it
// shows. The start with pictures stays within 20 % of the one without.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "bench/StartedMain.h"
#include "data/LocalizationManager.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "hub/UI_Main.h"
#include "military/MilitaryManager.h"
#include "ui/UIMgr.h"

namespace {

namespace fs = std::filesystem;

fs::path MakeTempDir(const char* stem) {
    std::string tmpl = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    return mkdtemp(tmpl.data()) ? fs::path(tmpl) : fs::path();
}

// The two asset sets, found or made once per process; the copy is removed at exit.
struct AssetSets {
    AssetSets() {
        engine::Debug::SetEcho(false);
        {
            engine::Runtime probe;
            assets = probe.AssetsRoot();
            generated = probe.GeneratedRoot();
        }
        before = MakeTempDir("tindels-before-pictures");
        if (before.empty()) return;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(assets, ec); !ec && it != fs::end(it);
             it.increment(ec)) {
            const fs::path rel = it->path().lexically_relative(assets);
            if (it->is_directory()) {
                fs::create_directories(before / rel);
            } else if (it->is_regular_file() && it->path().extension() != ".svg") {
                std::error_code linked;
                fs::create_hard_link(it->path(), before / rel, linked);
                if (linked) fs::copy_file(it->path(), before / rel, linked);
            }
        }
    }
    ~AssetSets() {
        std::error_code ec;
        if (!before.empty()) fs::remove_all(before, ec);
    }
    fs::path assets, generated, before;
};

AssetSets& Sets() {
    static AssetSets sets;
    return sets;
}

// One start, as the hub benchmark makes it, on its own runtime and profile.
struct ColdStart {
    ColdStart(bool pictures, bool draw) : profile(MakeTempDir("tindels-cold-profile")) {
        engine::RuntimeOptions options;
        options.profileDir = profile.string();
        options.assetsRoot = (pictures ? Sets().assets : Sets().before).string();
        options.generatedRoot = pictures ? Sets().generated.string() : std::string();
        runtime = std::make_unique<engine::Runtime>(options);
        if (draw)
            engine::RenderBackend::Install(std::make_unique<engine::OffscreenRenderer>(750, 1334));
        else
            engine::RenderBackend::Install(std::make_unique<engine::NullRenderer>());
        engine::Screen::SetResolution(750, 1334);
        engine::UiRoot::Create();
        const benchhub::StartedMain started = benchhub::OpenStartedMain();
        root = started.root;
        main = started.main;
        runtime->RunFrames(2, 1.0 / 60.0);
    }
    ~ColdStart() {
        MilitaryManager::ResetForTests();
        UIMgr::ResetForTests();
        LocalizationManager::ResetForTests();
        // The root forgets itself only in its OnDestroy, which a runtime going away skips.
        if (GameManager* live = GameManager::Instance()) engine::Object::DestroyImmediate(live->gameObject());
        engine::RenderBackend::Uninstall();
        runtime.reset();
        std::error_code ec;
        if (!profile.empty()) fs::remove_all(profile, ec);
    }
    fs::path profile;
    std::unique_ptr<engine::Runtime> runtime;
    GameManager* root = nullptr;
    UI_Main* main = nullptr;
};

// range(0): 1 with the pictures, 0 with placeholders; range(1): 1 draws the first frame offscreen.
void BM_ColdStartToMain(benchmark::State& state) {
    const bool pictures = state.range(0) != 0;
    const bool draw = state.range(1) != 0;
    if (Sets().before.empty() || (pictures && Sets().generated.empty())) {
        state.SkipWithError("the asset sets could not be prepared");
        return;
    }
    for (auto _ : state) {
        std::optional<ColdStart> start;
        start.emplace(pictures, draw);
        const bool opened = start->main != nullptr;
        state.PauseTiming();  // the teardown is no part of a start
        start.reset();
        state.ResumeTiming();
        if (!opened) {
            state.SkipWithError("the main screen did not open");
            return;
        }
    }
    state.SetLabel(std::string(pictures ? "pictures" : "placeholders") +
                   (draw ? ", first frame drawn" : ", headless"));
}
BENCHMARK(BM_ColdStartToMain)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"pictures", "drawn"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();

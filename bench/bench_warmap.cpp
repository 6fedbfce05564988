// The campaign map's hot paths on a 40 x 15 level (600 tile lines).
// - The build: tiles per batch (a third of the file's lines) and the time of each of the three
//   batches, each well under a 16 ms frame.
// - The fog pass over 600 tiles, run at every occupation: under 0.2 ms.
// - GetFoodDoubleNumber over the 34 shipped level files, read by the game root's saves.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "BuildPaths.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "ui/UIMgr.h"
#include "warmap/WarData.h"
#include "warmap/WarManager.h"

namespace {

namespace fs = std::filesystem;

// A copy of the design tables and templates whose level 1 is the 40 x 15 grid.
struct WarMapWorld {
    static engine::RuntimeOptions Assets(const fs::path& to) {
        const char* env = std::getenv("TINDELS_ASSETS");
        const fs::path from = env && *env ? fs::path(env) : fs::path(TINDELS_SOURCE_ASSETS);
        fs::create_directories(to);
        for (const char* dir : {"Config", "Prefabs", "REFU", "Settings"})
            fs::copy(from / dir, to / dir,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        std::string text = "id,row,col,tile,tag,param,enemyLevel,scene,mapType,rate\nlevel\n";
        int id = 0;
        for (int r = 1; r <= 40; ++r)
            for (int c = 1; c <= 15; ++c) {
                std::string tag;
                if (r == 1 && c <= 3)
                    tag = "food" + std::to_string(c);
                else if ((r * 15 + c) % 37 == 0)
                    tag = "enemy,Ecoph1_1,5,grass";
                else if ((r * 15 + c) % 53 == 0)
                    tag = "diamond,5";
                text += std::to_string(id + 1) + "," + std::to_string(r) + "," + std::to_string(c) +
                        ",land," + tag + (id == 0 ? ",,,,1" : "") + "\n";
                ++id;
            }
        std::ofstream(to / "Config/War/war1.txt", std::ios::binary) << text;
        engine::RuntimeOptions o;
        o.assetsRoot = to.string();
        return o;
    }
    WarMapWorld()
        : dir(fs::temp_directory_path() / ("bench_warmap_" + std::to_string(::getpid()))),
          runtime(Assets(dir)) {
        engine::Debug::SetEcho(false);
        UIMgr::Instance();
        engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::make_shared<PlayerData>();
        root->WarData = SaveDataMgr::Instance()->LoadPlayerData<WarData>();
    }
    ~WarMapWorld() {
        WarManager::ResetForTests();
        UIMgr::ResetForTests();
        SaveDataMgr::ResetForTests();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Builds level 1 and answers the seconds of each batch.
    std::vector<double> Build() {
        using clock = std::chrono::steady_clock;
        std::vector<double> batches;
        WarManager* map = WarManager::Instance();
        auto t0 = clock::now();
        map->Init(true);
        batches.push_back(std::chrono::duration<double>(clock::now() - t0).count());
        while (map->Building()) {
            t0 = clock::now();
            runtime.RunFrames(1, 1.0 / 60.0);
            batches.push_back(std::chrono::duration<double>(clock::now() - t0).count());
        }
        runtime.RunFrames(1, 1.0 / 60.0);  // the destroyed map of the last build goes
        return batches;
    }
    fs::path dir;
    engine::Runtime runtime;
    GameManager* root = nullptr;
};

void BM_BuildLevelInBatches(benchmark::State& state) {
    WarMapWorld world;
    std::vector<double> worst(3, 0.0);
    for (auto _ : state) {
        std::vector<double> batches = world.Build();
        if (batches.size() != 3) {
            state.SkipWithError("not three batches");
            break;
        }
        double total = 0;
        for (size_t i = 0; i < 3; ++i) {
            worst[i] = std::max(worst[i], batches[i]);
            total += batches[i];
        }
        state.SetIterationTime(total);
    }
    state.counters["tiles_per_batch"] = WarManager::Instance()->lastBatchSize;  // the last batch
    state.counters["batch1_ms"] = worst[0] * 1e3;
    state.counters["batch2_ms"] = worst[1] * 1e3;
    state.counters["batch3_ms"] = worst[2] * 1e3;
    state.SetLabel(
        "603 lines: batches of 201, 202 and 197 tiles; worst times; the second batch's frame also destroys "
        "the previous build");
}
BENCHMARK(BM_BuildLevelInBatches)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FogOver600Tiles(benchmark::State& state) {
    WarMapWorld world;
    world.Build();
    WarManager* map = WarManager::Instance();
    if (world.root->WarData->areaShowDict.size() != 600) state.SkipWithError("no 600 tiles");
    for (auto _ : state) map->UpdateAroundAreaShow();
    state.SetLabel("600 tiles");
}
BENCHMARK(BM_FogOver600Tiles)->Unit(benchmark::kMicrosecond);

void BM_FoodDoubleNumberOver34Levels(benchmark::State& state) {
    WarMapWorld world;
    world.root->WarData->curWarLevel = 34;
    WarManager* map = WarManager::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(map->GetFoodDoubleNumber());
    state.SetLabel("34 level files read and parsed");
}
BENCHMARK(BM_FoodDoubleNumberOver34Levels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

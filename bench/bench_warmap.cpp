// The campaign map's hot paths on a 40 x 15 level (600 tile lines).
// - The build: tiles per batch (a third of the file's lines) and the time of each of the three
//   batches, each well under a 16 ms frame.
// - The fog pass over 600 tiles, run at every occupation: under 0.2 ms.
// - GetFoodDoubleNumber over the 34 shipped level files, read by the game root's saves.
// - One frame of the carrot widgets: 3 map carrots, their 3 farm copies and 6 diamond carrots,
//   with the farm's mirroring: under 0.05 ms.
// - The walk's path search at its worst on a 40 x 15 level with walls, pockets and a walled-in
//   target: all 301 expansions, dead ends included, under 1 ms.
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
#include "net/UnbiasedTime.h"
#include "ui/UIMgr.h"
#include "warmap/UI_DiamondCarrot.h"
#include "warmap/UI_Farm.h"
#include "warmap/UI_Food.h"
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
        std::ofstream(to / "Config/War/war2.txt", std::ios::binary) << SearchLevel();
        engine::RuntimeOptions o;
        o.assetsRoot = to.string();
        return o;
    }
    // Level 2: every fourth row a wall with one gap, alternately near the left and the right end;
    // under each wall a pocket at column 8 that the greedy search walks into; the target 39-8
    // walled in, so no search reaches it.
    static std::string SearchLevel() {
        auto hill = [](int r, int c) {
            if (r % 4 == 0) return c != ((r / 4) % 2 == 1 ? 2 : 14);
            if (r % 4 == 3 && r < 37 && (c == 7 || c == 9)) return true;  // the pocket's sides
            if (r >= 38 && r <= 40 && c >= 7 && c <= 9 && !(r == 39 && c == 8)) return true;
            return false;
        };
        std::string text = "id,row,col,tile,tag,param,enemyLevel,scene,mapType,rate\nlevel\n";
        int id = 0;
        for (int r = 1; r <= 40; ++r)
            for (int c = 1; c <= 15; ++c) {
                text += std::to_string(id + 1) + "," + std::to_string(r) + "," + std::to_string(c) +
                        (hill(r, c) ? ",hill," : ",land,") + (id == 0 ? ",,,,1" : "") + "\n";
                ++id;
            }
        return text;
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

void BM_WorstCasePathSearch(benchmark::State& state) {
    WarMapWorld world;
    world.root->WarData->curWarLevel = 2;
    world.Build();
    WarManager* map = WarManager::Instance();
    world.root->WarData->curArea = "1-8";
    engine::GameObject* target = map->GetArea(39, 8);
    if (!target) state.SkipWithError("no target tile");
    for (auto _ : state) map->SetPathQueue(target);
    state.counters["expansions"] = map->lastSearchExpansions;
    state.counters["banned"] = static_cast<double>(map->tempList.size());
    state.SetLabel("600 tiles, walls and pockets, the target walled in: every expansion spent");
}
BENCHMARK(BM_WorstCasePathSearch)->Unit(benchmark::kMicrosecond);

void BM_CarrotWidgetsOneFrame(benchmark::State& state) {
    WarMapWorld world;
    world.Build();
    WarData& record = *world.root->WarData;
    for (int i = 1; i <= 6; ++i) record.diamondCarrot_state["DiamondCarrot_" + std::to_string(i)] = i == 1;
    record.growingDiamondCarrotIndex = 2;
    record.lastHavestDiamondCarrotTime = PlayerData::Stamp(UnbiasedTime::Now());
    UI_Farm* farm = UIMgr::Instance()->OpenUI<UI_Farm>();
    std::vector<engine::MonoBehaviour*> widgets;
    for (auto& food : WarManager::Instance()->foodList) widgets.push_back(food->GetComponent<UI_Food>());
    for (auto& copy : farm->tempCoinCarrotList) widgets.push_back(copy->GetComponent<UI_Food>());
    for (auto& slot : farm->tempDiamondCarrotList) widgets.push_back(slot->GetComponent<UI_DiamondCarrot>());
    if (widgets.size() != 12) state.SkipWithError("not 3 + 3 + 6 widgets");
    for (auto _ : state) {
        farm->Update();
        for (engine::MonoBehaviour* widget : widgets) widget->Update();
    }
    state.SetLabel("3 map carrots, 3 farm copies, 6 diamond carrots and the farm's mirroring");
}
BENCHMARK(BM_CarrotWidgetsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

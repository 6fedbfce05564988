// The Goblins field's per-frame model and its saving, on a 10 x 120 grid (1,200 cells).
// - One model frame: 30 player armies, 200 enemies (40 of them being dug, with mark texts) and
//   10 occupied buildings earning, each with its HUD mark: mean and p99 under 1 ms.
// - SyncLevel of a full field plus the record's JSON with 3 levels of 1,200 statuses each:
//   under 5 ms and 200 KB.
// - CheckLvUpVal over 10 buildings with 100-level batches: under 0.5 ms; GetCurBuyCost at buy
//   counts up to 10,000: under 2 µs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "data/BuildingDetail.h"
#include "data/GoblinsBuyCfg.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Screen.h"
#include "events/goblins/EnvGenerator.h"
#include "events/goblins/GLevelSave.h"
#include "events/goblins/GoblinsArmy.h"
#include "events/goblins/GoblinsBuilding.h"
#include "events/goblins/GoblinsConfigEx.h"
#include "events/goblins/GoblinsManager.h"
#include "events/goblins/GoblinsSaveData.h"
#include "events/goblins/GoblinsSceneSet.h"
#include "events/goblins/UI_Goblins_Game.h"
#include "ui/UIMgr.h"

namespace {

// Times the field's model, its saving, the level-up check and the buy cost on a scene built from
// the game's templates. FieldWorld creates the game root with default records, then the scene and
// HUD, and ties them to the shared GoblinsManager; PopulatePlay or PopulateFull then adds units
// where a benchmark needs them. Each benchmark builds its own world, whose destructor resets the
// managers for the next. Units are ticked directly rather than through engine frames, so the
// loop's own cost stays out.
constexpr int kRows = 120;
constexpr int kCols = 10;
constexpr double kFrame = 1.0 / 60;

struct FieldWorld {
    FieldWorld() {
        engine::Debug::SetEcho(false);
        engine::Screen::SetResolution(750, 1334);
        UIMgr::Instance();
        GoblinsSceneSet::RegisterComponents();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->GoblinsSaveData = std::static_pointer_cast<GoblinsSaveData>(GoblinsSaveData().GetDefault());
        engine::GameObject* scene = engine::PrefabLoader::Instantiate(GoblinsSceneSet::kSceneTemplate);
        scene->name(GoblinsSceneSet::kRootName);
        set = scene->GetComponent<GoblinsSceneSet>();
        hud = engine::PrefabLoader::Instantiate("Prefabs/UI/Goblins/UI_Goblins_Game")
                  ->GetComponent<UI_Goblins_Game>();
        manager = GoblinsManager::Instance();
        set->SetUp(hud, kRows, kCols, {0, 40, 80}, GoblinsSceneSet::kNoPosition, {});
        manager->game_ui = hud;
        // The name and the loaded flag are set by hand because the benchmarks fill the field
        // themselves instead of loading a level.
        manager->curLevelName = "bench";
        manager->loadedLevel = true;
    }
    // The body runs before the members are destroyed, so the managers are reset while the runtime
    // is still alive.
    ~FieldWorld() {
        GoblinsManager::ResetForTests();
        UIMgr::ResetForTests();
    }
    GoblinsCell* Cell(int r, int c) const { return set->env->FindCell(r, c); }

    // 30 player armies, 200 enemies of which 40 are dug, 10 occupied buildings.
    void PopulatePlay() {
        // Ten to a row, the 30 armies fill rows 0 to 2; the enemies below take rows 20 to 39, so
        // no cell is used twice.
        for (int i = 0; i < 30; ++i)
            armies.emplace_back(manager->CreateArmy("Goblins/Player/lv1", Cell(i / kCols, i % kCols)));
        for (int i = 0; i < 200; ++i) {
            GoblinsArmy* enemy = manager->CreateArmy("Goblins/Enemy/lv1", Cell(20 + i / kCols, i % kCols));
            // Hit points this large next to a diggingSpeed of 10 are there to keep the enemies
            // alive, so the load stays the same from first to last iteration.
            enemy->SetHp(1e12);
            if (i < 40) {
                enemy->SetCurHp(1e12 - 1);
                enemy->diggingSpeed = 10;
            }
            manager->enemyArmys.emplace_back(enemy);
            armies.emplace_back(enemy);
        }
        for (int i = 0; i < 10; ++i) {
            // Three buildings to a row, three cells apart: i = 0 stands at (101, 1), i = 5 at
            // (104, 7), and i = 9 alone at (110, 1).
            GoblinsBuilding* b =
                manager->CreateBuilding("Goblins/Buildings/Building_" + std::to_string(i + 1),
                                        Cell(101 + 3 * (i / 3), 1 + 3 * (i % 3)));
            b->SetHp(1000, 1000);
            b->SetBuildingLv(1);
            manager->OccupyBuilding(b);
            manager->buildings.emplace_back(b);
            buildings.emplace_back(b);
        }
    }
    // Every cell a damaged enemy.
    void PopulateFull() {
        // The enemies go into neither the world's lists nor the manager's enemyArmys, as this
        // field is saved and not ticked.
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                GoblinsArmy* enemy = manager->CreateArmy("Goblins/Enemy/lv1", Cell(r, c));
                enemy->SetCurHp(enemy->maxHp - 1);
                enemy->diggingSpeed = 3.5;
            }
    }

    engine::Runtime runtime;
    GameManager* root = nullptr;
    GoblinsSceneSet* set = nullptr;
    UI_Goblins_Game* hud = nullptr;
    GoblinsManager* manager = nullptr;
    // Declared after the runtime, so these references are released before it goes.
    std::vector<engine::Ref<GoblinsArmy>> armies;
    std::vector<engine::Ref<GoblinsBuilding>> buildings;
};

void BM_FieldModelFrame(benchmark::State& state) {
    FieldWorld world;
    world.PopulatePlay();
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& army : world.armies) army->Tick(kFrame, static_cast<float>(kFrame));
        for (const auto& building : world.buildings) building->Tick(kFrame, static_cast<float>(kFrame));
        // The clock is read before push_back stores the value, so growth of the vector stays out
        // of the two counters, though not out of the benchmark's own time.
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times) sum += t;
    state.counters["mean_ms"] = times.empty() ? 0 : sum / static_cast<double>(times.size());
    // Needs the sorted order. With 1,000 samples this picks index 990; with 50 it picks 49, the
    // slowest. The index stays below the size for any non-empty run.
    state.counters["p99_ms"] = times.empty() ? 0 : times[times.size() * 99 / 100];
    state.SetLabel("230 armies and 10 buildings with marks; goal: mean and p99 under 1 ms");
}
BENCHMARK(BM_FieldModelFrame)->Unit(benchmark::kMicrosecond);

void BM_SyncLevelAndRecordJson(benchmark::State& state) {
    FieldWorld world;
    world.PopulateFull();
    GoblinsSaveData& record = *world.root->GoblinsSaveData;
    for (const char* name : {"level_a", "level_b"}) {
        // Each level is filled before the next emplace_back, which could move the elements and
        // leave this reference dangling. These two and the field's own "bench" level make the
        // three of the label.
        GLevelSave& level = record.gLevels.emplace_back();
        level.levelName = name;
        for (int xy = 0; xy < 1200; ++xy) {
            GEnemyStatus& status = level.enemyStatus.emplace_back();
            status.xy = xy;
            status.hp = 123.25 + xy;
            status.digging = 3.5;
        }
    }
    size_t bytes = 0;
    for (auto _ : state) {
        world.manager->SyncLevel();
        std::string text = engine::ToJson(record);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["json_KB"] = static_cast<double>(bytes) / 1024.0;
    state.SetLabel("3 levels x 1,200 statuses; goal: under 5 ms and 200 KB");
}
BENCHMARK(BM_SyncLevelAndRecordJson)->Unit(benchmark::kMillisecond);

void BM_CheckLvUpValHundredLevelBatches(benchmark::State& state) {
    FieldWorld world;
    world.PopulatePlay();
    for (int id = 1; id <= 10; ++id) {
        auto detail = std::make_shared<BuildingDetail>();
        detail->id = {1, 2, 3};
        // Steps 100 levels apart: from level 1 the next one is 101, which gives the batch of 100
        // checked after the loop.
        detail->lv = {1, 101, 201};
        detail->C1 = {1, 2, 3};
        world.manager->bd_details[id] = detail;
    }
    // A very large sum, so that funds do not cut the batches short.
    world.manager->totalBenifits = BigNumber(1, 300);
    for (const auto& b : world.buildings) b->SetBuildingLv(1);
    for (auto _ : state) {
        for (const auto& b : world.buildings) {
            // Without this, later iterations could time a remembered answer instead of the search.
            b->ClearLvUpCache();
            b->CheckLvUpVal();
        }
    }
    // Turns the run into an error if the set-up gave another batch size, since its time would not
    // fit the goal; only the first building is checked.
    if (world.buildings[0]->lvup_val != 100) state.SkipWithError("no 100-level batch");
    state.SetLabel("10 buildings, 100 levels each; goal: under 0.5 ms");
}
BENCHMARK(BM_CheckLvUpValHundredLevelBatches)->Unit(benchmark::kMicrosecond);

void BM_GetCurBuyCost(benchmark::State& state) {
    FieldWorld world;
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(GoblinsConfigEx::GetCurBuyCost(*world.manager->buyCfg, n));
    state.SetLabel("goal: under 2 us");
}
// Counts from 0 to 10,000 show whether the cost grows with the number already bought.
BENCHMARK(BM_GetCurBuyCost)->Arg(0)->Arg(100)->Arg(10000)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();

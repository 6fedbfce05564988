// The Goblins field's hot paths on a 10 x 120 grid (1,200 cells).
// - Generating the grid when a level opens (the previous grid destroyed first): under 20 ms.
// - One neighbourhood pass, GetAdjoinCell and HasEmptyNeighbor for every cell, as the armies'
//   target search and the placing checks run it: under 0.2 ms.
// - The killed-enemy mask at 10,000 bits read from its text, written back and listed: under 0.5 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "core/BitMask.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "events/goblins/CellUtils.h"
#include "events/goblins/EnvGenerator.h"
#include "events/goblins/GoblinsArmy.h"
#include "events/goblins/GoblinsSceneSet.h"
#include "ui/UIMgr.h"

namespace {

constexpr int kRows = 120;
constexpr int kCols = 10;

struct GoblinsWorld {
    GoblinsWorld() {
        engine::Debug::SetEcho(false);
        UIMgr::Instance();
        GoblinsSceneSet::RegisterComponents();
        env = engine::GameObject::Create("SceneSet")->AddComponent<EnvGenerator>();
        env->cell_size = {2, 2.828427f};
        env->row = kRows;
        env->col = kCols;
    }
    ~GoblinsWorld() { UIMgr::ResetForTests(); }
    // Every third cell holds an army: a player army, a living or a dead enemy in turn.
    void Populate() {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                const int xy = r * kCols + c;
                if (xy % 3 != 0) continue;
                GoblinsCell* cell = env->FindCell(r, c);
                auto* army = engine::GameObject::Create("army")->AddComponent<GoblinsArmy>();
                army->camp = (xy / 3) % 3 == 0 ? ArmyCamp::Self : ArmyCamp::Enemy;
                army->curHp = (xy / 3) % 3 == 2 ? 0 : 5;
                cell->MoveArmy(army, cell->transform()->position(), true);
            }
    }
    engine::Runtime runtime;
    EnvGenerator* env = nullptr;
};

void BM_GenerateGrid10x120(benchmark::State& state) {
    GoblinsWorld world;
    world.env->GenerateCell();  // templates loaded and cached outside the measure
    for (auto _ : state) world.env->GenerateCell();
    if (world.env->cells.size() != kRows) state.SkipWithError("no 120 rows");
    state.SetLabel("1,200 cells with ground models and colliders; the previous grid destroyed first");
}
BENCHMARK(BM_GenerateGrid10x120)->Unit(benchmark::kMillisecond);

void BM_NeighbourPassOver1200Cells(benchmark::State& state) {
    GoblinsWorld world;
    world.env->GenerateCell();
    world.Populate();
    for (auto _ : state) {
        int room = 0;
        for (const auto& line : world.env->cells)
            for (const auto& cell : line) {
                benchmark::DoNotOptimize(CellUtils::GetAdjoinCell(cell.get()));
                room += CellUtils::HasEmptyNeighbor(cell.get()) ? 1 : 0;
            }
        benchmark::DoNotOptimize(room);
    }
    state.SetLabel("1,200 GetAdjoinCell + HasEmptyNeighbor, a third of the cells with armies");
}
BENCHMARK(BM_NeighbourPassOver1200Cells)->Unit(benchmark::kMicrosecond);

void BM_MaskOf10000Bits(benchmark::State& state) {
    BitMask source;
    for (int i = 0; i < 10000; i += 3) source.SetMaskValue(i, true);
    const std::string text = source.ToString();
    engine::Debug::SetEcho(false);
    for (auto _ : state) {
        BitMask mask = BitMask::From(std::string_view(text));
        benchmark::DoNotOptimize(mask.ToString());
        benchmark::DoNotOptimize(mask.GetTrueIndexList());
    }
    state.SetLabel("From, ToString and GetTrueIndexList of 313 words, every third bit set");
}
BENCHMARK(BM_MaskOf10000Bits)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// One running frame of a Cogmarch battle in the shipped scene: a full board of 24 gears, N troops
// a side (infantry and archers, on the field in their lanes, fighting) and 51 bullets in flight,
// measured as a whole engine frame (the controller's run step, physics, skeletons, HP bars).
// - 150 troops a side: under 4 ms.
// Allocations per frame are printed as a counter.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/UiRoot.h"
#include "minigames/cogmarch/CogmarchGameCtrl.h"
#include "minigames/cogmarch/CogmarchScene.h"
#include "minigames/cogmarch/battle/BulletData.h"
#include "minigames/cogmarch/battle/ItemBase.h"
#include "minigames/cogmarch/battle/ItemTroop.h"
#include "minigames/cogmarch/board/CogmarchGrid.h"
#include "minigames/cogmarch/board/CogmarchGridMgr.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"
#include "minigames/cogmarch/ui/UI_CogmarchShop.h"
#include "tests/support/AllocationCount.h"

namespace {

namespace cm = MiniGame::Cogmarch;
using Camp = cm::CogmarchCampType;

constexpr double kFrame = 1.0 / 60.0;

struct Battle {
    explicit Battle(int perSide) {
        engine::Debug::SetEcho(false);
        engine::Random::InitState(5);
        engine::UiRoot::Create();
        cm::CogmarchScene::Build();
        ctrl = cm::CogmarchGameCtrl::Instance();
        for (int i = 0; i < 120 && !ctrl->Loaded(); ++i) runtime.RunFrames(1, kFrame);
        ctrl->btnStart->onClick().Invoke();
        runtime.RunFrames(1, kFrame);
        ctrl->gearShop->OnPlayClicked();
        // No waves: the field holds only the troops placed here.
        ctrl->GameData->troopList.clear();
        for (cm::ItemBase* base : {ctrl->ndOurSideBase.get(), ctrl->ndEnemyBase.get()}) {
            base->hpMax = 1e12f;
            base->SetHp(1e12f);
        }
        FillBoard();
        for (int i = 0; i < perSide; ++i) {
            // Soldier rows 1 (infantry) and 2 (archers) of either camp.
            ctrl->AddTroop(1 + i % 2, Camp::OurSide, false, std::nullopt, std::nullopt);
            ctrl->AddTroop(1 + i % 2, Camp::Enemy, false, std::nullopt, std::nullopt);
        }
        for (int i = 0; i < 10 && Count() < static_cast<size_t>(2 * perSide); ++i)
            runtime.RunFrames(1, kFrame);
        PlaceTroops();
        Bullets();
        runtime.RunFrames(30, kFrame);  // into the fight: targets chosen, first attacks under way
    }
    size_t Count() const { return ctrl->GameData->ourSideList.size() + ctrl->GameData->enemyList.size(); }
    // 24 gears: two pointers, boosters, the rest troop gears, none of which sends a troop out.
    void FillBoard() {
        cm::CogmarchGrid* grid = ctrl->cogmarchGrid.get();
        for (int i = 0; i < 24; ++i)
            if (!cm::CogmarchGridMgr::Instance()->GearAt(i))
                grid->AddGear(i == 0 || i == 23 ? 4
                              : i % 5 == 0      ? 1
                                                : 6,
                              i + 1, 0, cm::GridBornState::Normal, cm::GearSkewState::None);
        for (int i = 0; i < 24; ++i)
            if (cm::CogmarchGearCtrl* gear = cm::CogmarchGridMgr::Instance()->GearAt(i))
                gear->ctrlData->isOutSoldierFull = true;
    }
    // Both camps in the lanes, ours on the left half, theirs on the right, too strong to die.
    void PlaceTroops() {
        for (auto* list : {&ctrl->GameData->ourSideList, &ctrl->GameData->enemyList})
            for (const engine::Ref<cm::ItemTroop>& t : *list) {
                const bool ours = t->campType == Camp::OurSide;
                const float x =
                    ours ? engine::Random::Range(-3.0f, -0.3f) : engine::Random::Range(0.3f, 3.0f);
                t->transform()->position({x, engine::Random::Range(-8.0f, -5.6f), 0});
                t->hp = t->hpMax = 1e12f;
            }
    }
    // 51 bullets crawling towards the enemy base, so that all stay in flight and later shots hit
    // at once.
    void Bullets() {
        std::vector<engine::Ref<cm::ItemTroopLong>> archers;
        for (const engine::Ref<cm::ItemTroop>& t : ctrl->GameData->ourSideList)
            if (auto* a = dynamic_cast<cm::ItemTroopLong*>(t.get())) archers.emplace_back(a);
        if (archers.empty()) return;
        for (int i = 0; i < cm::CogmarchGameCtrl::kBulletMax; ++i)
            ctrl->ShootBullt(archers[static_cast<size_t>(i) % archers.size()].get(), 1, 2,
                             ctrl->ndEnemyBase->gameObject(), false, 1e-4f, "");
        for (int i = 0;
             i < 10 && ctrl->bulltList.size() < static_cast<size_t>(cm::CogmarchGameCtrl::kBulletMax); ++i)
            runtime.RunFrames(1, kFrame);
    }

    engine::Runtime runtime;
    cm::CogmarchGameCtrl* ctrl = nullptr;
};

void BM_RunningFrame(benchmark::State& state) {
    const int perSide = static_cast<int>(state.range(0));
    Battle battle(perSide);
    if (battle.Count() != static_cast<size_t>(2 * perSide) ||
        battle.ctrl->bulltList.size() != static_cast<size_t>(cm::CogmarchGameCtrl::kBulletMax)) {
        state.SkipWithError("the field is not full");
        return;
    }
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = testsupport::allocationCount.load();
        battle.runtime.RunFrames(1, kFrame);
        allocations += testsupport::allocationCount.load() - before;
    }
    if (battle.ctrl->GameData->GameStage() != cm::CogmarchGameStage::Start)
        state.SkipWithError("the run left its running stage");
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["bullets"] = static_cast<double>(battle.ctrl->bulltList.size());
    state.SetLabel(std::to_string(perSide) + " troops a side, 24 gears, 51 bullets (goal at 150: < 4 ms)");
}
BENCHMARK(BM_RunningFrame)->Arg(50)->Arg(150)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

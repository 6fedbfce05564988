// Land battles of the unit types built so far, all through the headless battle runner.
//   bench_battle --units N --seconds S   one N v N battle on "Scene_grass_plain" (armies in rows
//                                        40 m apart), printing units, frame_ms, fixed_step_ms,
//                                        battle_seconds_per_wall_second, pc_alive, ai_alive,
//                                        allocs_per_frame
//   bench_battle [benchmark flags]       the cases below
// Targets on one core: 500 v 500 at 30 battle seconds per wall second or more; BM_LandBattle/200
// under 2 ms and /500 under 3.3 ms a 1/30 s frame; BM_SeaRevealPass 20 µs a pass or less; no
// allocation per frame in steady state (`allocs_per_frame`: over the second half of the frames).
// BM_LandBattle's 20 s end as its armies close and its pools still grow to the fight (new weapon
// and effect copies at each new peak of shots in flight); BM_LandBattleSteady plays the mixed
// 500 v 500 for 60 s and counts from 40 s, when they have. What allocates there is the game's
// once-a-minute play-time analytics event and the enemy's few logged skill decisions.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "battle/BattleRunner.h"
#include "battle/ExplosionWeapon.h"
#include "battle/GroupSerializeData.h"
#include "battle/SoldierGroup.h"
#include "boot/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/BattleHolders.h"
#include "tests/support/LandArmy.h"

namespace {

using battletest::LandArmy;
using battletest::LandMix;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The project's reference battle: swordsmen and archers in turn along the rows.
const std::vector<std::string>& LandTypes() {
    static const std::vector<std::string> types = {"A1", "A2"};
    return types;
}

// Opens each fixed step: created before the battle scene, its FixedUpdate runs first.
class FixedStepProbe : public engine::MonoBehaviour {
public:
    static inline Clock::time_point began;
    void FixedUpdate() override { began = Clock::now(); }
    ENGINE_COMPONENT(FixedStepProbe, engine::MonoBehaviour)
};

struct BattleTimes {
    ::BattleRunner::Result result;
    int frames = 0;
    double frameMs = 0;  ///< wall time of the battle's frames
    int fixedSteps = 0;
    double fixedMs = 0;
    long long steadyAllocations = 0;  ///< over the second half of the frames
    int steadyFrames = 0;
    double AllocsPerFrame() const { return steadyFrames ? double(steadyAllocations) / steadyFrames : 0.0; }
};

// One N v N battle of `seconds` of the types (siege engines among them with `siege`); `onFrame`
// runs before each battle frame. Allocations are counted from `countFrom` seconds (negative: from
// half way).
BattleTimes LandBattle(int perSide, double seconds, const std::function<void(double)>& onFrame = nullptr,
                       const std::vector<std::string>& types = LandTypes(), bool siege = false,
                       double countFrom = -1) {
    BattleTimes times;
    engine::Runtime runtime;
    battletest::PrepareHeadlessBattle();
    auto* probe = engine::GameObject::Create("FixedStepProbe")->AddComponent<FixedStepProbe>();
    engine::Object::DontDestroyOnLoad(probe->gameObject());
    int fixedHook = -1;
    ::BattleRunner::Options options;
    options.battle = "FRIENDBATTLE:lists";
    options.army = LandArmy(perSide, types, siege);
    options.enemyArmy = LandArmy(perSide, types, siege);
    options.seed = 1;
    options.seconds = seconds;
    Clock::time_point last;
    const int frames = static_cast<int>(seconds * 30 + 0.5);
    const int counted = countFrom < 0 ? frames / 2 : static_cast<int>(countFrom * 30 + 0.5);
    long long allocatedBefore = 0;
    options.onFrame = [&](double t) {
        if (times.frames > 0) times.frameMs += MsSince(last);
        const long long allocated = testsupport::allocationCount.load(std::memory_order_relaxed);
        if (times.frames > counted) {
            times.steadyAllocations += allocated - allocatedBefore;
            ++times.steadyFrames;
        }
        allocatedBefore = allocated;
        // Added now, after the physics' own hook: it closes the fixed step.
        if (fixedHook < 0)
            fixedHook = runtime.AddFixedUpdateHook([&] {
                ++times.fixedSteps;
                times.fixedMs += MsSince(FixedStepProbe::began);
            });
        if (onFrame) onFrame(t);
        ++times.frames;
        last = Clock::now();
    };
    times.result = ::BattleRunner::Run(runtime, options);
    if (times.frames > 0) times.frameMs += MsSince(last);
    if (fixedHook >= 0) runtime.RemoveHook(fixedHook);
    battletest::ResetBattleHolders();
    return times;
}

// The mixed army, siege engines among them, at range(0) a side for `seconds`, allocations counted
// from `countFrom` (negative: from half way).
void MixedBattle(benchmark::State& state, double seconds, double countFrom) {
    const int perSide = static_cast<int>(state.range(0));
    double ns = 0, dead = 0, allocs = 0;
    for (auto _ : state) {
        const BattleTimes t = LandBattle(perSide, seconds, nullptr, LandMix(), true, countFrom);
        allocs = t.AllocsPerFrame();
        state.SetIterationTime(t.frameMs / 1000);
        ns = t.frames ? t.frameMs * 1e6 / t.frames : 0;
        dead = 2 * perSide - t.result.pcAlive - t.result.aiAlive;
    }
    state.counters["ns_per_frame"] = ns;
    state.counters["dead"] = dead;
    state.counters["allocs_per_frame"] = allocs;
}

void BM_LandBattle(benchmark::State& state) {
    MixedBattle(state, 600 / 30.0, -1);
}
BENCHMARK(BM_LandBattle)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_LandBattleSteady(benchmark::State& state) {
    MixedBattle(state, 60, 40);
}
BENCHMARK(BM_LandBattleSteady)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Target choice of one archer over a roster of 500 hostiles, per call.
void BM_TargetChoice(benchmark::State& state) {
    bool ran = false;
    LandBattle(500, 1.0 / 30, [&](double) {
        if (ran) return;
        ran = true;
        BattleManager* mgr = BattleManager::Instance();
        BaseSoldier* archer =
            mgr->pcTotalSoldiers.FindIf([](BaseSoldier* s) { return s->soldierType == SoldierType::A2; });
        if (!archer) return state.SkipWithError("no archer");
        for (auto _ : state) benchmark::DoNotOptimize(archer->onSelectTarget());
        state.SetItemsProcessed(state.iterations());
    });
    if (!ran) state.SkipWithError("the battle did not run");
}
BENCHMARK(BM_TargetChoice)->Unit(benchmark::kMicrosecond);

// 200 archers volleying at once while 20 unlimited-hit blasts stand among the enemy.
void BM_ProjectileStorm(benchmark::State& state) {
    for (auto _ : state) {
        const BattleTimes t =
            LandBattle(200, 2,
                       [](double t) {
                           if (t > 0) return;
                           BattleManager* mgr = BattleManager::Instance();
                           mgr->pcTotalSoldiers.ForEach([](BaseSoldier* s) {
                               s->onUseSkill({s->transform()->position().x, 0, 18});
                           });
                           for (int i = 0; i < 20; ++i) {
                               auto* blast = AssetsManager::Instance()->ApplyWeapon<ExplosionWeapon>("Blast");
                               if (!blast) continue;
                               blast->weaponCamp = BattleCamp::PC;
                               blast->weaponAttack = BigNumber(1);
                               blast->transform()->position({i * 1.6f - 16, 0, 22});
                               blast->gameObject()->SetActive(true);
                           }
                       },
                       {"A2"});
        state.SetIterationTime(t.frameMs / 1000);
        state.counters["ns_per_frame"] = t.frames ? t.frameMs * 1e6 / t.frames : 0;
    }
}
BENCHMARK(BM_ProjectileStorm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The reveal pass of a sea battle over 100 units a side standing among each other: in every ten,
// three frigates (revealers), three swordsmen made hidden and four archers; timed per pass.
void BM_SeaRevealPass(benchmark::State& state) {
    static const std::vector<std::string> types = {"G61", "G61", "G61", "A1", "A1",
                                                   "A1",  "A2",  "A2",  "A2", "A2"};
    int revealed = 0;
    bool placed = false, ran = false;
    LandBattle(
        100, 3.0 / 30,
        [&](double) {
            BattleManager* mgr = BattleManager::Instance();
            if (!placed) {
                // Every enemy next to the player's unit of its place, hidden where it is a swordsman.
                std::vector<BaseSoldier*> mine, theirs;
                mgr->pcTotalSoldiers.ForEach([&](BaseSoldier* s) { mine.push_back(s); });
                mgr->aiTotalSoldiers.ForEach([&](BaseSoldier* s) { theirs.push_back(s); });
                for (size_t i = 0; i < theirs.size() && i < mine.size(); ++i)
                    theirs[i]->transform()->position(mine[i]->transform()->position() +
                                                     engine::Vector3(0.5f, 0, 0.5f));
                for (auto* side : {&mine, &theirs})
                    for (BaseSoldier* s : *side) s->isInvisable = s->soldierType == SoldierType::A1;
                placed = true;
                return;
            }
            if (ran) return;
            ran = true;
            mgr->inSea = true;
            for (auto _ : state) mgr->LateUpdate();
            revealed = 0;
            for (auto* registry : {&mgr->pcTotalSoldiers, &mgr->aiTotalSoldiers})
                registry->ForEach([&](BaseSoldier* s) { revealed += s->invisableStatus(); });
            mgr->inSea = false;
            state.SetItemsProcessed(state.iterations());
        },
        types);
    if (!ran) state.SkipWithError("the battle did not run");
    state.counters["revealed"] = revealed;
}
BENCHMARK(BM_SeaRevealPass)->Unit(benchmark::kMicrosecond);

int RunUnits(int perSide, double seconds) {
    const BattleTimes t = LandBattle(perSide, seconds);
    const double wallSeconds = t.frameMs / 1000;
    std::printf(
        "units=%d frame_ms=%.3f fixed_step_ms=%.3f battle_seconds_per_wall_second=%.2f pc_alive=%d "
        "ai_alive=%d allocs_per_frame=%.1f\n",
        2 * perSide, t.frames ? t.frameMs / t.frames : 0.0, t.fixedSteps ? t.fixedMs / t.fixedSteps : 0.0,
        wallSeconds > 0 ? t.result.battleSeconds / wallSeconds : 0.0, t.result.pcAlive, t.result.aiAlive,
        t.AllocsPerFrame());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int units = 0;
    double seconds = 60;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--units") == 0) units = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
    }
    if (units > 0) return RunUnits(units, seconds);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

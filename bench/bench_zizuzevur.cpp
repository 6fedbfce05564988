// ZizUzevur's field in its scene, headless.
// - One frame (input, movement, turning, formation, contacts, camera and background) with 20
//   enemies and chains of 30 and 100 members: under 2 ms at 100.
// - One eat with its merge pass and formation refresh at 100 members: under 0.2 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Screen.h"
#include "minigames/zizuzevur/EDData.h"
#include "minigames/zizuzevur/EDEntityLevel.h"
#include "minigames/zizuzevur/EDGame.h"
#include "minigames/zizuzevur/EDPlayerParent.h"
#include "minigames/zizuzevur/ZizUzevurScene.h"
#include "ui/UIMgr.h"

namespace {

struct Field {
    explicit Field(int members) {
        engine::Debug::SetEcho(false);
        engine::Screen::SetResolution(750, 1334);
        engine::Random::InitState(3);
        UIMgr::Instance();
        ZizUzevurScene::RegisterComponents();
        engine::GameObject* scene = engine::PrefabLoader::Instantiate(ZizUzevurScene::kSceneTemplate);
        game = scene->GetComponent<EDGame>();
        runtime.RunFrames(1, 1.0 / 60);
        game->InitGame();
        chain = game->PlayerParent();
        // Levels that never make three equal neighbours: a descending staircase of pairs.
        chain->Head()->Level(members + 10);
        for (int i = 1; i < members; ++i) Eat(members + 10 - (i + 1) / 2 - 1);
        for (int i = 0; i < 20; ++i) game->GenerateEnemy(1);
        chain->touchedScreen = true;
        chain->curMoveV2 = {0.6f, 0.8f};
        runtime.RunFrames(2, 1.0 / 60);
    }
    void Eat(int level) {
        game->GenerateEnemy(level);
        engine::Transform* enemies = game->enemyParentTrans.get();
        auto* e = enemies->GetChild(enemies->childCount() - 1)->gameObject()->GetComponent<EDEntityLevel>();
        chain->GetNewUnderling(e);
    }
    engine::Runtime runtime;
    EDGame* game = nullptr;
    EDPlayerParent* chain = nullptr;
};

void BM_FieldFrame(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    for (auto _ : state) field.runtime.RunFrames(1, 1.0 / 60);
    state.SetLabel("20 enemies; goal: under 2 ms at 100 members");
}
BENCHMARK(BM_FieldFrame)->Arg(30)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_EatAndMerge(benchmark::State& state) {
    Field field(100);
    for (auto _ : state) {
        // A level-1 creature joins the tail (no merge: the tail holds one level 1 at most).
        field.Eat(1);
        state.PauseTiming();
        EDEntityLevel* tail = field.chain->Members().back();
        field.game->RecycleEntity(tail);
        state.ResumeTiming();
    }
    state.SetLabel("100 members; goal: under 0.2 ms");
}
BENCHMARK(BM_EatAndMerge)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

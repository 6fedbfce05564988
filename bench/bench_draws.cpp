// The card draw: one GetRanGiantId over 100 giants and 30 god cards with an activity of three
// featured cards, as a multi draw of a monthly-card holder makes it. Target: under 300 ns a draw.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "cards/CardConfig.h"
#include "cards/CardData.h"
#include "cards/CardUtils.h"
#include "cards/SuperCardConfig.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "net/DrawActivity.h"

namespace {

// Fills card tables in memory, hands them to the shared CardUtils and has it draw a million times
// per timed iteration. The DrawWorld constructor builds the tables and game root first and seeds
// the random generator last. The world has to outlive the loop, because each draw gets a pointer
// to its info.
struct DrawWorld {
    DrawWorld() {
        engine::Debug::SetEcho(false);
        auto tables = std::make_shared<SuperCardConfig>();
        for (int i = 1; i <= 100; ++i) {
            GodCard card;
            card.id = std::to_string(i);
            card.maxLevel = 3 + i % 4;
            // The remainder is taken before the product, so weights run from 5 to 95 in steps of
            // 15: card 40 gets 5 + 5 * 15 = 80.
            card.weight = 5 + i % 7 * 15;
            tables->GiantCards.push_back(card);
        }
        for (int i = 1; i <= 30; ++i) {
            GodCard card;
            card.id = std::to_string(i);
            card.isGod = true;
            card.maxLevel = 6;
            card.weight = 10;
            tables->GodCards.push_back(card);
        }
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->CardData = std::static_pointer_cast<CardData>(CardData().GetDefault());
        CardUtils::Instance()->UseConfigForTests(tables, std::make_shared<CardConfig>());
        info.giant.list = {{"40", 2.0}, {"77", 1.5}};
        info.superGiant.list = {{"6", 2.0}};
        engine::Random::InitState(3);
    }
    engine::Runtime runtime;
    GameManager* root = nullptr;
    DrawActivity info;
};

void BM_GetRanGiantId(benchmark::State& state) {
    DrawWorld world;
    CardUtils* cards = CardUtils::Instance();
    for (auto _ : state) {
        for (int i = 0; i < 1000000; ++i) benchmark::DoNotOptimize(cards->GetRanGiantId(&world.info, true));
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
    state.SetLabel("10^6 draws: 100 giants, 30 god cards, 3 featured");
}
// One iteration already holds a million draws, so the milliseconds reported read directly as
// nanoseconds a draw: 300 ms is 300 ns each.
BENCHMARK(BM_GetRanGiantId)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

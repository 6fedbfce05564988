// The archaeology staffing search (auto-dispatch and the badge) in its worst case: every agent fits
// the first of two conditions and none the second, so no three-member mission is ever staffed and
// every ordered selection the search reaches is tried. Target: 200 agents × 10 missions under 50 ms.
// Listing the selections first would walk 200 × 199 × 198 triples per mission; the search builds
// them as it walks and leaves every selection whose beginning was already refused: about 32 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "cards/GodCard.h"
#include "data/AlogyMissionConfig.h"
#include "economy/AlogyMissionManager.h"
#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"

namespace {

struct AlogyWorld {
    explicit AlogyWorld(int agents) {
        engine::Debug::SetEcho(false);
        manager = AlogyMissionManager::Instance();
        auto table = std::make_shared<AlogyMissionConfig>();
        for (int id = 1; id <= 10; ++id) {
            table->id.push_back(id);
            table->miracle_id.push_back("1001");
            table->miracle_lv.push_back(1);
            table->exp.push_back(10);
            table->difficulty.push_back(id % 4);
            table->weight.push_back(10);
            table->fin_time.push_back(600);
            table->fixed_rd.push_back(1);
            table->flex_rd_id.push_back("Coin");
            table->flex_rd_count.push_back(1);
            table->cond_member.push_back(3);
            table->cond_1.push_back("1#3,5");
            table->cond_2.push_back("2#99");
            for (auto* col : {&table->cond_3, &table->cond_4, &table->cond_5}) col->push_back("");
        }
        manager->mission_cfg = table;
        for (int id = 1; id <= 10; ++id)
            manager->missions_data.push_back(std::make_shared<AlogyMission>(id, table));
        for (int i = 0; i < agents; ++i) {
            GodCard card;
            card.id = std::to_string(i);
            card.maxLevel = 6;
            auto agent = std::make_shared<AlogyAgent>(card);
            agent->star = 5;
            manager->alogy_agents.insert_or_assign(card.id, agent);
        }
    }
    ~AlogyWorld() { AlogyMissionManager::ResetForTests(); }
    engine::Runtime runtime;
    AlogyMissionManager* manager = nullptr;
};

void BM_StaffingSearchNoneStaffable(benchmark::State& state) {
    AlogyWorld world(static_cast<int>(state.range(0)));
    if (!world.manager->getCoundDispatchMissionList().empty()) state.SkipWithError("a mission was staffed");
    for (auto _ : state) benchmark::DoNotOptimize(world.manager->getCoundDispatchMissionList());
    state.SetLabel(std::to_string(state.range(0)) + " agents, 10 three-member missions, 2 conditions");
}
BENCHMARK(BM_StaffingSearchNoneStaffable)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

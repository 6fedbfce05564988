// The battle pass's reward tab rebuilt over 100 levels, a free and a gold cell each, as every
// showing, claim and reload of the pass page does (target under 20 ms a rebuild).
#include <benchmark/benchmark.h>

#include <memory>

#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRoot.h"
#include "events/passes/BattlePassData.h"
#include "events/passes/BattlePassMgr.h"
#include "events/passes/UI_BattlePassReward.h"
#include "tests/support/AllocationCount.h"
#include "ui/UIMgr.h"

namespace {

// Times Refresh alone: everything built before the loop is setup, and the clean-up of each rebuild
// runs with the clock stopped.
void BM_BattlePassRewardTab100Levels(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Runtime runtime;
    engine::UiRoot ui = engine::UiRoot::Create();
    UIMgr::Instance();
    auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    root->BattlePassData = std::make_shared<BattlePassData>();
    root->BattlePassData->level = 40;
    BattlePassMgr::RewardTable table;
    // Fills 100 levels with two cells each, keyed 1 and 2, so the table holds 200 rewards.
    for (int level = 1; level <= 100; ++level) {
        table[level][1] = RewardConfig(GameRewardType::Diamond, 10);
        table[level][2] = RewardConfig(GameRewardType::AdTicket, 2);
    }
    BattlePassMgr::Instance()->rewardMap = table;
    auto original = engine::Resources::Load<engine::GameObject>("Prefabs/UI/Item_BattlePassReward");
    if (!original) return state.SkipWithError("no row template");
    engine::GameObject* tabObject = engine::GameObject::Create("RewardTab");
    // The tab stays inactive until its row template and content parent are set, so nothing that
    // runs on activation finds them missing.
    tabObject->SetActive(false);
    tabObject->transform()->SetParent(ui.canvas->transform(), false);
    engine::GameObject* content = engine::GameObject::Create("Content");
    content->transform()->SetParent(tabObject->transform(), false);
    auto* tab = tabObject->AddComponent<UI_BattlePassReward>();
    // The template copy hangs under the tab itself, not under the content object, which keeps it
    // apart from the parent given for the rows.
    tab->rewardItem_go =
        engine::Instantiate(original.get(), tabObject->transform())->GetComponent<Item_BattlePassReward>();
    tab->rewardItem_content = content->transform();
    tabObject->SetActive(true);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = testsupport::allocationCount.load();
        tab->Refresh();
        // Assigned rather than added up, so the counter shows the last rebuild only, not a sum or
        // an average.
        allocations = testsupport::allocationCount.load() - before;
        state.PauseTiming();
        // Without this frame the replaced rows would pile up from one iteration to the next; the
        // pause keeps their removal out of the time.
        runtime.RunFrames(1);  // the old rows go at the frame's end
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(tab->tempList.size());
    state.counters["allocations"] = static_cast<double>(allocations);
    // The singletons outlive this function, so they are reset here.
    BattlePassMgr::ResetForTests();
    UIMgr::ResetForTests();
}
BENCHMARK(BM_BattlePassRewardTab100Levels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

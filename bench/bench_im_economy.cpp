// The IM economy's hot paths: the mode-3 level-up cost at milestone gaps of 10, 100 and 1,000
// with ample power, the recomputation of all ten items' outputs, the record's copy-back with
// its write for a record as long play leaves it (10 items, 50 cards, 200 finished missions), and
// the mission board's rebuild over that record; and one second of the main screen's output timer
// over its ten rows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/BigNumber.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/UiRoot.h"
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"
#include "events/im/IMObjectItemUI.h"
#include "events/im/UI_IMMainPanel.h"
#include "tests/support/AllocationCount.h"
#include "ui/UIMgr.h"

namespace {

// The shipped IM tables and a game root whose record owns all ten items at `level`.
struct IMWorld {
    explicit IMWorld(int level) {
        engine::Debug::SetEcho(false);
        PlayerPrefsExtend::ResetForTests();
        SaveDataMgr::ResetForTests();
        IMActivityManager::ResetForTests();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->IMActivityData = std::static_pointer_cast<IMActivityData>(IMActivityData().GetDefault());
        IMActivityData& r = *root->IMActivityData;
        for (int index = 1; index <= 10; ++index) {
            ObjectData& e = r.objectDataDict[std::to_string(index)];
            e.Init();
            e.level = level;
        }
        for (int i = 0; i < 50; ++i) r.tindelCardList.push_back({});
        for (int i = 0; i < 200; ++i) r.finishMissionIdList.push_back(std::to_string(i));
        SaveDataMgr::Instance()->RestorePlayerData(typeid(IMActivityData), root->IMActivityData);
        im = IMActivityManager::Instance();
        im->Start(true);
    }
    ~IMWorld() { IMActivityManager::ResetForTests(); }
    engine::Runtime runtime;
    GameManager* root = nullptr;
    IMActivityManager* im = nullptr;
};

std::string Relative(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2g", x);
    return text;
}

void BM_ModeThreeLevelUpCost(benchmark::State& state) {
    IMWorld world(1);
    const int gap = static_cast<int>(state.range(0));
    auto rows = std::make_shared<IMObjectItemConfig>();
    IMObjectItemConfigItem row;
    row.addLevel = 1 + gap;
    row.outputA = 1.1f;
    rows->itemList = {row};
    world.im->IMObjectItemConfigDict[1] = rows;
    world.root->IMActivityData->upgradeMode = 3;
    world.im->TotalPower = BigNumber(1, 300);
    int upLevel = 0;
    const BigNumber cost = world.im->GetLevelUpCost(1, upLevel);
    // Against the sum of the single levels' powers.
    const BigNumber base = world.im->ItemCostDict.at("1");
    const BigNumber a(static_cast<double>(world.im->GetItemConfigByIndex(1)->costA));
    BigNumber single;
    for (int i = 0; i < upLevel; ++i) single += base * BigNumber::Pow(a, i);
    const double relative = std::abs((cost / single).ToDouble() - 1.0);
    if (upLevel != gap || relative > 1e-9) {
        state.SkipWithError(("the mode-3 purchase does not match the single levels: " +
                             std::to_string(upLevel) + " levels, off by " + Relative(relative))
                                .c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(world.im->GetLevelUpCost(1, upLevel));
    state.SetLabel("gap " + std::to_string(gap) + ", off the single levels by " + Relative(relative));
}
BENCHMARK(BM_ModeThreeLevelUpCost)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_RecalOutputPerSec(benchmark::State& state) {
    IMWorld world(120);
    for (auto _ : state) world.im->RecalOutputPerSec();
    state.SetLabel("ten items at level 120");
}
BENCHMARK(BM_RecalOutputPerSec)->Unit(benchmark::kMicrosecond);

void BM_SaveDataWithItsWrite(benchmark::State& state) {
    IMWorld world(120);
    SaveDataMgr* saves = SaveDataMgr::Instance();
    for (auto _ : state) {
        world.im->SaveData();
        saves->WriteDirtyNow();
    }
    state.SetLabel("10 items, 50 cards, 200 finished missions");
}
BENCHMARK(BM_SaveDataWithItsWrite)->Unit(benchmark::kMicrosecond);

// The main screen rebuilds the board every second: three ids looked up in a table of 203
// missions, 200 of them finished. Goal: under 20 µs.
void BM_GetCurMissions(benchmark::State& state) {
    IMWorld world(1);
    auto table = std::make_shared<IMMissionConfig>();
    for (int i = 0; i < 203; ++i)
        table->itemList.push_back({std::to_string(i), "g", {1}, IMRewardType::Key, 1});
    world.im->MissionConfig = table;
    world.root->IMActivityData->curMissionIdList = {"200", "201", "202"};
    if (world.im->GetCurMissions().size() != 3) {
        state.SkipWithError("the board does not hold its three missions");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(world.im->GetCurMissions().data());
    state.SetLabel("203 missions, 200 finished; goal under 20 us");
}
BENCHMARK(BM_GetCurMissions)->Unit(benchmark::kMicrosecond);

// One tick of the main screen's output timer: the second's power, the stamp, the record's
// copy-back, every row redrawn in mode 3 at a milestone gap of 10, 100 or 1,000 levels, and the
// mission rows. Goal: under 1 ms.
void BM_OutputTimerTick(benchmark::State& state) {
    IMWorld world(120);
    const int gap = static_cast<int>(state.range(0));
    for (int index = 1; index <= 10; ++index) {
        auto rows = std::make_shared<IMObjectItemConfig>();
        IMObjectItemConfigItem row;
        row.addLevel = 120 + gap;
        row.outputA = 1.1f;
        row.stage = 1;
        rows->itemList = {row};
        world.im->IMObjectItemConfigDict[index] = rows;
    }
    world.root->IMActivityData->upgradeMode = 3;
    world.im->RecalOutputPerSec();
    world.im->TotalPower = BigNumber(1, 300);
    UIMgr::ResetForTests();
    engine::UiRoot::Create();
    UIMgr::Instance();  // registers the screen components
    engine::GameObject* go = engine::PrefabLoader::Instantiate("Prefabs/UI/UI_IMMainPanel");
    auto* main = go ? go->GetComponent<UI_IMMainPanel>() : nullptr;
    if (!main) {
        state.SkipWithError("the main screen's template did not load");
        return;
    }
    main->Init();
    if (main->objList.size() != 10) {
        state.SkipWithError("the main screen does not hold ten rows");
        return;
    }
    const long long before = testsupport::allocationCount.load();
    main->OutputTick();
    state.counters["allocations"] = static_cast<double>(testsupport::allocationCount.load() - before);
    for (auto _ : state) main->OutputTick();
    state.SetLabel("10 rows in mode 3 at gap " + std::to_string(gap) + "; goal under 1 ms");
}
BENCHMARK(BM_OutputTimerTick)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

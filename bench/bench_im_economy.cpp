// The IM economy's hot paths: the mode-3 level-up cost at milestone gaps of 10, 100 and 1,000
// with ample power, the recomputation of all ten items' outputs, the record's copy-back with
// its write for a record as long play leaves it (10 items, 50 cards, 200 finished missions), and
// the mission board's rebuild over that record.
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
#include "events/im/IMActivityData.h"
#include "events/im/IMActivityManager.h"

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

}  // namespace

BENCHMARK_MAIN();

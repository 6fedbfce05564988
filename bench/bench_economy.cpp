// The power economy's hot paths: the income sum over the ten industries (ReCalculatePower), one
// second of the income task, and the Max purchase's level search at industry levels of 10^3 to
// 10^5, over the shipped tables and a record as long play leaves it; the development screen's
// redraw of its ten rows after a power change and a purchase through a row with its saves.
#include <benchmark/benchmark.h>

#include <memory>
#include <typeinfo>

#include "core/BigNumber.h"
#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/ConfigManager.h"
#include "data/PlayerData.h"
#include "data/UpgradeMode.h"
#include "economy/GameManager.h"
#include "economy/ObjectCap.h"
#include "economy/ObjectItem.h"
#include "economy/UI_Object.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRoot.h"
#include "hub/UI_Main.h"
#include "ui/UIMgr.h"

namespace {

// The shipped tables and a game root whose record has every industry at `level` with research,
// milestone and card multipliers in place.
struct EconomyWorld {
    explicit EconomyWorld(int level) {
        engine::Debug::SetEcho(false);
        tables = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        tables->LoadData();
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        PlayerData& r = *root->PlayerData;
        r.objectLevel.assign(10, level);
        r.industryUnlock.assign(10, level - level % 150);
        for (int id = 0; id <= 10; ++id) {
            r.industryUnlockAddition_new[GameManager::parseKey(id)] = "7e40";
            r.intensifyAddition_new["product"][GameManager::parseKey(id)] = "3.5e12";
            r.intensifyAddition_new["levelUpReduce"][GameManager::parseKey(id)] = "0.81";
            r.CacheCardEffectAddition[GameManager::parseKey(id)] = "1.25";
        }
        root->ReadPowerFromRecord();
        root->RebuildEconomy();
        root->ReCalculatePower();
    }
    engine::Runtime runtime;
    ConfigManager* tables = nullptr;
    GameManager* root = nullptr;
};

void BM_ReCalculatePower(benchmark::State& state) {
    EconomyWorld world(1200);
    for (auto _ : state) {
        world.root->ReCalculatePower();
        benchmark::DoNotOptimize(world.root->powerPerSec);
    }
    state.SetLabel("ten industries at level 1200");
}
BENCHMARK(BM_ReCalculatePower)->Unit(benchmark::kMicrosecond);

void BM_IncomeTick(benchmark::State& state) {
    EconomyWorld world(1200);
    world.root->canChangeOffline = true;
    for (auto _ : state) world.root->IncomeTick();
    benchmark::DoNotOptimize(world.root->curPower);
    state.SetLabel("income, play time and offline stamp");
}
BENCHMARK(BM_IncomeTick)->Unit(benchmark::kMicrosecond);

void BM_GetMaxLevelUpMax(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    EconomyWorld world(level);
    world.root->PlayerData->UpgradeMode = UpgradeMode::Max;
    const ObjectCap& cap = (*world.tables->ObjectCaps)[0];
    // Coins for about half of the levels up to the next milestone: the search runs every time.
    world.root->curPower = cap.getUpgradePower_New(70);
    for (auto _ : state) {
        BigNumber cost;
        benchmark::DoNotOptimize(cap.GetMaxLevelUp(cost));
    }
    state.SetLabel("industry 1 at level " + std::to_string(level));
}
BENCHMARK(BM_GetMaxLevelUpMax)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The development screen over a world at `level`, every row drawn once, the buy step Max.
struct DevelopmentWorld : EconomyWorld {
    explicit DevelopmentWorld(int level) : EconomyWorld(level) {
        engine::Screen::SetResolution(1080, 1920);
        ui = engine::UiRoot::Create();
        root->PlayerData->UpgradeMode = UpgradeMode::Max;
        root->curPower = BigNumber(1, 200);
        // The save manager holds the record, so its write passes store it.
        PlayerPrefsExtend::ResetForTests();
        SaveDataMgr::ResetForTests();
        SaveDataMgr::Instance()->RestorePlayerData(typeid(PlayerData), root->PlayerData);
        UIMgr::Instance()->OpenUI<UI_Main>();
        screen = UIMgr::Instance()->OpenUI<UI_Object>("", false);
    }
    engine::UiRoot ui;
    UI_Object* screen = nullptr;
};

void BM_DevelopmentRowsRedrawAfterAPowerChange(benchmark::State& state) {
    DevelopmentWorld world(10000);
    if (!world.screen || world.screen->itemList.size() != 10) {
        state.SkipWithError("the development screen did not open");
        return;
    }
    for (auto _ : state) world.root->GetPower(BigNumber(1));  // every row listens and redraws
    state.SetLabel("ten rows in Max mode at level 10^4");
}
BENCHMARK(BM_DevelopmentRowsRedrawAfterAPowerChange)->Unit(benchmark::kMicrosecond);

void BM_DevelopmentPurchaseWithItsSaves(benchmark::State& state) {
    DevelopmentWorld world(1000);
    if (!world.screen || world.screen->itemList.empty()) {
        state.SkipWithError("the development screen did not open");
        return;
    }
    world.root->PlayerData->UpgradeMode = UpgradeMode::Single;
    ObjectItem& row = *world.screen->itemList[0];
    SaveDataMgr* saves = SaveDataMgr::Instance();
    int purchases = 0;
    const int start = world.root->PlayerData->objectLevel[0];
    for (auto _ : state) {
        world.root->curPower = BigNumber(1, 300);
        row.initView();
        row.Upgrade();
        if (++purchases % 50 == 0) saves->FixedUpdate();  // the save manager's write pass
    }
    if (world.root->PlayerData->objectLevel[0] != start + purchases) state.SkipWithError("a purchase failed");
    state.SetLabel("one level of industry 1 through its row, a write pass every 50");
}
BENCHMARK(BM_DevelopmentPurchaseWithItsSaves)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

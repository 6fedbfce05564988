// Military queries over a 400-row soldier table.
// - GetMilitaryPower, asked by the profile screen, the arena rows and every battle upload: under
//   50 µs a call.
// - The main screen's four red points, GetLevel with IsReachUpgradeCondition for each type: under
//   20 µs for the four.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/ConfigManager.h"
#include "data/MilitaryLevelLimit.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "military/MilitaryData.h"
#include "military/MilitaryManager.h"
#include "military/MilitaryPowerConfig.h"

namespace {

// 400 Player rows: epochs 1 to 7 with 4 types each, padded with further kinds per type and epoch;
// a condition line every 10 levels; every type at epoch 7 with its kinds at level 450.
struct MilitaryWorld {
    MilitaryWorld() {
        engine::Debug::SetEcho(false);
        MilitaryManager::ResetForTests();
        auto* configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        auto power = std::make_shared<MilitaryPowerConfig>();
        power->epochMaxLevel = {50, 100, 150, 200, 300, 400, 500};
        power->epochList = {1.05f, 1.04f, 1.035f, 1.03f, 1.02f, 1.015f, 1.01f};
        power->multList4 = {0.4f, 0.3f, 0.2f, 0.1f};
        power->multList2 = {0.6f, 0.4f};
        configs->militaryPowerConfig = power;
        configs->epochConfig.assign(7, {"epoch", 80});
        root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        root->PlayerData = std::static_pointer_cast<PlayerData>(PlayerData().GetDefault());
        root->PlayerData->epoch = 7;
        root->MilitaryData = std::make_shared<MilitaryData>();
        std::string table = "header\ncaption\n";
        int rows = 0;
        for (int epoch = 1; epoch <= 7; ++epoch)
            for (int type = 1; type <= 4; ++type)
                for (int k = 0; k < 15 && rows < 400; ++k, ++rows) {
                    // Epoch 7's third and fourth kinds of a type are its navy pair.
                    const bool navy = epoch == 7 && (k == 2 || k == 3);
                    const std::string id =
                        "K" + std::to_string(epoch) + "_" + std::to_string(type) + "_" + std::to_string(k);
                    table += id + "," + std::to_string(epoch) + ",n,0,500,10,1.04,1,100,1.04,2,100,20,1," +
                             std::to_string(type) + ",20,Player," + (navy ? "1" : "0") + ",1\n";
                    root->MilitaryData->soldierLevelDict[id] = 450;
                }
        MilitaryManager* military = MilitaryManager::Instance();
        military->ReadSoldierTable(table);
        std::string conditions = "header\ncaption\n";
        for (int level = 11; level <= 501; level += 10)
            conditions += std::to_string(level) + ",2,1,3,1,4,1,1,1\n";
        military->ReadSoldierUpgradeConditionTable(conditions);
        military->MilitaryLevelLimit = std::make_shared<MilitaryLevelLimit>();
        military->MilitaryLevelLimit->LimitList = {100, 100, 100, 100};
        for (int t = 1; t <= 4; ++t) root->MilitaryData->soldierTypeEpochDict[std::to_string(t)] = 7;
        military->InitSelectNavyStateMap();
        root->MilitaryData->selectNavyStateMap["2"] = true;
    }
    ~MilitaryWorld() { MilitaryManager::ResetForTests(); }
    engine::Runtime runtime;
    GameManager* root = nullptr;
};

void BM_GetMilitaryPower(benchmark::State& state) {
    MilitaryWorld world;
    if (MilitaryManager::Instance()->GetMilitaryPower() <= 0) state.SkipWithError("no power");
    for (auto _ : state) benchmark::DoNotOptimize(MilitaryManager::Instance()->GetMilitaryPower());
    state.SetLabel("400 rows, four types at epoch 7");
}
BENCHMARK(BM_GetMilitaryPower)->Unit(benchmark::kMicrosecond);

void BM_FourRedPoints(benchmark::State& state) {
    MilitaryWorld world;
    MilitaryManager* military = MilitaryManager::Instance();
    for (auto _ : state)
        for (int type = 1; type <= 4; ++type) {
            benchmark::DoNotOptimize(military->GetLevel(type, false));
            benchmark::DoNotOptimize(military->IsReachUpgradeCondition(type, false));
        }
    state.SetLabel("GetLevel and IsReachUpgradeCondition for types 1-4, 50 condition lines");
}
BENCHMARK(BM_FourRedPoints)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

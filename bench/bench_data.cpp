// The design tables: indexing the full data set and reading a large comma-separated table.
#include <benchmark/benchmark.h>

#include <string>

#include "data/CSVUtils.h"
#include "data/ConfigManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"

namespace {

// LoadData over assets already read: the indexing of every table (the start-up chain's cost
// after the first start of the process).
void BM_LoadData(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Runtime runtime;
    ConfigManager* cm = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    for (auto _ : state) {
        cm->loadFinish = false;
        cm->LoadData();
        benchmark::DoNotOptimize(cm->industryLevelAdd.size());
    }
}
BENCHMARK(BM_LoadData)->Unit(benchmark::kMicrosecond);

// The same from cold: every asset read and parsed from its file, then indexed.
void BM_LoadDataCold(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Runtime runtime;
    for (auto _ : state) {
        engine::Resources::ClearCache();
        auto* go = engine::GameObject::Create("ConfigManager");
        ConfigManager* cm = go->AddComponent<ConfigManager>();
        cm->LoadData();
        benchmark::DoNotOptimize(cm->epochConfig.size());
        engine::Object::DestroyImmediate(go);
    }
}
BENCHMARK(BM_LoadDataCold)->Unit(benchmark::kMillisecond);

void BM_ParseCSV(benchmark::State& state) {
    std::string text = "id,name,type,reach,reward,param\n编号,名称,类型,目标,奖励,参数\r\n";
    for (int i = 0; i < 5000; ++i)
        text += std::to_string(i) + ",任务" + std::to_string(i) + ",3,100,Diamond,10 20 30\r\n";
    for (auto _ : state) {
        auto rows = CSVUtils::ParseText(text, 2);
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_ParseCSV)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

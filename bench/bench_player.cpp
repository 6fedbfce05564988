// The player record and the word lookup: GetWord over a 5,000-word table (the stored language
// is read on every lookup), and one save write pass and one load of a full PlayerData.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "data/LocalizationHelper.h"
#include "data/LocalizationManager.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

// An assets folder holding only a word table of `words` entries in every language.
class WordTableAssets {
public:
    explicit WordTableAssets(int words) {
        // The process id in the name keeps two benchmark processes running at once from sharing,
        // and then deleting, one folder.
        path_ = std::filesystem::temp_directory_path() / ("bench_player_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_ / "Config");
        nlohmann::ordered_json table = {{"NormalFont", "Normal"}, {"Fonts", nlohmann::ordered_json::array()}};
        for (const char* list : {"config_zh_cn", "config_en", "config_korean", "config_ja"}) {
            // The reference is used only until the next list is added: an ordered_json object
            // keeps its members in a vector, so a new key can move the earlier ones.
            auto& entries = table[list] = nlohmann::ordered_json::array();
            for (int i = 0; i < words; ++i)
                entries.push_back({{"id", "文本第" + std::to_string(i) + "条"},
                                   {"word", std::string(list) + " 第" + std::to_string(i) + "条\\n{0}"},
                                   {"fontSize", -1}});
        }
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the constructor returns.
        std::ofstream(path_ / "Config/LocalizedConfig.json") << table.dump();
    }
    ~WordTableAssets() { std::filesystem::remove_all(path_); }
    std::string str() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

void BM_GetWord(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    // Declared before the runtime that reads from it, so the folder is removed only after the
    // runtime has been destroyed.
    WordTableAssets assets(5000);
    engine::RuntimeOptions options;
    options.assetsRoot = assets.str();
    engine::Runtime rt(options);
    LocalizationManager::ResetForTests();
    auto* root = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The lookup reads the language from the player record, so a game root with a record has to
    // exist before the first GetWord.
    root->PlayerData = std::make_shared<PlayerData>();
    root->PlayerData->language = "EN";
    std::vector<std::string> keys;
    std::mt19937 rng(1);
    // Ids are drawn from 0 to 5499 while the table ends at 4999, so about one lookup in eleven
    // takes the path for an unknown word. The key texts are built here, outside the measure.
    for (int i = 0; i < 100000; ++i)
        keys.push_back("文本第" + std::to_string(rng() % 5500) + "条");  // some missing
    LocalizationHelper::GetWord(keys[0]);                                // the table is built once
    for (auto _ : state)
        for (const std::string& key : keys) benchmark::DoNotOptimize(LocalizationHelper::GetWord(key));
    state.SetLabel("100,000 lookups, 5,000 words");
    LocalizationManager::ResetForTests();
}
BENCHMARK(BM_GetWord)->Unit(benchmark::kMillisecond);

// A record as a few years of play leave it: levels, research, counters and stamps filled.
void Fill(PlayerData& r) {
    // Both the save and the load benchmark use this record, so a change to its size shifts both
    // results and breaks comparison with earlier runs.
    r.objectLevel.assign(10, 1200);
    r.industryUnlock.assign(10, 40);
    for (int i = 1; i <= 400; ++i) r.lockIntensifyCache.push_back(i);
    for (int i = 0; i < 300; ++i)
        r.CacheIntensifiesConfig.push_back("{\"id\":" + std::to_string(i) + ",\"n\":\"1.5e30\"}");
    for (int i = 1; i <= 10; ++i) {
        r.industryCostData["cost_" + std::to_string(i)] = "3.25e45";
        // The outer entry "1" is created on the first pass and reused afterwards, which leaves one
        // group holding ten projects.
        r.intensifyAddition_new["1"]["project_" + std::to_string(i)] = "1.2e9";
        r.revIndustryAddition["project_" + std::to_string(i)] = "4e3";
    }
    for (int i = 0; i < 50; ++i) r.commonCountDict["counter_" + std::to_string(i)] = i;
    r.offlineTime = r.lastTechnologyTime = "638450000000000000";
}

void BM_PlayerDataSave(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Runtime rt;
    // Both stores are emptied before the load, so the record does not start from what another
    // benchmark in this process saved.
    PlayerPrefsExtend::ResetForTests();
    SaveDataMgr::ResetForTests();
    auto r = SaveDataMgr::Instance()->LoadPlayerData<PlayerData>();
    Fill(*r);
    for (auto _ : state) {
        // The record is marked as changed in every pass, so that each direct call of FixedUpdate
        // has a write to do; without the mark the loop could time passes with nothing to save.
        r->SetDirty();
        SaveDataMgr::Instance()->FixedUpdate();
    }
    SaveDataMgr::ResetForTests();
    PlayerPrefsExtend::ResetForTests();
}
BENCHMARK(BM_PlayerDataSave)->Unit(benchmark::kMicrosecond);

void BM_PlayerDataLoad(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Runtime rt;
    PlayerPrefsExtend::ResetForTests();
    SaveDataMgr::ResetForTests();
    PlayerData r;
    Fill(r);
    // The text comes from the save manager itself, so the load is measured on the form that the
    // manager produces, and producing it stays outside the timed loop.
    std::string stored = SaveDataMgr::Instance()->GetHandlePlayerData(r);
    for (auto _ : state) {
        // Each pass hands over a fresh copy, so the load starts from the same text whatever it
        // does to its argument. The time of the copy is part of the result.
        std::string text = stored;
        benchmark::DoNotOptimize(SaveDataMgr::Instance()->GetPlayerDataByStr<PlayerData>(text));
    }
    SaveDataMgr::ResetForTests();
    PlayerPrefsExtend::ResetForTests();
}
BENCHMARK(BM_PlayerDataLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

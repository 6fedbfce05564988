// The save path: one write pass of a dirty record (JSON, AES, Base64, store), and loading a
// large profile's records.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "core/PlayerPrefsExtend.h"
#include "core/SaveDataMgr.h"
#include "engine/base/Debug.h"
#include "engine/base/JsonReflect.h"
#include "engine/core/Runtime.h"

namespace {

class BenchRecord : public SaveJsonData {
public:
    std::vector<std::string> rows;
    // Names rows as this class's own field beside those of SaveJsonData. NumberedRecord adds no
    // fields and so needs no list of its own.
    ENGINE_FIELDS_BASE(SaveJsonData, rows)
    std::string GetFileName() const override { return "BenchRecord.json"; }
    SAVE_JSON_DATA_DECL
};

// Gives each N a type of its own, because LoadPlayerData picks the record by its template
// argument. N = 7 yields "Bench7.json", the same name BM_LoadLargeProfile builds when it stores
// the strings; the two must stay in step.
template <size_t N>
class NumberedRecord : public BenchRecord {
public:
    std::string GetFileName() const override { return "Bench" + std::to_string(N) + ".json"; }
};

}  // namespace

SAVE_JSON_DATA_IMPL(BenchRecord)

namespace {

// The size sets the number of rows, with 40 counted for each whatever its text: 30 * 1024 gives
// 768 rows, 0 gives none. The running total in the text makes each row different.
void Fill(BenchRecord& r, size_t bytes) {
    r.rows.clear();
    for (size_t total = 0; total < bytes; total += 40)
        r.rows.push_back("row-" + std::to_string(total) + "-数据-payload");
}

void BM_WritePass(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Runtime rt;
    PlayerPrefsExtend::ResetForTests();
    SaveDataMgr::ResetForTests();
    auto r = SaveDataMgr::Instance()->LoadPlayerData<BenchRecord>();
    Fill(*r, static_cast<size_t>(state.range(0)) * 1024);
    for (auto _ : state) {
        // Marked again in every round so that each pass has a dirty record to write; the rows
        // themselves stay as filled.
        r->SetDirty();
        SaveDataMgr::Instance()->FixedUpdate();
    }
    state.SetLabel(std::to_string(state.range(0)) + " KB record");
}
BENCHMARK(BM_WritePass)->Arg(30)->Arg(500)->Unit(benchmark::kMillisecond);

template <size_t... I>
void LoadAll(SaveDataMgr* m, std::index_sequence<I...>) {
    (m->LoadPlayerData<NumberedRecord<I>>(), ...);
}

void BM_LoadLargeProfile(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Runtime rt;
    PlayerPrefsExtend::ResetForTests();
    SaveDataMgr::ResetForTests();
    // 24 records of 100 KB each, stored once.
    std::vector<std::string> stored;
    {
        BenchRecord r;
        Fill(r, 100 * 1024);
        // One record's text can stand in for all 24, since the numbered types differ from
        // BenchRecord only in file name.
        for (int i = 0; i < 24; ++i) stored.push_back(SaveDataMgr::Instance()->GetHandlePlayerData(r));
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Clearing comes first and the strings are put back after it, both outside the timing, so
        // the timed part starts with stored text to load.
        SaveDataMgr::ClearSaveJsonDataRealTime(true);
        for (int i = 0; i < 24; ++i)
            PlayerPrefsExtend::SetString(SaveDataMgr::FILEPATH("Bench" + std::to_string(i) + ".json"),
                                         stored[static_cast<size_t>(i)]);
        state.ResumeTiming();
        // This 24 is a compile-time count and has to match the two loops above.
        LoadAll(SaveDataMgr::Instance(), std::make_index_sequence<24>());
    }
    state.SetLabel("24 records of 100 KB");
}
BENCHMARK(BM_LoadLargeProfile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

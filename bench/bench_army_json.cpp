// The army JSON: writing and reading back an army of the full 84 soldiers, and reading the 100
// stored armies of a robot list. `--summary` prints the two figures on one line.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "battle/GroupSerializeData.h"
#include "engine/base/Debug.h"
#include "engine/base/NetFormat.h"
#include "engine/core/Runtime.h"

namespace {

// Times the JSON round trip of made-up armies, through the benchmark library or with its own
// stopwatch. ArmyOf derives an army from a count and a seed alone, and RobotTexts turns a hundred
// of them into strings. WriteParse84 and ParseAll hold the measured work and serve both modes, so
// the summary and the benchmarks time the same code. Building the input stays outside the timed
// part.
const char* const kArmyBenchIds[] = {"C11", "C21", "C31", "D42", "E12", "F41", "G71", "G82"};

// The fields cycle with different periods, so neighbours differ. With seed 5 the first soldier
// gets index 5, F41, level 15 and an attack exponent of 3 + 5 % 4 = 4.
GroupSerializeData ArmyOf(int soldiers, int seed) {
    GroupSerializeData army;
    army.hostScene = "Scene_3_1";
    army.epoch = 3;
    army.heroSkillData = {1, 4};
    for (int i = 0; i < soldiers; ++i) {
        SoldierSerializeData s;
        s.soliderID = kArmyBenchIds[(i + seed) % 8];
        s.soliderPos =
            engine::NetFormat::Format("{0},{1},{2}", 0.37f * i - 12, 0.0f, -3.5f - 0.25f * (i % 7));
        s.soldierLevel = 10 + (i + seed) % 40;
        s.soldierAtkSpd = 1.0 + 0.05 * (i % 5);
        s.useBM = true;
        s.soldierAtkBM = engine::NetFormat::Format("{0}e{1}", 1.25 + 0.01 * (i % 9), 3 + seed % 4);
        s.soldierHpBM = engine::NetFormat::Format("{0}e{1}", 4.5 + 0.01 * (i % 9), 4 + seed % 4);
        // Adds up the levels as they are made: 84 soldiers at seed 0 pass twice through 10 to 49,
        // then 10 to 13, adding 2406.
        army.totalLevel += s.soldierLevel;
        army.soldierDatas.push_back(s);
    }
    return army;
}

std::vector<std::string> RobotTexts() {
    std::vector<std::string> texts;
    for (int r = 0; r < 100; ++r) texts.push_back(ArmyOf(20 + r % 40, r).ToJson());
    return texts;
}

void WriteParse84(const GroupSerializeData& army) {
    std::string text = army.ToJson();
    GroupSerializeData back;
    GroupSerializeData::FromJson(text, back);
    benchmark::DoNotOptimize(back.soldierDatas.data());
}

void ParseAll(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        // A new army for each text keeps soldiers of one parse out of the next; building and
        // freeing it counts in the time.
        GroupSerializeData army;
        GroupSerializeData::FromJson(text, army);
        benchmark::DoNotOptimize(army.soldierDatas.data());
    }
}

void BM_WriteParse84(benchmark::State& state) {
    engine::Runtime rt;
    GroupSerializeData army = ArmyOf(84, 0);
    for (auto _ : state) WriteParse84(army);
    state.SetLabel("84 soldiers, written and read back");
}
BENCHMARK(BM_WriteParse84)->Unit(benchmark::kMicrosecond);

void BM_Parse100Robots(benchmark::State& state) {
    engine::Runtime rt;
    std::vector<std::string> texts = RobotTexts();
    for (auto _ : state) ParseAll(texts);
    state.SetLabel("100 robot armies of 20 to 59 soldiers");
}
BENCHMARK(BM_Parse100Robots)->Unit(benchmark::kMillisecond);

template <class F>
double BestSeconds(int runs, F&& f) {
    // Keeps the fastest run, which drops those slowed by other work on the machine. With no runs
    // this start value is returned.
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        f();
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetEcho(false);  // the writer logs every text
    for (int i = 1; i < argc; ++i) {
        // The flag may stand anywhere among the arguments; its branch returns before the benchmark
        // library reads them.
        if (std::strcmp(argv[i], "--summary") != 0) continue;
        engine::Runtime rt;
        GroupSerializeData army = ArmyOf(84, 0);
        std::vector<std::string> texts = RobotTexts();
        double writeParse = BestSeconds(200, [&] { WriteParse84(army); });
        double robots = BestSeconds(20, [&] { ParseAll(texts); });
        std::printf("write_parse_84_us=%.1f parse_100_robots_ms=%.2f\n", writeParse * 1e6, robots * 1e3);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The level files' part of the data check: an enemy group stands at or above its kinds' epoch's
// first level and with positive stats at its tile's rate.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/DataCheck.h"
#include "military/MilitaryManager.h"
#include "support/EngineFixture.h"
#include "warmap/WarLevelFile.h"

namespace war_level_check_test {

// The case at index i is written as level i + 1, and the test finds its table again by the same
// number.
struct Case {
    const char* enemy;                  ///< group,level,scene,,rate of the level's one enemy
    // An empty list means that the level must pass with no problem at all.
    std::vector<std::string> problems;  ///< the parts of each expected problem, in order
};

// Ecoph3_1 fields C11, C12 and C21 (epoch 3, from level 100); Ecoph1_1 A1 and A2 (epoch 1).
const std::vector<Case> kCases = {
    {"Ecoph3_1,100,grass,,1", {}},
    {"Ecoph3_1,99,grass,,1",  // one level low: the stats are still positive
     {"C11's epoch 3, which starts at level 100", "C12's epoch 3", "C21's epoch 3"}},
    {"Ecoph3_1,35,grass,,1",
     {"Ecoph3_1 at level 35 is below C11's epoch 3", "Ecoph3_1's C11 has attack -", "below C12's",
      "Ecoph3_1's C12 has attack -", "below C21's", "Ecoph3_1's C21 has attack -"}},
    {"Ecoph1_1,5,grass,,5e-1", {}},
    {"Ecoph1_1,1,grass,,2e3", {}},
    {"Ecoph1_1,5,grass,,0", {"Ecoph1_1's A1 has attack 0 and health 0", "Ecoph1_1's A2 has attack 0"}},
};

// Runs the data check on a temporary assets folder that holds the soldier table, two enemy groups
// and one level file for each case, so the shipped levels play no part.
class WarLevelCheck : public testsupport::EngineTest {
protected:
    engine::RuntimeOptions Options() override {
        namespace fs = std::filesystem;
        const fs::path config = root.path() / "Config";
        const fs::path shipped = fs::path(TINDELS_SOURCE_ASSETS) / "Config";
        fs::create_directories(config / "Soldier");
        fs::create_directories(config / "BattleEnemy");
        fs::create_directories(config / "War");
        fs::copy_file(shipped / "Soldier/soldier.csv", config / "Soldier/soldier.csv");
        for (const char* group : {"Ecoph1_1", "Ecoph3_1"})
            fs::copy_file(shipped / "BattleEnemy" / (std::string(group) + ".json"),
                          config / "BattleEnemy" / (std::string(group) + ".json"));
        // Each stream is a temporary, closed at the end of its statement, so the files are
        // complete before the engine starts. The last line stops after the tag and the case's text
        // supplies the remaining fields, up to the rate.
        for (size_t i = 0; i < kCases.size(); ++i)
            std::ofstream(config / "War" / ("war" + std::to_string(i + 1) + ".txt"))
                << "id,row,col,tile,tag,param,enemyLevel,scene,mapType,rate\nlevel\n"
                << "1,1,1,land,food1,,,,1\n2,1,2,land,food2\n3,1,3,land,food3\n4,2,1,land,enemy,"
                << kCases[i].enemy << "\n";
        engine::RuntimeOptions o;
        o.assetsRoot = root.str();
        return o;
    }
    void SetUp() override {
        // The manager is a singleton that outlives a test, so it is reset before the engine starts
        // on this folder and again after it has shut down.
        MilitaryManager::ResetForTests();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        MilitaryManager::ResetForTests();
    }
    testsupport::TempDir root;
};

// Level 99 breaks the epoch rule for three kinds and nothing else. Level 35 gives two problems for
// each kind, the epoch and then the stats. A rate of 0 wipes out the stats of a group whose level
// is fine.
TEST_F(WarLevelCheck, RefusesAGroupBelowItsEpochOrWithoutPositiveStats) {
    // One run checks all the level files, and the loop then picks out the table of each case.
    const std::vector<DataCheck::Table> tables = DataCheck::Run();
    for (size_t i = 0; i < kCases.size(); ++i) {
        SCOPED_TRACE(kCases[i].enemy);
        const std::string asset = WarLevelFile::Path(static_cast<int>(i) + 1);
        // The pointer refers into tables, which lives to the end of the test; it stays null if the
        // check did not list the level.
        const DataCheck::Table* table = nullptr;
        for (const DataCheck::Table& t : tables)
            if (t.asset == asset) table = &t;
        ASSERT_NE(table, nullptr) << asset;
        // The count must match before the loop, because both lists are read with the same index.
        ASSERT_EQ(table->problems.size(), kCases[i].problems.size())
            << ::testing::PrintToString(table->problems);
        for (size_t p = 0; p < table->problems.size(); ++p) {
            // Searching backwards from position 0 tests for a prefix: each problem must begin with
            // the enemy's tile.
            EXPECT_EQ(table->problems[p].rfind("2-1: ", 0), 0u) << table->problems[p];
            // Parts of the text are compared, so the exact negative stats need not be written into
            // the cases.
            EXPECT_NE(table->problems[p].find(kCases[i].problems[p]), std::string::npos)
                << table->problems[p];
        }
    }
}

}  // namespace war_level_check_test

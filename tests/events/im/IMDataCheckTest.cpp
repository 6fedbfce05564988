// The IM tables' part of the data check: every broken rule the economy relies on is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/DataCheck.h"
#include "support/EngineFixture.h"

namespace im_check_test {

// Options() writes small Config tables, most with a planted mistake, into a temporary directory
// and gives that directory to the engine as its assets root. The test then stores the result of
// DataCheck::Run() in tables, which ProblemsOf() and Names() search, so neither helper is of use
// before that. The expected messages depend on the exact rows written here, so a changed row needs
// its expectation changed too.
class IMDataCheck : public testsupport::EngineTest {
protected:
    engine::RuntimeOptions Options() override {
        const std::filesystem::path config = root.path() / "Config";
        std::filesystem::create_directories(config / "Giant");
        auto write = [&](const std::string& name, const std::string& text) {
            std::ofstream(config / name) << text;
        };
        // Only ids 1 and 2 are giant cards, so in IMTindel below the row with tindelId 1 passes
        // and the one with 9 is reported.
        write("Giant/SuperCardConfig.json", R"({"GiantCards":[{"id":"1"},{"id":"2"}]})");
        write("IMObjectCap.json", R"({"itemList":[{"id":1},{"id":3}]})");
        // This table is the good counterpart of the next one: 10 then 25 rises and must give no
        // problem, while 25 then 10 falls at index 1.
        write("IMObjectLevelAdd1.json", R"({"itemList":[{"addLevel":10},{"addLevel":25}]})");
        write("IMObjectLevelAdd2.json", R"({"itemList":[{"addLevel":25},{"addLevel":10}]})");
        write("IMTindel.json",
              R"({"itemList":[{"tindelId":"1","levelAdd":[1]},{"tindelId":"9","levelAdd":[1]}]})");
        write("IMTindelPool.json", R"({"itemList":[{"tindelId":"2","needItem":3}]})");
        // One table breaks the same rule in both directions: angle 0 is there twice and angle 5
        // not at all.
        write("IMTurntable.json", R"({"itemList":[{"angle":0},{"angle":0},{"angle":12}]})");
        write("IMMission.json", R"({"itemList":[{"missionId":"1","missionType":"k"}]})");
        write("IMMissionType.json", R"({"itemList":[{"missionType":"a"},{"missionType":"ab"}]})");
        write("IMGlobalConfig.json", R"({"expPointN":0})");
        write("IMBattlePass.json", R"({"BattlePassMissions":[{"level":1},{"level":1}]})");
        engine::RuntimeOptions o;
        o.assetsRoot = root.str();
        return o;
    }
    std::vector<std::string> ProblemsOf(const std::string& asset) {
        for (const DataCheck::Table& t : tables)
            if (t.asset == asset) return t.problems;
        // An asset that is not in the results fails the test here. Without this, the empty list
        // returned below would look like a table with no problems.
        ADD_FAILURE() << asset << " was not checked";
        return {};
    }
    bool Names(const std::string& asset, const std::string& problem) {
        const std::vector<std::string> problems = ProblemsOf(asset);
        // The whole message must match, so a reworded problem counts as not named.
        return std::find(problems.begin(), problems.end(), problem) != problems.end();
    }
    testsupport::TempDir root;
    std::vector<DataCheck::Table> tables;
};

TEST_F(IMDataCheck, NamesEveryBrokenRuleOfTheIMTables) {
    tables = DataCheck::Run();
    EXPECT_TRUE(Names("Config/IMObjectCap", "the caps are not items 1 to 10 in order"));
    EXPECT_TRUE(ProblemsOf("Config/IMObjectLevelAdd1").empty());
    EXPECT_TRUE(Names("Config/IMObjectLevelAdd2", "addLevel falls at itemList[1]"));
    EXPECT_FALSE(ProblemsOf("Config/IMObjectLevelAdd3").empty());  // missing
    EXPECT_TRUE(Names("Config/IMTindel", "itemList[1]: tindelId 9 is no giant card"));
    EXPECT_TRUE(Names("Config/IMTindelPool", "no card is drawable with one item (needItem <= 1)"));
    EXPECT_TRUE(Names("Config/IMTurntable", "angle 0 appears 2 times, not once"));
    EXPECT_TRUE(Names("Config/IMTurntable", "angle 5 appears 0 times, not once"));
    EXPECT_TRUE(Names("Config/IMMission", "mission 1: type \"k\" is not \"a\" to \"j\""));
    // Comparing the complete list also proves that the valid type "a" is not reported.
    EXPECT_EQ(ProblemsOf("Config/IMMissionType"),
              std::vector<std::string>{"type \"ab\" is not \"a\" to \"j\""});
    EXPECT_EQ(ProblemsOf("Config/IMGlobalConfig"), std::vector<std::string>{"expPointN is not positive"});
    EXPECT_EQ(ProblemsOf("Config/IMBattlePass"), std::vector<std::string>{"pass level 1 repeats"});
}

}  // namespace im_check_test

/*
 * Checks how the text of a level becomes lines, enemy values, carrot numbers and Hill tiles, first
 * on short texts and then on the shipped level files. Parse takes the whole text and a name used
 * in its messages; the static helpers then work on a parsed line, a tag or a tile path. The last
 * two tests read levels 1 to 34 from the source assets. They combine the parser with WarManager's
 * neighbours and enemy values to show that the levels can be played through.
 */
#include "warmap/WarLevelFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "BuildPaths.h"
#include "engine/base/Debug.h"
#include "support/EngineFixture.h"
#include "warmap/WarManager.h"

namespace war_level_file_test {

const char* kHeader = "id,row,col,tile,tag,param,enemyLevel,scene,mapType,rate\nlevel\n";

TEST(WarLevelFile, ATrailingNewlineReadsLikeNone) {
    const std::string body =
        std::string(kHeader) + "1,1,1,land,food1,,,,3\n2,1,2,land,food2\n3,1,3,tree,food3";
    const WarLevelFile plain = WarLevelFile::Parse(body, "t");
    const WarLevelFile trailing = WarLevelFile::Parse(body + "\n", "t");
    // This text also has an empty line in the middle, which must be skipped as the one at the end
    // is.
    const WarLevelFile crlf = WarLevelFile::Parse(
        std::string(kHeader) + "1,1,1,land,food1,,,,3\r\n\r\n2,1,2,land,food2\r\n3,1,3,tree,food3\r\n", "t");
    for (const WarLevelFile* f : {&plain, &trailing, &crlf}) {
        ASSERT_EQ(f->lines.size(), 3u);
        // The map type is the ninth field of the first data line. It is kept as text too, because
        // tile paths such as 1/land begin with it.
        EXPECT_EQ(f->mapType, 3);
        EXPECT_EQ(f->mapTypeText, "3");
        EXPECT_EQ(f->lines[2].tileId(), "tree");
        EXPECT_TRUE(f->problems.empty());
    }
    // Two leading lines and three data lines make 5.
    EXPECT_EQ(plain.lineCount, 5);
    EXPECT_EQ(trailing.lineCount, 6) << "the empty last line is counted for the batches";
}

// The value joins group, level, scene and rate with dashes. A missing or empty scene becomes grass
// and a missing rate becomes 1; the rate is copied as written, so 5e-1 brings a dash of its own.
TEST(WarLevelFile, TheEnemyValueTakesTheSceneAndTheRateByFieldCount) {
    struct Case {
        const char* line;
        const char* value;
    } cases[] = {
        {"4,2,2,land,enemy,Ecoph1_1,3", "Ecoph1_1-3-grass-1"},                 // seven fields
        {"4,2,2,land,enemy,Ecoph1_1,3,", "Ecoph1_1-3-grass-1"},                // an empty scene
        {"4,2,2,land,enemy,Ecoph1_1,3,ocean", "Ecoph1_1-3-ocean-1"},           // eight
        {"4,2,2,land,enemy,Ecoph1_1,3,ocean,", "Ecoph1_1-3-ocean-1"},          // nine: rate one
        {"4,2,2,land,enemy,Ecoph1_1,3,waste,,5e-1", "Ecoph1_1-3-waste-5e-1"},  // ten: field 9
        {"4,2,2,land,enemy,Ecoph1_1,3,grass,,2e3", "Ecoph1_1-3-grass-2e3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The first line is there to carry the map type, so the enemy under test is the second
        // line, at index 1.
        const WarLevelFile f = WarLevelFile::Parse(std::string(kHeader) + "1,1,1,land,,,,,1\n" + c.line, "t");
        ASSERT_EQ(f.lines.size(), 2u);
        EXPECT_EQ(WarLevelFile::EnemyValue(f.lines[1]), c.value);
    }
}

TEST(WarLevelFile, CarrotAndMiracleTagsReadTheirNumbers) {
    EXPECT_EQ(WarLevelFile::FoodNumber("food3"), 3);
    EXPECT_EQ(WarLevelFile::FoodNumber("food1"), 1);
    EXPECT_EQ(WarLevelFile::MiracleId("miracle_3"), 3);
    // The tag only has to contain the word, so text in front of it does not disturb the number.
    EXPECT_EQ(WarLevelFile::MiracleId("xmiracle_3"), 3);
    const WarLevelFile f = WarLevelFile::Parse(
        std::string(kHeader) +
            "1,1,1,land,food3,,,,1\n2,1,2,land,food1\n3,1,3,land,xmiracle_3\n4,2,1,land,food2",
        "t");
    EXPECT_EQ(f.CountTagContaining("miracle"), 1);
    EXPECT_TRUE(f.RuleProblems().empty()) << "food3 before food1 is fine";
}

TEST(WarLevelFile, TheHillRuleOfANineByTwelveGrid) {
    for (int row = 1; row <= 9; ++row)
        for (int column = 1; column <= 12; ++column) {
            // Of 9 rows the top two, 8 and 9, are Hill throughout. Below them the end columns are
            // Hill in odd rows only: 7-12 is, 6-12 is not.
            const bool expected = row >= 8 || (row % 2 == 1 && (column == 1 || column == 12));
            EXPECT_EQ(WarLevelFile::IsHill("1/land", row, column, 9, 12), expected) << row << "-" << column;
        }
    EXPECT_FALSE(WarLevelFile::IsHill("1/land", 2, 12, 9, 12)) << "column 12 of an even row";
    // Tile 3-5 lies inside the map, so here the tile's name alone makes it Hill.
    EXPECT_TRUE(WarLevelFile::IsHill("1/hill2", 3, 5, 9, 12));
    EXPECT_TRUE(WarLevelFile::IsHill("5/lake41", 3, 5, 9, 12));
}

// Broken lines are logged with file and line and skipped; the rest of the file still reads.
TEST(WarLevelFile, BrokenLinesAreLoggedAndSkipped) {
    engine::Debug::ClearCapture();
    const WarLevelFile f = WarLevelFile::Parse(std::string(kHeader) +
                                                   "1,1,1,land,food1,,,,1\n"
                                                   "2,1,2,land\n"
                                                   "3,x,2,land,\n"
                                                   "4,2,1,land,diamond,many\n"
                                                   "5,2,2,land,enemy,Ecoph1_1,high\n"
                                                   "6,2,3,land,miracle_x\n"
                                                   "7,3,1,land,iron,50",
                                               "Config/War/war9");
    // The first and last data lines survive, so index 1 is the iron mine on 3-1; the five lines
    // between them each give one problem.
    ASSERT_EQ(f.lines.size(), 2u);
    EXPECT_EQ(f.lines[1].Key(), "3-1");
    ASSERT_EQ(f.problems.size(), 5u);
    EXPECT_EQ(f.problems[0], "Config/War/war9 line 4: fewer than five fields");
    EXPECT_TRUE(engine::Debug::CaptureContains("Config/War/war9 line 7"));
    EXPECT_EQ(f.TotalRow(), 3);
    // The size counts the surviving lines alone: both stand in column 1, though broken lines named
    // columns 2 and 3.
    EXPECT_EQ(f.TotalColumn(), 1);
}

// Every object of a shipped level stands on a tile that walks from the marker's first tile (1-2)
// can reach over tiles that are not Hill; the war guide's way 1-2, 1-3, 2-3 on level 1 has no
// Hill and leads from a plain tile onto the level's first enemy.
TEST(WarLevelFile, EveryObjectOfAShippedLevelCanBeWalkedTo) {
    for (int level = 1; level <= 34; ++level) {
        SCOPED_TRACE(level);
        // The file is opened as binary so that the parser sees the line endings exactly as they
        // are stored.
        std::ifstream in(std::string(TINDELS_SOURCE_ASSETS) + "/" + WarLevelFile::Path(level) + ".txt",
                         std::ios::binary);
        ASSERT_TRUE(in) << WarLevelFile::Path(level);
        std::stringstream text;
        text << in.rdbuf();
        const WarLevelFile f = WarLevelFile::Parse(text.str(), WarLevelFile::Path(level));
        ASSERT_TRUE(f.RuleProblems().empty());
        // The map holds pointers into f.lines, so f must stay alive and unchanged while it is
        // used.
        std::map<std::pair<int, int>, const WarLevelLine*> tiles;
        for (const WarLevelLine& line : f.lines) tiles[{line.row, line.column}] = &line;
        // A position without a tile counts as closed, so the search can ask about neighbours
        // beyond the edge of the map.
        auto open = [&](std::pair<int, int> at) {
            auto it = tiles.find(at);
            return it != tiles.end() &&
                   !WarLevelFile::IsHill(f.mapTypeText + "/" + it->second->tileId(), at.first, at.second,
                                         f.TotalRow(), f.TotalColumn());
        };
        ASSERT_TRUE(open({1, 2}));
        std::set<std::pair<int, int>> reached{{1, 2}};
        std::vector<std::pair<int, int>> todo{{1, 2}};
        // insert reports true for a first visit only, so a tile enters the list at most once and
        // the search ends even though neighbours lead back to each other.
        while (!todo.empty()) {
            const auto [row, column] = todo.back();
            todo.pop_back();
            for (const auto& next : WarManager::GetNeighbours(row, column))
                if (open(next) && reached.insert(next).second) todo.push_back(next);
        }
        for (const WarLevelLine& line : f.lines) {
            const std::string& tag = line.tag();
            // The length of 5 separates food1 to food3 from foodTime and foodDouble, which stand
            // on the map and must be reachable.
            const bool carrot = tag.starts_with("food") && tag.size() == 5;  // taken on the farm
            if (tag.empty() || carrot) continue;
            EXPECT_TRUE(reached.contains({line.row, line.column})) << line.Key() << " " << tag;
        }
        // The guide plays on level 1, so its path is checked there alone. Tile 2-3 needs no check
        // of its own for Hill, since it holds an enemy and has been checked above.
        if (level != 1) continue;
        EXPECT_TRUE(open({1, 3}));
        EXPECT_TRUE(tiles.at({1, 3})->tag().empty()) << "the guide's first area is a plain tile";
        EXPECT_EQ(tiles.at({2, 3})->tag(), "enemy") << "the guide's first enemy";
        EXPECT_EQ(WarLevelFile::EnemyValue(*tiles.at({2, 3})), "Ecoph1_1-1-grass-1");
    }
}

// The campaign's players field land armies (a navy comes only with the last epoch), so every
// enemy of a shipped level, sea maps included, is a land army of an epoch before that one.
TEST(WarLevelFile, EveryEnemyOfAShippedLevelIsALandArmy) {
    for (int level = 1; level <= 34; ++level) {
        SCOPED_TRACE(level);
        std::ifstream in(std::string(TINDELS_SOURCE_ASSETS) + "/" + WarLevelFile::Path(level) + ".txt",
                         std::ios::binary);
        ASSERT_TRUE(in) << WarLevelFile::Path(level);
        std::stringstream text;
        text << in.rdbuf();
        const WarLevelFile f = WarLevelFile::Parse(text.str(), WarLevelFile::Path(level));
        for (const WarLevelLine& line : f.lines) {
            if (line.tag() != "enemy") continue;
            // The value is put together from the line and taken apart again by the function the
            // map uses, so both must agree on its form.
            const std::optional<WarManager::EnemyValue> enemy =
                WarManager::ParseEnemyValue(WarLevelFile::EnemyValue(line));
            ASSERT_TRUE(enemy) << line.Key();
            std::ifstream army(std::string(TINDELS_SOURCE_ASSETS) + "/Config/BattleEnemy/" + enemy->group +
                               ".json");
            ASSERT_TRUE(army) << enemy->group;
            // With exceptions turned off, a broken file gives a discarded value, which the next
            // line reports under the group's name.
            const nlohmann::json j = nlohmann::json::parse(army, nullptr, false);
            ASSERT_FALSE(j.is_discarded()) << enemy->group;
            // A missing inSea reads as false and a missing epoch as 1, so an army file has to
            // state either one only when it differs.
            EXPECT_FALSE(j.value("inSea", false)) << line.Key() << " " << enemy->group << " is a sea army";
            EXPECT_LT(j.value("enemyEcoph", 1), 7) << line.Key() << " " << enemy->group;
        }
    }
}

}  // namespace war_level_file_test

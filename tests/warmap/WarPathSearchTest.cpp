// The walk's path search on levels written by the test: the neighbours' offer order, ties, the
// dead-end ban and the expansion limit.
#include <gtest/gtest.h>

#include <set>

#include "WarMapFixture.h"
#include "warmap/WarManager.h"

namespace war_path_search_test {

using warmaptest::WarMapTest;

class WarPathSearch : public WarMapTest {
protected:
    ::WarManager* map() { return ::WarManager::Instance(); }
    // An 8 x 7 land grid (rows 7 and 8 and the ends of the odd rows are Hill by the grid rule),
    // with the named tiles drawn as hills.
    void Build(const std::set<std::string>& hills = {}) {
        std::vector<std::string> tiles;
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 7; ++c) {
                const std::string key = std::to_string(r) + "-" + std::to_string(c);
                tiles.push_back(std::to_string(r) + "," + std::to_string(c) +
                                (hills.contains(key) ? ",hill" : ",land"));
            }
        WriteLevel(1, Level(tiles));
        map()->Init(false);
        Frames(4);
        ASSERT_TRUE(map()->finishInit);
    }
    void From(int row, int column) { map()->SetPlayerCurArea(row, column); }
    void Search(int row, int column) { map()->SetPathQueue(map()->GetArea(row, column)); }
    static std::vector<std::string> Names(const auto& tiles) {
        std::vector<std::string> out;
        for (const auto& t : tiles) out.push_back(t ? t->name() : "null");
        return out;
    }
};

// A neighbour of the start as target: the first expansion offers all six and takes the target.
TEST_F(WarPathSearch, NeighboursAreOfferedInTheRowsOrder) {
    Build();
    struct Case {
        int row, column, targetRow, targetColumn;
        std::vector<std::string> offers;
    } cases[] = {
        {3, 4, 3, 3, {"3-3", "3-5", "2-3", "2-4", "4-3", "4-4"}},
        {4, 4, 4, 3, {"4-3", "4-5", "3-4", "3-5", "5-4", "5-5"}},
    };
    for (const Case& c : cases) {
        From(c.row, c.column);
        Search(c.targetRow, c.targetColumn);
        EXPECT_EQ(Names(map()->reachList), c.offers) << c.row << "-" << c.column;
        EXPECT_EQ(Names(map()->pathQueue), std::vector<std::string>{c.offers[0]});
        EXPECT_EQ(map()->lastSearchExpansions, 1);
    }
}

// From 3-4 only 3-3 and 3-5 are open, both 135 across and 220 below 5-4: the one offered first wins.
TEST_F(WarPathSearch, OfTwoCandidatesAtTheSameDistanceTheFirstOfferedWins) {
    Build({"2-3", "2-4", "4-3", "4-4"});
    From(3, 4);
    Search(5, 4);
    ASSERT_FALSE(map()->pathQueue.empty());
    EXPECT_EQ(map()->pathQueue.front()->name(), "3-3");
    EXPECT_EQ(map()->pathQueue.back()->name(), "5-4");
}

// 2-4 leads greedily into the pocket 3-4, whose other neighbours are hills: the search bans 3-4
// (it is both the stuck step and a first step below the target's row), starts again from 2-4
// with its counter at 2, and goes round by the right.
TEST_F(WarPathSearch, ADeadEndBansTheStuckTileAndStartsAgainWithTheSameCounter) {
    Build({"2-3", "3-3", "3-5", "4-3", "4-4"});
    From(2, 4);
    Search(5, 4);
    EXPECT_EQ(Names(map()->tempList), (std::vector<std::string>{"3-4", "3-4"}));
    EXPECT_EQ(Names(map()->pathQueue), (std::vector<std::string>{"2-5", "3-6", "4-5", "5-5", "5-4"}));
    EXPECT_EQ(Names(map()->arrivedList),
              (std::vector<std::string>{"2-4", "2-5", "3-6", "4-5", "5-5", "5-4"}));
    EXPECT_EQ(map()->lastSearchExpansions, 7) << "one into the pocket, the dead end, five round";
}

TEST_F(WarPathSearch, AnUnreachableTargetStopsAfter301ExpansionsWithThePathItHolds) {
    // 5-4 walled in by hills.
    Build({"5-3", "5-5", "4-3", "4-4", "6-3", "6-4"});
    From(2, 4);
    Search(5, 4);
    EXPECT_EQ(map()->lastSearchExpansions, 301);
    for (const auto& step : map()->pathQueue) EXPECT_NE(step->name(), "5-4");
    // A start with no way out at all: every expansion is a dead end and the path stays empty.
    Build({"1-4", "1-5", "2-3", "2-5", "3-4", "3-5"});
    From(2, 4);
    Search(5, 4);
    EXPECT_EQ(map()->lastSearchExpansions, 301);
    EXPECT_TRUE(map()->pathQueue.empty());
}

}  // namespace war_path_search_test

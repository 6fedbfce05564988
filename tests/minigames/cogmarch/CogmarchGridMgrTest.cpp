// The board's geometry and its link rules: neighbours, the lookup by position, flood fills from
// pointer gears, boosts, and the tooth offsets a placed gear takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "CogmarchFixture.h"
#include "engine/core/GameObject.h"
#include "minigames/cogmarch/board/CogmarchGridMgr.h"
#include "minigames/cogmarch/board/CogmarchMapGrids.h"
#include "minigames/cogmarch/gears/CogmarchGearCtrl.h"

namespace cogmarch_grid_mgr_test {

namespace cm = MiniGame::Cogmarch;
using cm::GearSkewState;
using Skew = GearSkewState;

// Checks the arithmetic of a board with 4 rows and 6 columns, then the rules for gears that stand
// on it. Cells are numbered row by row from 0, and neighbour lists built from those numbers carry
// the flood fills that find linked gears, boosts and separate groups. The fixture puts bare gears
// straight into the cells, and the tests then ask the manager for links or let it choose the tooth
// offset of a newly placed gear. Map, pointer list and video list belong to one shared manager,
// which SetUp initialises before a test places anything.
TEST(CogmarchMapGrids, IndicesNeighboursAndPositions) {
    cm::CogmarchMapGrids map(4, 6, 50, 50, 1, 1);
    // Division truncates toward zero in C++, so -1 gives row 0 and column -1. Callers have to test
    // the index before they use the pair.
    EXPECT_EQ(map.GetRowColByIndex(-1), std::make_pair(0, -1));
    EXPECT_EQ(map.GetRowColByIndex(13), std::make_pair(2, 1));
    EXPECT_FALSE(map.GetGridDataByIndex(-1));
    EXPECT_FALSE(map.IsInMapGridIndex(-1));
    EXPECT_FALSE(map.IsInMapGridIndex(24));
    // The order is left, down, right, up, with -1 where the board ends. GetNeighboerDirection
    // reads the same positions, so 1 means Down; changing one order without the other would turn
    // links the wrong way.
    EXPECT_EQ(map.GetFourIndex(0), (std::vector<int>{-1, 6, 1, -1}));
    EXPECT_EQ(map.GetFourIndex(23), (std::vector<int>{22, -1, -1, 17}));
    EXPECT_EQ(map.GetFourIndex(8), (std::vector<int>{7, 14, 9, 2}));
    EXPECT_TRUE(map.GetFourIndex(-1).empty());
    EXPECT_EQ(map.GetNeighboerDirection(1), cm::GridDirection::Down);
    EXPECT_EQ(map.GetNeighboerDirection(4), cm::GridDirection::None);
    // Six columns of 50 make the width, four rows of 50 the height.
    EXPECT_EQ(map.mapWidth, 300);
    EXPECT_EQ(map.mapHeight, 200);

    const float xs[] = {-3.3125f, -2.0f, -0.6875f, 0.625f, 1.9375f, 3.25f};
    // Row 0 is at the top, and y falls by 1.3125 from row to row, the same distance as between
    // columns.
    const float ys[] = {4.75f, 3.4375f, 2.125f, 0.8125f};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 6; ++col) {
            engine::Vector2 p = map.GetPosByIndex(map.GetIndex(row, col));
            EXPECT_FLOAT_EQ(p.x, xs[col]);
            EXPECT_FLOAT_EQ(p.y, ys[row]);
        }
    // The ring around a corner cell is cut off at the edge: of the nine cells around and including
    // 0, four are on the board.
    EXPECT_EQ(map.GetRoundIndexs(0, 1), (std::vector<int>{0, 1, 6, 7}));
    engine::Vector2 centre = map.GetCenterPt({0, 7});
    EXPECT_FLOAT_EQ(centre.x, (-3.3125f - 2.0f) / 2);
    EXPECT_FLOAT_EQ(centre.y, (4.75f + 3.4375f) / 2);
}

TEST(CogmarchMapGrids, LookupByPositionRoundsHalvesToEven) {
    cm::CogmarchMapGrids map(4, 6, 50, 50, 1, 1);
    struct Case {
        float x, y;
        int row, col;
    };
    // Each coordinate becomes (value - 25) / 50 and is then rounded. 50 gives 0.5 and goes down to
    // 0, 100 gives 1.5 and goes up to 2, 150 gives 2.5 and goes down to 2. A y of -40 gives -1.3,
    // hence row -1.
    const Case cases[] = {
        {25, 25, 0, 0}, {50, 50, 0, 0},   {100, 100, 2, 2}, {150, 150, 2, 2},
        {75, 75, 1, 1}, {125, 125, 2, 2}, {26, -40, -1, 0}, {275, 175, 3, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map.GetRowColByPos({c.x, c.y}), std::make_pair(c.row, c.col)) << c.x << "," << c.y;
    EXPECT_FALSE(map.IsValidPoint({26, -40}));

    // The last constructor argument differs, but setting, reading and deleting a cell must give
    // the same results for all three values.
    for (int kind : {1, 2, 3}) {
        cm::CogmarchMapGrids other(4, 6, 50, 50, 1, kind);
        auto cell = std::make_shared<cm::CogmarchGridData>();
        other.SetGridDataByIndex(cell, 9);
        other.SetGridData(cell, -1, 2);  // ignored
        EXPECT_EQ(other.GetGridDataByIndex(9), cell) << kind;
        other.DelGridDataByIndex(9);
        EXPECT_FALSE(other.GetGridDataByIndex(9)) << kind;
    }
}

class CogmarchGridMgr : public cogmarchtest::CogmarchTest {
protected:
    void SetUp() override {
        CogmarchTest::SetUp();
        mgr()->Init();
        for (int i = 0; i < 24; ++i) {
            auto cell = std::make_shared<cm::CogmarchGridData>();
            cell->index = i + 1;
            mgr()->gridMap->SetGridDataByIndex(cell, i);
        }
    }
    cm::CogmarchGridMgr* mgr() { return cm::CogmarchGridMgr::Instance(); }
    // Type 0 pointer, 1 booster, 2 troop gear.
    cm::CogmarchGearCtrl* Place(int index, int type, Skew skew = Skew::None, bool video = false,
                                float effect = 0) {
        // No config row or view is needed for the link rules: type, boost and cell are written
        // directly into the gear's data.
        engine::GameObject* go = engine::GameObject::Create("gear" + std::to_string(index));
        auto* gear = go->AddComponent<cm::CogmarchGearCtrl>();
        gear->ctrlData->cfg.Type = type;
        gear->ctrlData->cfg.EffectValue = effect;
        gear->ctrlData->gearType = type;
        gear->ctrlData->gridIndex = index;
        gear->SetGearSkewState(skew);
        mgr()->gridMap->GetGridDataByIndex(index)->ndGear = go;
        if (type == 0) mgr()->pointerGearIndexs.push_back(index);
        if (video) mgr()->AddVideoGearIndex(index);
        return gear;
    }
    Skew SkewAt(int index) { return mgr()->GearAt(index)->ctrlData->skewState; }
};

TEST_F(CogmarchGridMgr, APlacedGearMeshesWithItsLinkedNeighbour) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, Skew>> pointers, normals;
        Skew want;
    };
    // The new gear stands on cell 8 (neighbours Left 7, Down 14, Right 9, Up 2).
    const Case cases[] = {
        {"alone", {}, {}, Skew::None},
        {"next to a pointer", {{9, Skew::None}}, {}, Skew::Skew},
        {"first linked normal is skewed", {{1, Skew::None}}, {{7, Skew::Skew}, {2, Skew::None}}, Skew::None},
        {"first linked normal has none", {{1, Skew::None}}, {{7, Skew::None}}, Skew::Skew},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty board. The extra TearDown and SetUp stay paired with the calls
        // the test framework makes before and after the test.
        TearDown();
        SetUp();
        for (auto [i, s] : c.pointers) Place(i, 0, s);
        for (auto [i, s] : c.normals) Place(i, 2, s);
        // The new gear starts out skewed, so the cases that want None show that the offset was
        // really recalculated.
        Place(8, 2, Skew::Skew);
        mgr()->CalculateNewGridAngle(8);
        EXPECT_EQ(SkewAt(8), c.want);
        // The skew is half of a 45-degree step, turned backwards.
        EXPECT_EQ(mgr()->GearAt(8)->ctrlData->angle, c.want == Skew::Skew ? -22.5f : 0.0f);
        for (auto [i, s] : c.normals) EXPECT_EQ(SkewAt(i), s) << "linked gears keep their offsets";
    }
}

TEST_F(CogmarchGridMgr, TheLargerUnlinkedGroupKeepsItsOffsets) {
    // Cells 6, 7 (a group of 2) on the left of cell 8; 9, 10, 11 (a group of 3) on its right.
    Place(6, 2, Skew::None);
    // Cells 6 and 7 start with equal offsets although they touch, so the new alternation from cell
    // 8 shows up as a change on 6.
    Place(7, 2, Skew::None);
    Place(9, 2, Skew::None);
    Place(10, 2, Skew::Skew);
    Place(11, 2, Skew::None);
    Place(8, 2, Skew::None);
    mgr()->CalculateNewGridAngle(8);
    EXPECT_EQ(SkewAt(9), Skew::None);
    EXPECT_EQ(SkewAt(10), Skew::Skew);
    EXPECT_EQ(SkewAt(11), Skew::None);
    EXPECT_EQ(SkewAt(8), Skew::Skew) << "the opposite of its neighbour in the kept group";
    EXPECT_EQ(SkewAt(7), Skew::None);
    EXPECT_EQ(SkewAt(6), Skew::Skew) << "re-alternated outwards from the new gear";
}

TEST_F(CogmarchGridMgr, VideoGearsBlockTheLinkAndBoostersAddUp) {
    Place(0, 0);
    Place(1, 2, Skew::None, true);  // born by video, between the pointer and the troop gear
    Place(2, 2);
    // The two lookups differ on purpose here: IsLinkToPointer does not pass through a video gear,
    // while FindPointerLinks does and lists cell 2 as well. They cannot stand in for each other.
    EXPECT_FALSE(mgr()->IsLinkToPointer(2));
    auto links = mgr()->FindPointerLinks({});
    EXPECT_EQ(links, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(mgr()->IsLinkToPointer(1));

    Place(8, 1, Skew::None, false, 0.5f);
    Place(14, 1, Skew::None, false, 0.25f);
    Place(3, 1, Skew::None, false, 2);
    // From cell 2 the fill reaches 8 below it, 14 through 8, and 3 on its right: 0.5 + 0.25 + 2 =
    // 2.75.
    EXPECT_FLOAT_EQ(mgr()->FindStrongLinksValue(2), 2.75f);
    EXPECT_FLOAT_EQ(mgr()->FindStrongLinksValue(7), 2.75f) << "an empty start reaches its neighbours";
    // Cell 22 and its neighbours 21, 23 and 16 are empty, so there is nothing to add up.
    EXPECT_FLOAT_EQ(mgr()->FindStrongLinksValue(22), 0);

    // The links were collected before the boosters were placed, so 3 is missing from them and
    // leads the one unlinked group.
    auto groups = mgr()->FindUnlinkPointers(links, {});
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].front(), 3);
}

TEST_F(CogmarchGridMgr, TouchingPointersAreListedTwiceAndEmptyCellsAscend) {
    Place(12, 0);
    Place(13, 0);
    Place(20, 2);
    auto links = mgr()->FindPointerLinks({});
    // The fill from pointer 12 reaches 13, which is then listed again as a start of its own. Code
    // that counts the result must allow for such repeats.
    EXPECT_EQ(std::count(links.begin(), links.end(), 13), 2);
    EXPECT_EQ(std::count(links.begin(), links.end(), 12), 1);
    auto empty = mgr()->FindEmptyGrids();
    // Three of the 24 cells are taken. The gear on 20 touches neither pointer but still fills its
    // cell.
    EXPECT_EQ(empty.size(), 21u);
    EXPECT_TRUE(std::is_sorted(empty.begin(), empty.end()));
    EXPECT_EQ(empty.front(), 0);
    EXPECT_FALSE(std::count(empty.begin(), empty.end(), 13));

    mgr()->AddVideoGearIndex(5);
    // Adding twice must leave one entry, and removing an index that is already gone must do
    // nothing.
    mgr()->AddVideoGearIndex(5);
    EXPECT_EQ(mgr()->GetVideoGears(), std::vector<int>{5});
    mgr()->RemoveVideoGearIndex(5);
    mgr()->RemoveVideoGearIndex(5);
    EXPECT_TRUE(mgr()->GetVideoGears().empty());
    EXPECT_EQ(cm::CogmarchGridMgr::GetReverseRotationDir(cm::RotationDir::Clockwise),
              cm::RotationDir::AntiClockwise);
    EXPECT_EQ(mgr()->GetGridMapSize(), std::make_pair(300, 200));
}

}  // namespace cogmarch_grid_mgr_test

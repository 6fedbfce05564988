/*
 * Puts test units into a battle group's cell grid and checks where they stand, which placements
 * are refused, and how the grid is written to text and rebuilt from it. SetCellInfo lays out
 * columns, rows and cell size; AddSoldier then picks a cell itself, while AddOccupySoldiers works
 * on a given one. A placed soldier shows up in the soldiers list, in soldier_add_record under its
 * id and in cell_occupy_data by column and then row, and the checks compare these views. Two short
 * tests at the end cover the index component attached to a soldier and the kill counter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BaseSoldier.h"
#include "battle/BattleExtention.h"
#include "battle/CountableDeadEnemy.h"
#include "battle/SoldierGroup.h"
#include "battle/SoldierIndex.h"
#include "boot/AssetsManager.h"
#include "data/ConfigManager.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/BattleTestUnit.h"
#include "support/EngineFixture.h"

namespace soldier_group_test {

using testsupport::TestUnit;

class SoldierGroup : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Some tests search the captured log, so lines left from earlier work must not count as
        // matches.
        engine::Debug::ClearCapture();
        auto* configs = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        configs->battleConfig->Init();
        tpl = testsupport::TestUnitTemplate();
        ASSERT_NE(tpl, nullptr);
        group = NewGroup();
    }
    void TearDown() override {
        // Tests register soldiers with the shared AssetsManager; they are dropped before the
        // engine objects behind them go away.
        AssetsManager::ResetForTests();
        EngineTest::TearDown();
    }

    ::SoldierGroup* NewGroup(engine::Vector3 at = {}) {
        engine::GameObject* go = engine::GameObject::Create("Group");
        go->transform()->position(at);
        return go->AddComponent<::SoldierGroup>();
    }
    // A test unit (a C11) of the given group type.
    TestUnit* Unit(SoldierGroupType type = SoldierGroupType::Near) {
        // Set the type before handing the unit to a group, which chooses the row and the room in a
        // cell by it.
        auto* unit = engine::Instantiate(tpl)->GetComponent<TestUnit>();
        unit->soldierGroupType = type;
        return unit;
    }
    // Lists the cells recorded for an id in placement order, with x as the column and y as the
    // row. An id without a record gives an empty list.
    static std::vector<engine::Vector2> Cells(const ::SoldierGroup& g, const std::string& id) {
        std::vector<engine::Vector2> out;
        auto it = g.soldier_add_record.find(id);
        if (it == g.soldier_add_record.end()) return out;
        for (const SoldierAddCache& c : it->second)
            out.emplace_back(static_cast<float>(c.cell_col), static_cast<float>(c.cell_row));
        return out;
    }

    // Source object that Unit copies for each soldier; it is also what tests register as the C11
    // asset.
    engine::GameObject* tpl = nullptr;
    ::SoldierGroup* group = nullptr;
};

// The first column is (width - 1) / 2 rounded down, then the search steps right and left in turn.
// Width 6 starts at 2 and goes 3, 1, 4, 0, 5; width 5 also starts at 2 and ends at 0.
TEST_F(SoldierGroup, ARowFillsFromTheMiddleOutward) {
    struct Case {
        int width;
        std::vector<int> columns;
    };
    for (const Case& c : {Case{6, {2, 3, 1, 4, 0, 5}}, Case{5, {2, 3, 1, 4, 0}}, Case{1, {0}}}) {
        ::SoldierGroup* g = NewGroup();
        g->SetCellInfo(c.width, 1, {1, 1});
        // Machines take a cell each, so every placement shows the next column tried.
        for (int i = 0; i <= c.width; ++i) g->AddSoldier(Unit(SoldierGroupType::Machine));
        std::vector<int> placed;
        for (engine::Vector2 cell : Cells(*g, "C11")) placed.push_back(static_cast<int>(cell.x));
        EXPECT_EQ(placed, c.columns) << "width " << c.width;
        // One unit more than there are columns is added: width 5 gets six machines and lists five.
        EXPECT_EQ(g->soldiers.size(), c.columns.size()) << "the one no cell takes is not listed";
    }
}

TEST_F(SoldierGroup, MeleeFillsTheRowsNearestTheEnemy) {
    struct Case {
        BattleCamp camp;
        SoldierGroupType type;
        int row;
    };
    // With four rows, PC melee takes row 0 and ranged units row 3. The AI camp is mirrored: Mount
    // goes to row 3, Remote and Machine to row 0.
    for (const Case& c :
         {Case{BattleCamp::PC, SoldierGroupType::Mount, 0}, Case{BattleCamp::PC, SoldierGroupType::Near, 0},
          Case{BattleCamp::PC, SoldierGroupType::Remote, 3}, Case{BattleCamp::AI, SoldierGroupType::Mount, 3},
          Case{BattleCamp::AI, SoldierGroupType::Remote, 0},
          Case{BattleCamp::AI, SoldierGroupType::Machine, 0}}) {
        ::SoldierGroup* g = NewGroup();
        // The camp must be known before a soldier is added, since it decides the row and is passed
        // on to the soldier.
        g->SetCamp(c.camp, false);
        g->SetCellInfo(3, 4, {1, 1});
        TestUnit* unit = Unit(c.type);
        g->AddSoldier(unit);
        std::vector<engine::Vector2> cells = Cells(*g, "C11");
        ASSERT_EQ(cells.size(), 1u);
        EXPECT_EQ(static_cast<int>(cells[0].y), c.row)
            << "camp " << static_cast<int>(c.camp) << " group " << static_cast<int>(c.type);
        EXPECT_EQ(unit->soldierCamp, c.camp);
        EXPECT_EQ(unit->transform()->parent(), g->transform());
    }
}

TEST_F(SoldierGroup, ACellHoldsOneGroupTypeUpToItsCount) {
    group->SetCellInfo(2, 1, {2, 2});
    // The result is the soldier's place within the cell, counted from 0; -1 means it was refused.
    EXPECT_EQ(group->AddOccupySoldiers(0, 0, Unit(SoldierGroupType::Near)), 0);
    TestUnit* remote = Unit(SoldierGroupType::Remote);
    EXPECT_FALSE(group->canPlaceSoldierAt(0, 0, remote)) << "a Near cell with room";
    EXPECT_EQ(group->AddOccupySoldiers(0, 0, remote), -1);
    EXPECT_TRUE(group->canPlaceSoldierAt(0, 0, Unit(SoldierGroupType::Near)));
    EXPECT_TRUE(group->canPlaceSoldierAt(1, 0, remote)) << "a free cell takes anyone";
    // Column 0 is closed to a Remote unit because it holds a Near one, so the answer rests on the
    // empty column 1 alone. Once a machine takes that column, the same question is answered with
    // no.
    EXPECT_TRUE(group->CanPlaceSoldier(remote));

    // A machine fills a cell alone; the next is refused with the full-cell line.
    EXPECT_EQ(group->AddOccupySoldiers(1, 0, Unit(SoldierGroupType::Machine)), 0);
    EXPECT_FALSE(group->canPlaceSoldierAt(1, 0, Unit(SoldierGroupType::Machine)));
    EXPECT_EQ(group->AddOccupySoldiers(1, 0, Unit(SoldierGroupType::Machine)), -1);
    // The logged line says that the cell at column 1, row 0 is full with 1 soldier, of type C11
    // and group type Machine.
    EXPECT_TRUE(engine::Debug::CaptureContains(
        "1列0行 格子中士兵数量已满(1),该格子士兵类型是 C11,组别类型是Machine"));
    EXPECT_FALSE(group->CanPlaceSoldier(remote));
}

TEST_F(SoldierGroup, SoldiersStandAtTheQuarterCentresOfTheirCell) {
    // Mounts: four to a cell, two by two.
    ::SoldierGroup* g = NewGroup({10, 0, 20});
    g->SetCellInfo(2, 2, {2, 2});
    // The grid is centred on the group: two cells of size 2 around (10, 20) span x from 8 to 12
    // and z from 18 to 22. Cell (0, 0) therefore has its centre at x = 8 + 1 and z = 22 - 1.
    EXPECT_EQ(g->GetCellCenterPosition(0, 0), (engine::Vector3{9, 0, 21})) << "row 0 has the largest z";
    EXPECT_EQ(g->GetCellCenterPosition(1, 1), (engine::Vector3{11, 0, 19}));
    // The extra argument asks for the centre of a block of cells: 2 by 2 starting at (0, 0) is the
    // whole grid, so its centre is the group's position.
    EXPECT_EQ(g->GetCellCenterPosition(0, 0, {2, 2}), (engine::Vector3{10, 0, 20}));
    EXPECT_EQ(g->GetCellCenterPosition(5, 0), (engine::Vector3{})) << "a cell the grid lacks";
    g->transform()->rotation(engine::Quaternion::Euler(0, 90, 0));
    // The grid is laid out again after the turn, so this covers the layout calculation and not
    // just centres kept from before.
    g->SetCellInfo(2, 2, {2, 2});
    EXPECT_EQ(g->GetCellCenterPosition(0, 0), (engine::Vector3{9, 0, 21})) << "rotation is ignored";

    std::vector<TestUnit*> units;
    for (int i = 0; i < 4; ++i) {
        units.push_back(Unit(SoldierGroupType::Mount));
        EXPECT_EQ(g->AddOccupySoldiers(1, 1, units.back()), i);
    }
    // Cell (1, 1) has its centre at (11, 19), and each quarter centre lies 0.5 away on both axes.
    // Places 0 and 1 are the left and right of the larger z, places 2 and 3 those of the smaller
    // z.
    const engine::Vector3 expected[] = {
        {10.5f, 0, 19.5f}, {11.5f, 0, 19.5f}, {10.5f, 0, 18.5f}, {11.5f, 0, 18.5f}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(engine::Approximately(units[i]->transform()->position(), expected[i])) << "soldier " << i;
}

TEST_F(SoldierGroup, RemovalTakesBackTheNewestPlacementOfAnId) {
    group->SetCellInfo(3, 1, {1, 1});
    // Ref turns false once its object is destroyed, which lets the test ask about removed units; a
    // raw pointer could not be checked that way.
    std::vector<engine::Ref<TestUnit>> units;
    for (int i = 0; i < 3; ++i) {
        units.emplace_back(Unit(SoldierGroupType::Mount));
        group->AddSoldier(units.back().get());
    }
    // All three mounts share the middle cell, column 1. The two removals take units[2] and then
    // units[1], leaving units[0].
    EXPECT_TRUE(group->RemoveSoldier("C11"));
    EXPECT_TRUE(group->RemoveSoldier("C11"));
    ASSERT_EQ(group->soldiers.size(), 1u);
    EXPECT_EQ(group->soldiers[0].get(), units[0].get());
    EXPECT_EQ(group->cell_occupy_data[1][0]->soldierList.size(), 1u);
    EXPECT_FALSE(units[2]) << "gone back: not from a pool, so destroyed";
    EXPECT_FALSE(units[1]);
    EXPECT_TRUE(units[0]);

    EXPECT_TRUE(group->RemoveSoldier("C11"));
    EXPECT_FALSE(group->isCellOccupied(1, 0)) << "an emptied cell is a free slot";
    // Emptying a cell keeps its entry in the map, so row 0 is still found under column 1 although
    // nobody stands there.
    EXPECT_TRUE(group->cell_occupy_data[1].count(0));
    // Removal fails when no placement of the id is left, and equally for an id that was never
    // placed.
    EXPECT_FALSE(group->RemoveSoldier("C11"));
    EXPECT_FALSE(group->RemoveSoldier("B2"));
    EXPECT_EQ(group->ToSaveData(), "");
}

TEST_F(SoldierGroup, ANewGridPlacesEverySoldierOnce) {
    // Three columns start in column 1, two in column 0.
    group->SetCellInfo(3, 1, {2, 2});
    group->AddSoldier(Unit(SoldierGroupType::Mount));
    group->AddSoldier(Unit(SoldierGroupType::Mount));
    ASSERT_TRUE(group->isCellOccupied(1, 0));
    // Laying out a new grid seats the listed soldiers again by the normal search, which moves both
    // from column 1 to column 0.
    group->SetCellInfo(2, 1, {2, 2});
    EXPECT_EQ(group->soldiers.size(), 2u);
    EXPECT_FALSE(group->isCellOccupied(1, 0)) << "the old grid's cell is gone";
    ASSERT_TRUE(group->isCellOccupied(0, 0));
    EXPECT_EQ(group->cell_occupy_data[0][0]->soldierList.size(), 2u);
    // Each soldier is written as `column,row,id#`, so two in one cell give the same item twice.
    EXPECT_EQ(group->ToSaveData(), "0,0,C11#0,0,C11#");
    // Even an unchanged size rebuilds the cells. If the old occupants were kept while the soldiers
    // were seated again, the count would be 4.
    group->SetCellInfo(2, 1, {2, 2});
    EXPECT_EQ(group->cell_occupy_data[0][0]->soldierList.size(), 2u) << "each soldier counted once";
}

TEST_F(SoldierGroup, TheGridTextRoundTrips) {
    // Loading finds soldiers by their type in the asset cache, so each type named in the text must
    // be registered first.
    AssetsManager::Instance()->AddSoldierCache(SoldierAssetType::Player, SoldierType::C11,
                                               tpl->GetComponent<TestUnit>());
    EXPECT_EQ(group->ToSaveData(), "");
    group->SetCellInfo(3, 2, {1, 1});
    group->AddSoldier(Unit(SoldierGroupType::Remote));
    group->AddSoldier(Unit(SoldierGroupType::Remote));
    auto* other = engine::Instantiate(tpl)->GetComponent<TestUnit>();
    other->soldierType = SoldierType::B2;
    other->soldierGroupType = SoldierGroupType::Machine;
    group->AddSoldier(other);
    const std::string text = group->ToSaveData();
    // Both Remote units go to the back row, 1, and share the middle column, 1. The machine cannot
    // join them and takes the next column tried, 2.
    EXPECT_EQ(text, "1,1,C11#1,1,C11#2,1,B2#");

    ::SoldierGroup* copy = NewGroup();
    copy->SetCellInfo(3, 2, {1, 1});
    AssetsManager::Instance()->AddSoldierCache(SoldierAssetType::Player, SoldierType::B2, other);
    copy->LoadSaveData(text, nullptr);
    EXPECT_EQ(copy->ToSaveData(), "1,1,C11#1,1,C11#2,1,B2#");
    EXPECT_EQ(copy->soldiers.size(), 3u);
    EXPECT_EQ(copy->cell_occupy_data[1][1]->soldierList.size(), 2u);
    EXPECT_EQ(copy->soldiers[0]->transform()->parent(), copy->transform());
}

TEST_F(SoldierGroup, AGridTextThatDoesNotReadIsSkippedItemByItem) {
    AssetsManager::Instance()->AddSoldierCache(SoldierAssetType::Player, SoldierType::C11,
                                               tpl->GetComponent<TestUnit>());
    group->SetCellInfo(3, 2, {1, 1});
    // The bad items have too few or too many fields, a column that is no whole number, an empty
    // field, a type that is unknown, numeric or Invalid, and a row too large for a 32-bit int.
    for (const char* bad : {"1,0#", "1,0,C11,9#", "x,0,C11#", "1.5,0,C11#", "1,,C11#", "0,0,Nobody#",
                            "0,0,7#", "0,0,Invalid#", "0,99999999999,C11#"}) {
        // Cleared on each pass, or the error from an earlier bad item would satisfy the check for
        // this one.
        engine::Debug::ClearCapture();
        group->LoadSaveData(std::string(bad) + "#2,1,C11#", nullptr);
        EXPECT_TRUE(engine::Debug::CaptureContains("SoldierGroup.LoadSaveData", engine::LogType::Error))
            << bad;
    }
    // The group is kept through the loop, so each of the nine passes adds one soldier.
    EXPECT_EQ(group->soldiers.size(), 9u) << "the good item after each bad one";
    EXPECT_EQ(Cells(*group, "C11").size(), 9u);
    // Empty text and bare separators hold no items and add nobody.
    group->LoadSaveData("", nullptr);
    group->LoadSaveData("###", nullptr);
    EXPECT_EQ(group->soldiers.size(), 9u);
}

TEST_F(SoldierGroup, TheCampTurnsTheGroupOnlyWhenAsked) {
    // With false the camp is stored but the facing stays. With true the group also turns, AI
    // toward -z and PC toward +z.
    group->SetCamp(BattleCamp::AI, false);
    EXPECT_EQ(group->groupCamp, BattleCamp::AI);
    EXPECT_TRUE(engine::Approximately(group->transform()->forward(), {0, 0, 1}));
    group->SetCamp(BattleCamp::AI, true);
    EXPECT_TRUE(engine::Approximately(group->transform()->forward(), {0, 0, -1}));
    group->SetCamp(BattleCamp::PC, true);
    EXPECT_TRUE(engine::Approximately(group->transform()->forward(), {0, 0, 1}));

    TestUnit* direct = Unit();
    TestUnit* summoned = Unit();
    group->SetCamp(BattleCamp::AI, false);
    // DirectAddSoldier lists the soldier without giving it a cell. SetSoldierParent passes on only
    // the camp and the parent, so a summoned unit is missing from the list.
    group->DirectAddSoldier(direct);
    group->SetSoldierParent(summoned);
    EXPECT_EQ(direct->soldierCamp, BattleCamp::AI);
    EXPECT_EQ(summoned->soldierCamp, BattleCamp::AI);
    EXPECT_EQ(summoned->transform()->parent(), group->transform());
    ASSERT_EQ(group->soldiers.size(), 1u) << "a summon is not listed";
    EXPECT_EQ(group->soldiers[0].get(), direct);
    EXPECT_TRUE(group->soldier_add_record.empty()) << "no cell is used";
}

TEST(SoldierIndex, IsAttachedOnFirstUse) {
    // This test has no fixture, so it needs its own engine runtime before any object is created.
    engine::Runtime runtime;
    auto* soldier = engine::GameObject::Create("s")->AddComponent<BaseSoldier>();
    // The first request adds the component with index -1. Later ones must return that same
    // component, or an index already set would be lost.
    SoldierIndex* index = BattleExtention::GetSoldierIndex(soldier);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->soldierIndex, -1);
    index->SetIndex(4);
    EXPECT_EQ(BattleExtention::GetSoldierIndex(soldier), index);
    EXPECT_EQ(soldier->GetComponents<SoldierIndex>().size(), 1u);
    EXPECT_EQ(BattleExtention::GetSoldierIndex(nullptr), nullptr);
}

TEST(CountableDeadEnemy, CountsKillsOnTopOfEarlierAttempts) {
    CountableDeadEnemy kills;
    // Kills from earlier attempts are the starting value, and new ones add to it: 5 + 2 = 7.
    kills.SyncInit(5);
    kills.CalCount(2);
    EXPECT_EQ(kills.Count(), 7);
    // Reset must clear the synced 5 as well; if it stayed, the three kills below would read 8.
    kills.Reset();
    for (int i = 0; i < 3; ++i) kills.CalCount(1);
    EXPECT_EQ(kills.Count(), 3);
}

}  // namespace soldier_group_test

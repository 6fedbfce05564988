// The Goblins field: the grid generator, the cells with their armies and glide, the
// neighbourhood helpers, and the level files with their export.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/player/GameTest.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/PrefabLoader.h"
#include "events/goblins/CellUtils.h"
#include "events/goblins/EnvGenerator.h"
#include "events/goblins/GoblinsArmy.h"
#include "events/goblins/GoblinsBuilding.h"
#include "events/goblins/GoblinsCell.h"
#include "events/goblins/GoblinsCellEx.h"
#include "events/goblins/GoblinsLevelJson.h"
#include "events/goblins/GoblinsSceneSet.h"

namespace goblins_field_test {

using engine::Vector2;
using engine::Vector3;

// Base for the grid tests in this namespace. Grid has to run first, because Cell and Building look
// cells up through env, and Army needs a cell to stand on. Grid, armies and buildings are live
// engine objects, so a test's steps build on what the earlier steps left on the field.
class GoblinsFieldTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GoblinsSceneSet::RegisterComponents();
    }
    // A grid of rows × cols cells of 2 × 3 world units.
    EnvGenerator* Grid(int rows, int cols, const std::vector<std::string>& models = {}) {
        // A further call creates a second generator and points env at it without removing the
        // earlier one, so a test that lays several grids this way destroys the old one itself.
        env = engine::GameObject::Create("SceneSet")->AddComponent<EnvGenerator>();
        // x is a cell's width along the columns and y its depth along the rows. Size, rows and
        // columns are set before GenerateCell, which builds the grid from them.
        env->cell_size = {2, 3};
        env->row = rows;
        env->col = cols;
        env->GenerateCell(models);
        return env;
    }
    // Gives nullptr for a coordinate outside the grid.
    GoblinsCell* Cell(int r, int c) const { return env->FindCell(r, c); }
    // An army standing on the cell.
    GoblinsArmy* Army(GoblinsCell* cell, ArmyCamp camp, double hp = 1, int lv = 1) {
        // The army is a free object until MoveArmy ties it to the cell. An hp of 0 makes a dead
        // army that still stands on its cell.
        auto* army = engine::GameObject::Create("army")->AddComponent<GoblinsArmy>();
        army->camp = camp;
        army->curHp = hp;
        army->lv = lv;
        cell->MoveArmy(army, cell->transform()->position(), true);
        return army;
    }
    // A building covering the 3 × 3 block around its main cell, as the event manager lays it.
    GoblinsBuilding* Building(GoblinsCell* main, bool occupied, int id = 1, int lv = 1) {
        // Coordinates hold the row in x and the column in y. A main cell at (1,4) takes rows 0 to
        // 2 and columns 3 to 5. Neighbours beyond the grid come back null from FindCell and are
        // skipped, so a building near the edge covers fewer cells.
        auto* building = engine::GameObject::Create("building")->AddComponent<GoblinsBuilding>();
        building->occupied = occupied;
        building->buildingId = id;
        // One id serves both fields, so a test cannot tell them apart through this helper.
        building->building_hpId = id;
        building->lv = lv;
        building->model = engine::GameObject::Create("model", building->transform());
        building->SetCell(main);
        // The main cell is linked, flagged and locked by hand here, while the cells around it get
        // their link to the same building through TakeByBuilding.
        main->gBuilding = building;
        main->isBuildMainCell = true;
        main->Locked(true);
        for (Vector2 offset : CellUtils::Const_8Neighbor)
            if (GoblinsCell* around = env->FindCell(main->coord.x + offset.x, main->coord.y + offset.y))
                around->TakeByBuilding(building);
        return building;
    }

    // Null until Grid runs, then the most recent generator. The scene object owns it, so the
    // pointer dangles once that object is destroyed.
    EnvGenerator* env = nullptr;
};

// These four fixtures give the suites the names of the production types and hide those types
// inside this namespace, which is why the tests below write ::GoblinsCell or ::CellUtils. They
// follow the base fixture, so the unqualified names in its helpers still mean the production
// types.
class EnvGenerator : public GoblinsFieldTest {};
class CellUtils : public GoblinsFieldTest {};
class GoblinsCell : public GoblinsFieldTest {};
class GoblinsLevelJson : public GoblinsFieldTest {};

TEST_F(EnvGenerator, TheGridIsNamedPlacedAndSizedCellByCell) {
    Grid(2, 3);
    ASSERT_TRUE(env->root);
    EXPECT_EQ(env->root->gameObject()->name(), "Cell Root");
    ASSERT_EQ(env->cells.size(), 2u);
    ASSERT_EQ(env->cells[1].size(), 3u);

    ::GoblinsCell* cell = Cell(1, 2);
    ASSERT_NE(cell, nullptr);
    // The xy part is the running index, row × columns + column: 1 × 3 + 2 = 5.
    EXPECT_EQ(cell->gameObject()->name(), "cell(1,2(xy=5))");
    EXPECT_EQ(cell->coord, Vector2(1, 2));
    EXPECT_EQ(cell->env.get(), env);
    // For cell (1,2) with 2 × 3 cells that is x = 2.5 × 2 = 5 and z = 1 × 3 = 3. The half-cell
    // shift applies to x and not to z.
    EXPECT_EQ(cell->transform()->position(), Vector3(5, 0, 3)) << "((c + 0.5) × width, 0, r × depth)";
    EXPECT_EQ(cell->transform()->parent(), env->root.get());
    ASSERT_NE(cell->Model(), nullptr);
    // The model is stretched to the cell's width and depth and keeps a height of 1.
    EXPECT_EQ(cell->Model()->transform()->localScale(), Vector3(2, 1, 3));
    ASSERT_NE(cell->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(cell->GetComponent<engine::BoxCollider>()->size(), Vector3(2, 0.2f, 3));
    EXPECT_EQ(cell->gameObject()->layer(), engine::LayerMask::NameToLayer("GoblinsCell"));
    EXPECT_TRUE(cell->mesh);

    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(Cell(r, c)->Model()->name(), "default") << "no model list";
    EXPECT_EQ(Cell(0, 0)->transform()->childCount(), 1) << "the template's model was replaced, not kept";
}

TEST_F(EnvGenerator, ModelsComeFromTheListByCellIndexAndAreLoadedOnce) {
    Grid(2, 2, {"grass1", "default", "grass2", "grass1"});
    // The list is read row by row, so with two columns cell (1,0) takes entry 1 × 2 + 0 = 2, which
    // is grass2.
    EXPECT_EQ(Cell(0, 0)->Model()->name(), "grass1");
    EXPECT_EQ(Cell(0, 1)->Model()->name(), "default");
    EXPECT_EQ(Cell(1, 0)->Model()->name(), "grass2");
    EXPECT_EQ(Cell(1, 1)->Model()->name(), "grass1");
    // Four cells share three distinct names, and "default" has an entry of its own in the map.
    EXPECT_EQ(env->cellModel_Map.size(), 3u);
    EXPECT_EQ(env->GetCellModel("grass1"), env->cellModel_Map["grass1"]);

    // Emptying the capture first ties the message found below to the failed load of "lava".
    engine::Debug::ClearCapture();
    EXPECT_EQ(env->GetCellModel("lava"), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("Prefabs/Goblins/CellModels/lava"));
}

TEST_F(EnvGenerator, FindCellAnswersOnlyInsideTheGrid) {
    Grid(3, 4);
    struct Case {
        // Floats let one table feed both overloads of FindCell. isInt picks the overload, and the
        // integer cases are cast back before the call.
        float r, c;
        bool isInt;
        std::optional<Vector2> found;
    };
    // The float overload cuts the fraction off toward zero instead of rounding down, so -0.5 still
    // lands in row 0, and 1.9 in row 1. A column of 4.0 is already past the last column, 3.
    const Case cases[] = {
        {-1, 0, true, std::nullopt},        {3, 0, true, std::nullopt},
        {0, 4, true, std::nullopt},         {0, -1, true, std::nullopt},
        {2, 3, true, Vector2(2, 3)},        {0, 0, true, Vector2(0, 0)},
        {1.9f, 0.2f, false, Vector2(1, 0)}, {-0.5f, 3.7f, false, Vector2(0, 3)},
        {2.99f, 4.0f, false, std::nullopt},
    };
    for (const Case& k : cases) {
        ::GoblinsCell* cell =
            k.isInt ? env->FindCell(static_cast<int>(k.r), static_cast<int>(k.c)) : env->FindCell(k.r, k.c);
        if (!k.found) {
            EXPECT_EQ(cell, nullptr) << k.r << "," << k.c;
            continue;
        }
        ASSERT_NE(cell, nullptr) << k.r << "," << k.c;
        EXPECT_EQ(cell->coord, *k.found) << k.r << "," << k.c;
    }
}

TEST_F(EnvGenerator, ASecondGridReplacesTheFirst) {
    Grid(2, 2);
    // The handle turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::Transform> first = env->root;
    env->row = 1;
    env->col = 3;
    env->GenerateCell();
    EXPECT_FALSE(first) << "the first grid is gone";
    EXPECT_TRUE(env->root);
    ASSERT_EQ(env->cells.size(), 1u);
    EXPECT_EQ(env->cells[0].size(), 3u);
    // Row 1 existed in the first grid, so an answer here would mean old cells were still
    // reachable.
    EXPECT_EQ(env->FindCell(1, 0), nullptr);
}

TEST_F(CellUtils, NeighboursDirectionsTargetsAndRoomOnASmallGrid) {
    Grid(3, 3);
    // Corners: the missing directions' slots are empty, in their places (Up, Down, Left, Right).
    std::array<::GoblinsCell*, 4> low = ::CellUtils::GetAdjoinCell(Cell(0, 0));
    // Up is the next higher row and Right the next higher column, so the lowest corner has just
    // those two neighbours. The empty slots keep their positions, which lets callers index by
    // direction.
    EXPECT_EQ(low, (std::array<::GoblinsCell*, 4>{Cell(1, 0), nullptr, nullptr, Cell(0, 1)}));
    std::array<::GoblinsCell*, 4> high = ::CellUtils::GetAdjoinCell(Cell(2, 2));
    EXPECT_EQ(high, (std::array<::GoblinsCell*, 4>{nullptr, Cell(1, 2), Cell(2, 1), nullptr}));

    struct Direction {
        int r, c;
        CellDirection expected;
    };
    // Seen from the centre (1,1): the cell itself and the diagonals have no direction, and a step
    // along one axis does.
    for (const Direction& d : std::initializer_list<Direction>{{1, 1, CellDirection::None},
                                                               {2, 2, CellDirection::None},
                                                               {0, 0, CellDirection::None},
                                                               {2, 1, CellDirection::Up},
                                                               {0, 1, CellDirection::Down},
                                                               {1, 0, CellDirection::Left},
                                                               {1, 2, CellDirection::Right}})
        EXPECT_EQ(::CellUtils::GetCellDirection(Cell(1, 1), Cell(d.r, d.c)), d.expected) << d.r << "," << d.c;
    // Sharing a row is not enough; the cells are two columns apart, and a direction needs
    // neighbours one step apart.
    EXPECT_EQ(::CellUtils::GetCellDirection(Cell(0, 0), Cell(0, 2)), CellDirection::None);
    EXPECT_FALSE(::CellUtils::isCellAdjoin(Cell(0, 0), nullptr));
    // Row × columns + column: 2 × 3 + 1 = 7.
    EXPECT_EQ(::CellUtils::Coord2XY(Cell(2, 1)->coord, 3), 7);

    // Room around: an edge cell misses a neighbour; the middle of an empty grid has room, and a
    // locked neighbour does not count against it, an army does.
    EXPECT_FALSE(::CellUtils::isCellAroundEmpty(Cell(0, 1), ::CellUtils::Const_8Neighbor));
    Cell(0, 0)->Locked(true);
    EXPECT_TRUE(::CellUtils::isCellAroundEmpty(Cell(1, 1), ::CellUtils::Const_8Neighbor));
    // (2,0) touches the centre diagonally, so this also shows that the corners of the block are
    // checked.
    Army(Cell(2, 0), ArmyCamp::Enemy);
    EXPECT_FALSE(::CellUtils::isCellAroundEmpty(Cell(1, 1), ::CellUtils::Const_8Neighbor));
}

TEST_F(CellUtils, ValidTargetsAndEmptyNeighboursByWhatStandsThere) {
    Grid(3, 6);
    Army(Cell(0, 0), ArmyCamp::Self);
    // An hp of 0 does not take the army off its cell, so target checks have to look at the hp as
    // well as at the army's presence.
    Army(Cell(0, 1), ArmyCamp::Enemy, 0);  // dead, still on the field
    Army(Cell(0, 2), ArmyCamp::Enemy, 5);
    Building(Cell(1, 4), false);  // covers rows 0 to 2, columns 3 to 5

    struct Case {
        const char* what;
        int r, c;
        ArmyCamp caller;
        bool valid;
    };
    // The answer depends on who asks: the same living enemy at (0,2) is a target for the player
    // and none for another enemy. For the player, an unoccupied building counts too, even from a
    // cell at the edge of its block.
    const Case cases[] = {
        {"an enemy on a player army", 0, 0, ArmyCamp::Enemy, true},
        {"a player on a dead enemy without a building", 0, 1, ArmyCamp::Self, false},
        {"a player on a living enemy", 0, 2, ArmyCamp::Self, true},
        {"a player on its own army", 0, 0, ArmyCamp::Self, false},
        {"an enemy on an enemy", 0, 2, ArmyCamp::Enemy, false},
        {"a player on an unoccupied building's cell", 2, 5, ArmyCamp::Self, true},
        {"a player on an empty cell", 2, 0, ArmyCamp::Self, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(::CellUtils::HasValidTarget(Cell(k.r, k.c), k.caller), k.valid) << k.what;
    EXPECT_FALSE(::CellUtils::HasValidTarget(nullptr, ArmyCamp::Self));
    // The flag is changed through the main cell and read from the corner (2,5), because both cells
    // refer to one building.
    Cell(1, 4)->gBuilding->occupied = true;
    EXPECT_FALSE(::CellUtils::HasValidTarget(Cell(2, 5), ArmyCamp::Self)) << "an occupied building";
    EXPECT_TRUE(GoblinsCellEx::HasEnemyArmy(Cell(0, 2), ArmyCamp::Self));
    EXPECT_FALSE(GoblinsCellEx::HasUnoccpiedBuilding(Cell(2, 5)));

    // Empty neighbours: a living enemy, a building's cell or a locked cell is no room; an empty
    // unlocked cell, a player army or a dead enemy is.
    EXPECT_FALSE(::CellUtils::HasEmptyNeighbor(Cell(0, 3))) << "a living enemy and building cells";
    EXPECT_TRUE(::CellUtils::HasEmptyNeighbor(Cell(2, 1))) << "empty cells around";
    Cell(1, 0)->Locked(true);
    GoblinsArmy* right = Army(Cell(2, 1), ArmyCamp::Enemy, 3);
    // The diagonal cell (1,1) is empty and unlocked, yet the answer is false, so the check looks
    // at the four adjoining cells and not at the corners. Two of those four lie outside the grid
    // and give no room either.
    EXPECT_FALSE(::CellUtils::HasEmptyNeighbor(Cell(2, 0))) << "locked below, a living enemy beside";
    right->curHp = 0;
    EXPECT_TRUE(::CellUtils::HasEmptyNeighbor(Cell(2, 0))) << "the enemy beside is dead";
    right->camp = ArmyCamp::Self;
    EXPECT_TRUE(::CellUtils::HasEmptyNeighbor(Cell(2, 0))) << "a player army beside";

    // Pins the order as well as the content. The centre (0,0) is left out, so callers such as
    // Building handle the main cell separately.
    EXPECT_EQ(::CellUtils::Const_8Neighbor,
              (std::array<Vector2, 8>{Vector2(1, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, -1),
                                      Vector2(0, -1), Vector2(-1, 0), Vector2(-1, -1), Vector2(-1, 1)}));
}

// These conversions work on the enum alone, so the test needs no grid and no fixture.
TEST(CellDirectionEx, EachDirectionStepsFacesAndTurnsBackAsTheFieldExpects) {
    struct Case {
        CellDirection direction;
        Vector2 step;
        Vector3 facing;
        CellDirection opposite;
    };
    // Rows grow along z and columns along x, so Up faces 0 degrees and Right 90. None steps
    // nowhere and is its own opposite.
    const Case cases[] = {
        {CellDirection::Up, {1, 0}, {0, 0, 0}, CellDirection::Down},
        {CellDirection::Down, {-1, 0}, {0, 180, 0}, CellDirection::Up},
        {CellDirection::Left, {0, -1}, {0, -90, 0}, CellDirection::Right},
        {CellDirection::Right, {0, 1}, {0, 90, 0}, CellDirection::Left},
        {CellDirection::None, {0, 0}, {0, 0, 0}, CellDirection::None},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(CellDirectionEx::ToCoordOffset(k.direction), k.step) << static_cast<int>(k.direction);
        EXPECT_EQ(CellDirectionEx::ToEulerAngles(k.direction), k.facing) << static_cast<int>(k.direction);
        EXPECT_EQ(CellDirectionEx::Opposite(k.direction), k.opposite) << static_cast<int>(k.direction);
    }
}

TEST_F(GoblinsCell, AnArmyGlidesAQuarterOfTheWayEachFrameAndStopsNearItsPlace) {
    Grid(1, 2);
    ::GoblinsCell* cell = Cell(0, 0);
    GoblinsArmy* army = Army(cell, ArmyCamp::Self);
    // Set after Army has placed it, so the glide starts four units from its target, which is given
    // in the cell's local space.
    army->localPosition({4, 0, 0});
    cell->ResetObjPos({0, 0, 0});
    Frames(1);
    // A quarter of the remaining distance goes each frame: 4 - 1 = 3, then 3 - 0.75 = 2.25.
    EXPECT_FLOAT_EQ(army->localPosition().x, 3);
    Frames(1);
    EXPECT_FLOAT_EQ(army->localPosition().x, 2.25f);
    // 4 × 0.75^16 ≈ 0.0401 is within 0.05 of the place: that frame's move is the last.
    Frames(40);
    EXPECT_FALSE(cell->resetArmyAnima);
    // The glide ends without snapping to the target: the last move leaves 4 × 0.75^17 ≈ 0.030068.
    // The 40 frames are well beyond the 17 moves needed in total.
    EXPECT_NEAR(army->localPosition().x, 0.030068, 1e-5);

    // Starts a new glide first; the earlier one has already ended, so the check below would
    // otherwise prove nothing.
    cell->ResetObjPos({1, 0, 0});
    cell->SetArmyPos({7, 0, 9});
    EXPECT_FALSE(cell->resetArmyAnima) << "placing stops the glide";
    // SetArmyPos takes a world position, unlike the local target of ResetObjPos.
    EXPECT_EQ(army->position(), Vector3(7, 0, 9));
}

TEST_F(GoblinsCell, MovingSwappingAndPlacingArmies) {
    Grid(1, 3);
    ::GoblinsCell* a = Cell(0, 0);
    ::GoblinsCell* b = Cell(0, 1);
    GoblinsArmy* army = Army(a, ArmyCamp::Self);
    // The link is kept twice, in the army's own parent field and in the transform hierarchy, and a
    // move has to update both.
    EXPECT_EQ(army->parent.get(), a);
    EXPECT_EQ(army->transform()->parent(), a->transform());

    engine::Debug::ClearCapture();
    ::GoblinsCell::SwitchArmyFromCell(a, b, {0, 0, 0}, false);
    EXPECT_EQ(b->gArmy.get(), army);
    EXPECT_FALSE(a->HasArmy());
    EXPECT_FALSE(a->resetArmyAnima) << "the emptied cell has nothing to glide";
    ::GoblinsCell::SwitchArmyFromCell(b, a, a->transform()->position(), true);
    ::GoblinsCell::SwitchArmyFromCell(a, b, {0, 0, 0}, false);
    EXPECT_FALSE(engine::Debug::CaptureContains("Army is NUll")) << "a swap with an empty cell is no fault";
    EXPECT_EQ(army->transform()->parent(), b->transform());
    // With false as the last argument, the army changes cells at once but glides to its place, and
    // the third argument becomes the glide's target.
    EXPECT_TRUE(b->resetArmyAnima);
    EXPECT_EQ(b->resetPos, Vector3(0, 0, 0));

    engine::Debug::ClearCapture();
    // a was emptied by the last swap, so this call finds no army and logs that instead of moving
    // something.
    a->SetArmyPos({1, 2, 3});
    EXPECT_TRUE(engine::Debug::CaptureContains("Army is NUll"));

    // An army in the cell does not block placing by itself; one that cannot move does, and so does
    // a lock on an empty cell.
    EXPECT_TRUE(b->CanPlace());
    army->canMove = false;
    EXPECT_FALSE(b->CanPlace());
    EXPECT_TRUE(a->CanPlace());
    a->Locked(true);
    EXPECT_FALSE(a->CanPlace());
    // Empty tells whether something stands on the cell and ignores the lock set just above.
    EXPECT_TRUE(a->Empty());

    EXPECT_TRUE(a->Equals(Cell(0, 0)));
    EXPECT_FALSE(a->Equals(b));
    EXPECT_FALSE(a->Equals(nullptr));
}

TEST_F(GoblinsCell, SelectionShowsTheMarkOverUnlockedCellsAndDestroyingClearsTheCell) {
    Grid(2, 2);
    engine::GameObject* mark = engine::GameObject::Create("mark");
    // Starts hidden, so the two checks below can tell a refused selection from an accepted one.
    mark->SetActive(false);
    env->selectedMark = mark->transform();

    Cell(0, 0)->Locked(true);
    Cell(0, 0)->onSelected();
    EXPECT_FALSE(mark->activeSelf()) << "a locked cell is not selected";
    Cell(1, 1)->onSelected();
    EXPECT_TRUE(mark->activeSelf());
    // The mark sits at the cell's own position, x = 1.5 × 2 = 3 and z = 1 × 3 = 3, raised by 0.6.
    EXPECT_EQ(mark->transform()->position(), Vector3(3, 0.6f, 3));

    Building(Cell(1, 1), false);  // also covers the three cells that exist around it
    EXPECT_TRUE(Cell(0, 0)->HasBuilding());
    Cell(0, 0)->DestroyObj();
    EXPECT_FALSE(Cell(0, 0)->HasBuilding());
    // The lock from the start of the test goes together with the building.
    EXPECT_FALSE(Cell(0, 0)->Locked());
}

TEST_F(GoblinsLevelJson, TheAuthoredFilesParseAndKeepTheRules) {
    struct Case {
        const char* name;
        int rows, cols;
        std::vector<int> steps;
        int buildings;
    };
    const Case cases[] = {
        {"level_test", 30, 10, {0, 10, 20}, 3}, {"level_1", 6, 5, {0, 3}, 1}, {"test_level", 6, 5, {0}, 0}};
    for (const Case& k : cases) {
        std::optional<::GoblinsLevelJson> level = ::GoblinsLevelJson::Load(k.name);
        ASSERT_TRUE(level) << k.name;
        EXPECT_EQ(level->row, k.rows) << k.name;
        EXPECT_EQ(level->col, k.cols) << k.name;
        EXPECT_EQ(level->stepRows, k.steps) << k.name;
        // Comparing with an empty list, instead of asking whether it is empty, makes a failure
        // print the problems found.
        EXPECT_EQ(level->RuleProblems(), std::vector<std::string>{}) << k.name;
        int buildings = 0;
        for (const GoblinsCellDataJson& cell : level->cellDatas)
            if (cell.cell_content == 2) {
                ++buildings;
                EXPECT_EQ(cell.other_params.size(), 4u) << k.name;
            }
        EXPECT_EQ(buildings, k.buildings) << k.name;
    }

    // level_test: enemies of levels 1 to 6 in each of its three steps.
    std::optional<::GoblinsLevelJson> test = ::GoblinsLevelJson::Load("level_test");
    ASSERT_TRUE(test);
    for (int step = 0; step < 3; ++step) {
        // A set drops repeats, so each step may hold several enemies of one level, but it must
        // hold all six levels and no other.
        std::set<int> levels;
        for (const GoblinsCellDataJson& cell : test->cellDatas)
            if (cell.cell_content == 1 && cell.x / 10 == step) levels.insert(cell.obj_lv);
        EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5, 6})) << "step " << step;
    }
}

TEST_F(GoblinsLevelJson, CellEntriesAreFoundRowByRowAndAnIndexPastTheListIsNone) {
    std::optional<::GoblinsLevelJson> level = ::GoblinsLevelJson::Load("test_level");
    ASSERT_TRUE(level);
    // That is entry 8 of the 30 in this 6 × 5 file.
    const GoblinsCellDataJson* entry = level->GetCellData(1, 3);  // index 3 + 1 × 5
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->x, 1);
    EXPECT_EQ(entry->y, 3);

    engine::Debug::ClearCapture();
    // Index 0 + 6 × 5 = 30 is one past the last entry, 29. The miss is logged with the coordinates
    // and the index.
    EXPECT_EQ(level->GetCellData(6, 0), nullptr);
    EXPECT_TRUE(engine::Debug::CaptureContains("找不到格子数据(6,0,idx=30)"));
    EXPECT_EQ(level->GetCellData(0, -1), nullptr) << "before the list too";

    // Text that does not parse gives an empty optional, whereas the empty cell entry below parses
    // and takes its default values.
    EXPECT_FALSE(::GoblinsLevelJson::FromJson("{\"row\": 3,", "broken"));
    std::optional<::GoblinsLevelJson> bare =
        ::GoblinsLevelJson::FromJson(R"({"row": 1, "col": 1, "cellDatas": [{}]})");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->cameraZMax, 100);
    EXPECT_EQ(bare->cellDatas[0].cell_model, "default");
    EXPECT_EQ(bare->cellDatas[0].x, -1);
}

TEST_F(GoblinsLevelJson, BrokenFilesNameEachRuleTheyBreak) {
    // Builds a level that keeps the rules, with its entries row by row. The cases below damage a
    // copy of it, so this order must match what RuleProblems expects.
    auto file = [](int rows, int cols) {
        ::GoblinsLevelJson level;
        level.row = rows;
        level.col = cols;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                GoblinsCellDataJson& cell = level.cellDatas.emplace_back();
                cell.x = r;
                cell.y = c;
            }
        return level;
    };
    auto building = [](::GoblinsLevelJson& level, int r, int c) {
        GoblinsCellDataJson& cell = level.cellDatas[static_cast<size_t>(r * level.col + c)];
        cell.cell_content = 2;
        // The export test below reads entry 0 as the building's id and entry 2 as its occupied
        // flag, written as "True" or "False".
        cell.other_params = {"1", "1", "False", "0,0,0"};
    };
    struct Case {
        const char* what;
        std::function<void(::GoblinsLevelJson&)> breakIt;
        const char* problem;
    };
    const Case cases[] = {
        {"an entry short", [](::GoblinsLevelJson& l) { l.cellDatas.pop_back(); }, "not row × col"},
        {"entries out of order", [](::GoblinsLevelJson& l) { std::swap(l.cellDatas[1], l.cellDatas[2]); },
         "entry 1 is (0,2), not (0,1)"},
        {"steps not rising",
         [](::GoblinsLevelJson& l) {
             // Equal neighbours break the rule too: entry 2 repeats the 3 of entry 1, so the rows
             // must rise strictly.
             l.stepRows = {0, 3, 3};
         },
         "do not rise at entry 2"},
        {"a building on the edge", [&](::GoblinsLevelJson& l) { building(l, 0, 2); },
         "its block leaves the grid"},
        {"an enemy in a block",
         [&](::GoblinsLevelJson& l) {
             building(l, 2, 2);
             // The block around (2,2) covers rows and columns 1 to 3, so (3,3), entry 18, is its
             // far corner.
             l.cellDatas[3 * 5 + 3].cell_content = 1;
         },
         "its block holds content at (3,3)"},
        {"two blocks overlapping",
         [&](::GoblinsLevelJson& l) {
             // The blocks cover rows and columns 0 to 2 and 2 to 4. Both fit the 6 × 5 grid and
             // share just (2,2), so the overlap is what gets reported.
             building(l, 1, 1);
             building(l, 3, 3);
         },
         "overlaps another at (2,2)"},
        {"a building without its parameters",
         [&](::GoblinsLevelJson& l) {
             building(l, 2, 2);
             l.cellDatas[2 * 5 + 2].other_params.pop_back();
         },
         "has 3 other_params"},
    };
    for (const Case& k : cases) {
        ::GoblinsLevelJson level = file(6, 5);
        // Checked before the damage, so a problem found afterwards comes from the case's own edit.
        // A new level per case keeps the edits from adding up.
        ASSERT_TRUE(level.RuleProblems().empty());
        k.breakIt(level);
        std::vector<std::string> problems = level.RuleProblems();
        // One edit may break several rules, so it is enough that the expected text appears in one
        // of the problems.
        bool named = false;
        for (const std::string& p : problems) named = named || p.find(k.problem) != std::string::npos;
        EXPECT_TRUE(named) << k.what << ": " << testing::PrintToString(problems);
    }
}

TEST_F(GoblinsLevelJson, ExportingALiveGridGivesBackTheFileItWasBuiltFrom) {
    for (const char* name : {"level_1", "test_level"}) {
        std::optional<::GoblinsLevelJson> level = ::GoblinsLevelJson::Load(name);
        ASSERT_TRUE(level) << name;
        std::vector<std::string> models;
        // The file's order is the row-by-row order in which the grid takes its models, so the
        // names can be passed on unchanged.
        for (const GoblinsCellDataJson& cell : level->cellDatas) models.push_back(cell.cell_model);
        Grid(level->row, level->col, models);
        // Lay the file out as the event manager does: locks, buildings over their blocks, enemies.
        for (const GoblinsCellDataJson& data : level->cellDatas) {
            ::GoblinsCell* cell = Cell(data.x, data.y);
            // The main cell comes before part of its block in the list: with 5 columns, (1,1) is
            // entry 6 and (1,2) entry 7. Such later cells already have their building, and the
            // file's lock must not overwrite the state it gave them.
            if (!cell->gBuilding) cell->Locked(data.cell_locked);
            if (data.cell_content == 2)
                Building(cell, data.other_params[2] == "True", std::stoi(data.other_params[0]), data.obj_lv);
            if (data.cell_content == 1) Army(cell, ArmyCamp::Enemy, 1, data.obj_lv);
        }
        std::vector<SceneSetInfo> sets;
        for (const SceneSetInfo& info : level->sceneSets) {
            engine::GameObject* decoration =
                engine::PrefabLoader::Instantiate("Prefabs/Goblins/SceneSet/" + info.prefabName);
            ASSERT_NE(decoration, nullptr) << info.prefabName;
            // FromTransform receives nothing but the transform, so the object itself has to carry
            // the prefab's name for the export to give it back.
            decoration->name(info.prefabName);
            decoration->transform()->position(info.Position());
            decoration->transform()->rotation(info.Rotation());
            decoration->transform()->localScale(info.Scale());
            sets.push_back(SceneSetInfo::FromTransform(decoration->transform()));
        }

        ::GoblinsLevelJson exported =
            ::GoblinsLevelJson::ToGoblinsLevelJson(env, sets, level->cameraZMax, level->stepRows);
        // The camera limit and the step rows are handed to the export as arguments; the cells are
        // read back from the live grid.
        EXPECT_EQ(exported, *level) << name << "\n" << exported.ToString();
        // A second round through text, which would catch a field that the export fills but the
        // written JSON loses or alters.
        std::optional<::GoblinsLevelJson> reread = ::GoblinsLevelJson::FromJson(exported.ToString());
        ASSERT_TRUE(reread) << name;
        EXPECT_EQ(*reread, *level) << name;
        // The root goes first because it is reached through env, which is gone after the next
        // line. Destroying both at once leaves a clear scene for the next level's grid.
        engine::Object::DestroyImmediate(env->root->gameObject());
        engine::Object::DestroyImmediate(env->gameObject());
    }
}

}  // namespace goblins_field_test

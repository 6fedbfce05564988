// The soldiers of one side under one group object: the group's camp, its soldiers in the order
// they were added, and a grid of cells on which it can place soldiers by itself. A cell holds
// soldiers of one group type only, up to the battle layout's count for that type, laid out in a
// small array inside it; grid placements can be taken back by id, last placed first, and the
// grid written as a short text and rebuilt from it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleCamp.h"
#include "battle/GroupSerializeData.h"
#include "battle/SoldierGroupType.h"
#include "engine/base/OrderedMap.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

class BaseSoldier;

// One occupied cell: its centre and size, the group type that owns it and its soldiers in order.
struct GroupCell {
    engine::Vector3 cellCenterPos;
    engine::Vector2 cellSize;
    SoldierGroupType soldierGroupType = SoldierGroupType::None;
    std::vector<engine::Ref<BaseSoldier>> soldierList;
};

// One grid placement, kept so it can be taken back.
struct SoldierAddCache {
    std::string solider_id;  ///< the SoldierType name
    SoldierGroupType soldier_group_type = SoldierGroupType::None;
    int cell_row = 0;
    int cell_col = 0;
    engine::Ref<BaseSoldier> baseSoldier;
};

class SoldierGroup : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "SoldierGroup";

    BattleCamp groupCamp = BattleCamp::PC;
    std::vector<engine::Ref<BaseSoldier>> soldiers;  ///< in order of addition; the dead stay listed
    bool showGridCell = true;                        ///< editor display of the grid
    engine::Vector2 CellSize;                        ///< cell width (x) and depth (y), world units
    engine::Vector2 CellCount;                       ///< columns (x) and rows (y)
    std::map<int, std::map<int, engine::Vector3>> cell_center_position_cache;  ///< column -> row -> centre
    // Column -> row -> cell. A cell that emptied stays as a null slot, which counts as free.
    std::map<int, std::map<int, std::shared_ptr<GroupCell>>> cell_occupy_data;
    // Grid placements per soldier id, newest last; ids in the order they were first placed.
    engine::OrderedMap<std::string, std::vector<SoldierAddCache>> soldier_add_record;

    // Computes the cell centres of the grid the group was given.
    void Awake() override;

    // With setforward, the group object faces +z for PC and -z for AI.
    void SetCamp(BattleCamp camp, bool setforward);
    // Parents the soldier under the group, gives it the group's camp and lists it; no cell.
    void DirectAddSoldier(BaseSoldier* soldier);
    // Parents the soldier and gives it the camp without listing it.
    void SetSoldierParent(BaseSoldier* soldier);
    // Parents it, gives it the camp, then places it on the first cell that takes it: rows from
    // the front or the back by group type and camp, columns from the middle outward. A soldier
    // no cell takes stays parented but is neither listed nor recorded.
    void AddSoldier(BaseSoldier* soldier);
    // A new grid: the centres recomputed, the occupancy and the placement records emptied, and
    // every soldier the group listed placed again.
    void SetCellInfo(int col, int row, engine::Vector2 cellSize);
    // Some cell, row by row from row 0 and column by column from column 0, takes the soldier.
    bool CanPlaceSoldier(const BaseSoldier* soldier) const;
    // The cell is free, or not full and of the soldier's group type.
    bool canPlaceSoldierAt(int col, int row, const BaseSoldier* soldier) const;
    bool isCellOccupied(int col, int row) const;
    // The cell's cached centre; the zero point for a cell the grid does not have.
    engine::Vector3 GetCellCenterPosition(int col, int row) const;
    // The centre of the block of size.x by size.y cells whose first cell is (col, row).
    engine::Vector3 GetCellCenterPosition(int col, int row, engine::Vector2 size) const;
    // Puts the soldier into the cell and lays the cell out again: its index in the cell, or -1
    // when the cell belongs to another group type or is full.
    int AddOccupySoldiers(int col, int row, BaseSoldier* soldier);
    // Takes back the newest grid placement of that id and returns its soldier to the pool: false
    // when there is none.
    bool RemoveSoldier(const std::string& id);
    // "{col},{row},{id}#" per placement; an id's placements newest first, ids in the order they
    // were first placed; the empty grid writes "".
    std::string ToSaveData() const;
    // Places a new copy of each item's player template in its cell. Items that do not read
    // (not three parts, a column or row that is no whole number, an id with no template) are
    // skipped with a log line. `group` is not used.
    void LoadSaveData(const std::string& text, SoldierGroup* group);
    // The army JSON of the listed soldiers, in the active scene.
    GroupSerializeData SerializeData(bool limitCount) const;

    int Columns() const { return static_cast<int>(CellCount.x); }
    int Rows() const { return static_cast<int>(CellCount.y); }

    ENGINE_COMPONENT_FIELDS(SoldierGroup, engine::MonoBehaviour, groupCamp, showGridCell, CellSize, CellCount)

private:
    void CalCellCenters();
    // The column tried i-th in a row: from the middle outward.
    int ColumnAt(int i) const;
    // Places the soldier on the grid and records it; false when no cell takes it.
    bool PlaceOnGrid(BaseSoldier* soldier);
    // Soldier i of the cell stands in its array, row by row, left to right.
    static void LayoutCell(const GroupCell& cell);
    void Parent(BaseSoldier* soldier);
};

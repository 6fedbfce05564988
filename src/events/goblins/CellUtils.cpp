/*
 * Answers neighbourhood questions about the Goblins grid from cell coordinates, with x as the row
 * and y as the column. Neighbours are looked up through the cell's own env, and a place off the
 * grid comes back as null, which callers must expect.
 */
#include "events/goblins/CellUtils.h"

#include <cstdlib>

#include "events/goblins/EnvGenerator.h"
#include "events/goblins/GoblinsArmy.h"
#include "events/goblins/GoblinsCell.h"
#include "events/goblins/GoblinsCellEx.h"

namespace {

int Row(const GoblinsCell* cell) {
    return static_cast<int>(cell->coord.x);
}

int Column(const GoblinsCell* cell) {
    return static_cast<int>(cell->coord.y);
}

// The cell at the offset from `cell`; null outside the grid or without a grid.
GoblinsCell* Offset(const GoblinsCell* cell, engine::Vector2 offset) {
    if (!cell->env) return nullptr;
    return cell->env->FindCell(Row(cell) + static_cast<int>(offset.x),
                               Column(cell) + static_cast<int>(offset.y));
}

}  // namespace

// Numbers cells row by row: with 5 columns, (2, 3) becomes 2 * 5 + 3 = 13. Numbers stay unique
// only while the column is below columns.
int CellUtils::Coord2XY(engine::Vector2 coord, int columns) {
    return static_cast<int>(coord.x) * columns + static_cast<int>(coord.y);
}

// Exactly one step along one axis counts; a diagonal cell or the cell itself does not.
bool CellUtils::isCellAdjoin(const GoblinsCell* cell1, const GoblinsCell* cell2) {
    if (!cell1 || !cell2) return false;
    const int rows = std::abs(Row(cell1) - Row(cell2));
    const int columns = std::abs(Column(cell1) - Column(cell2));
    return (rows == 0 && columns == 1) || (columns == 0 && rows == 1);
}

std::array<GoblinsCell*, 4> CellUtils::GetAdjoinCell(const GoblinsCell* cell) {
    std::array<GoblinsCell*, 4> around{};
    if (!cell) return around;
    // Each neighbour sits at its direction's enum value, Up at 0 to Right at 3, so the enum's
    // numbers must keep matching the array.
    for (CellDirection d :
         {CellDirection::Up, CellDirection::Down, CellDirection::Left, CellDirection::Right})
        around[static_cast<size_t>(d)] = Offset(cell, CellDirectionEx::ToCoordOffset(d));
    return around;
}

CellDirection CellUtils::GetCellDirection(const GoblinsCell* from, const GoblinsCell* to) {
    // After this check the cells differ along one axis only, so equal columns leave just the row
    // to compare.
    if (!isCellAdjoin(from, to)) return CellDirection::None;
    if (Column(to) > Column(from)) return CellDirection::Right;
    if (Column(to) < Column(from)) return CellDirection::Left;
    return Row(to) > Row(from) ? CellDirection::Up : CellDirection::Down;
}

bool CellUtils::HasValidTarget(const GoblinsCell* cell, ArmyCamp camp) {
    if (!cell) return false;
    const GoblinsArmy* army = GoblinsCellEx::GetArmy(cell);
    // A dead enemy is no target, but the cell can still qualify through its building.
    if (army && army->camp != camp && !army->isDead()) return true;
    return GoblinsCellEx::HasUnoccpiedBuilding(cell);
}

bool CellUtils::HasEmptyNeighbor(const GoblinsCell* cell) {
    for (const GoblinsCell* next : GetAdjoinCell(cell)) {
        if (!next || next->Locked()) continue;
        if (next->Empty()) return true;
        const GoblinsArmy* army = GoblinsCellEx::GetArmy(next);
        // A cell held by the player's own army or by a dead one counts as free too.
        if (army && (army->camp == ArmyCamp::Self || army->isDead())) return true;
    }
    return false;
}

// The cell itself must be empty as well, and an offset that leaves the grid fails the test. With
// no offsets only the cell is tested.
bool CellUtils::isCellAroundEmpty(const GoblinsCell* cell, std::span<const engine::Vector2> offsets) {
    if (!cell || !cell->Empty()) return false;
    for (engine::Vector2 offset : offsets) {
        const GoblinsCell* around = Offset(cell, offset);
        if (!around || !around->Empty()) return false;
    }
    return true;
}

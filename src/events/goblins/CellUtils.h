// Neighbourhood helpers of the Goblins field: cell indices, adjoining cells, directions between
// them, and whether a cell offers a target or room around it.
#pragma once

#include <array>
#include <span>

#include "engine/core/Math.h"
#include "events/goblins/ArmyCamp.h"
#include "events/goblins/CellDirection.h"

class GoblinsCell;

class CellUtils {
public:
    static constexpr engine::Vector2 INVALID_COORD{-1, -1};
    // Offsets (row, column) of the eight neighbours, in this order.
    static constexpr std::array<engine::Vector2, 8> Const_8Neighbor{
        engine::Vector2{1, 0},  engine::Vector2{0, 1},  engine::Vector2{1, 1},   engine::Vector2{1, -1},
        engine::Vector2{0, -1}, engine::Vector2{-1, 0}, engine::Vector2{-1, -1}, engine::Vector2{-1, 1}};
    static constexpr std::array<engine::Vector2, 4> Const_4Neighbor{
        engine::Vector2{1, 0}, engine::Vector2{0, 1}, engine::Vector2{0, -1}, engine::Vector2{-1, 0}};

    // row × columns + column.
    static int Coord2XY(engine::Vector2 coord, int columns);

    // Side by side in a row or a column; false when either is none.
    static bool isCellAdjoin(const GoblinsCell* cell1, const GoblinsCell* cell2);
    // The neighbours Up, Down, Left, Right; null where the grid ends.
    static std::array<GoblinsCell*, 4> GetAdjoinCell(const GoblinsCell* cell);
    // None unless the two adjoin.
    static CellDirection GetCellDirection(const GoblinsCell* from, const GoblinsCell* to);
    // The cell holds a living army of the other camp (a player army always lives), or is
    // covered by a building not dug out yet.
    static bool HasValidTarget(const GoblinsCell* cell, ArmyCamp camp);
    // An adjoining cell exists, is not locked, and is empty or holds a player army or a dead enemy.
    static bool HasEmptyNeighbor(const GoblinsCell* cell);
    // The cell and every cell at its coordinate plus an offset exist and are empty (locks not
    // looked at).
    static bool isCellAroundEmpty(const GoblinsCell* cell, std::span<const engine::Vector2> offsets);
};

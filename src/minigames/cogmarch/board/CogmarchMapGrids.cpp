/*
 * Stores the board's cells and converts between index, row and column, and position. Indices run
 * row by row, and index-based calls go through GetRowColByIndex to the row and column versions,
 * where Slot turns away cells off the board. The map type fixed at construction selects one of
 * three stores, and the accessors hide which one is used. Positions come in two separate measures:
 * NodePos for placing cells, and gridWidth, gridHeight and gridGap for finding a cell from a
 * point.
 */
#include "minigames/cogmarch/board/CogmarchMapGrids.h"

#include <algorithm>
#include <cmath>

#include "core/LogMgr.h"

namespace MiniGame::Cogmarch {

CogmarchMapGrids::CogmarchMapGrids(int rows, int cols, int width, int height, int up, int mapType)
    : gridWidth(width),
      gridHeight(height),
      rowNum(rows),
      colNum(cols),
      mapWidth(cols * width),
      mapHeight(rows * height),
      dirUp(up),
      _mapType(mapType) {
    // Type 1 is a flat list and type 2 a list per row, both filled with null cells; type 3 starts
    // empty and gains entries as cells are set. Clamping at 0 keeps a negative size from becoming
    // a huge unsigned one.
    if (_mapType == 1) _map.assign(static_cast<size_t>(std::max(0, rows * cols)), nullptr);
    if (_mapType == 2)
        _map2.assign(static_cast<size_t>(std::max(0, rows)),
                     std::vector<Cell>(static_cast<size_t>(std::max(0, cols))));
    // Rows must be the outer loop, as GetPosByRowCol looks points up by cell index. With 6
    // columns, row 1, column 2 is entry 8 at (-0.6875, 3.4375). The spacing is fixed and ignores
    // width and height.
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            NodePos.push_back(engine::Vector2{1.3125f * static_cast<float>(col) - 3.3125f,
                                              4.75f - 1.3125f * static_cast<float>(row)});
}

// Index 8 on 6 columns gives row 1, column 2. A negative index always yields a negative row or
// column, as -1 becomes row 0, column -1. colNum must not be 0.
CogmarchMapGrids::RowCol CogmarchMapGrids::GetRowColByIndex(int index) const {
    const int col = index % colNum;
    const int row = static_cast<int>(std::floor(static_cast<double>(index - col) / colNum));
    return {row, col};
}

engine::Vector2 CogmarchMapGrids::GetPosByRowCol(int row, int col) const {
    // The default point returned for a cell off the board looks like any other position, so
    // callers that need to know must check the index first.
    if (!Slot(row, col)) return {};
    return NodePos[static_cast<size_t>(GetIndex(row, col))];
}

engine::Vector2 CogmarchMapGrids::GetPosByIndex(int index) const {
    auto [row, col] = GetRowColByIndex(index);
    return GetPosByRowCol(row, col);
}

engine::Vector2 CogmarchMapGrids::GetGridWorldPos(int index) const {
    const engine::Vector2 local = GetPosByIndex(index);
    // NodePos is local to ndRoot; without a root the local point is returned untransformed.
    if (!ndRoot) return local;
    const engine::Vector3 world = ndRoot->TransformPoint(engine::Vector3{local.x, local.y, 0});
    return engine::Vector2{world.x, world.y};
}

CogmarchMapGrids::Cell CogmarchMapGrids::GetGridData(int row, int col) const {
    // Null can mean a place off the board or a cell never set; IsInMapGrids tells them apart.
    if (!Slot(row, col)) return nullptr;
    if (_mapType == 1) return _map[static_cast<size_t>(GetIndex(row, col))];
    if (_mapType == 2) return _map2[static_cast<size_t>(row)][static_cast<size_t>(col)];
    auto it = _dataMap.find(GetIndex(row, col));
    return it == _dataMap.end() ? nullptr : it->second;
}

CogmarchMapGrids::Cell CogmarchMapGrids::GetGridDataByIndex(int index) const {
    auto [row, col] = GetRowColByIndex(index);
    return GetGridData(row, col);
}

void CogmarchMapGrids::SetGridData(Cell cell, int row, int col) {
    // A negative row is ignored silently, while any other place off the board is logged.
    if (row < 0) return;
    if (!Slot(row, col)) {
        Fennick::LogMgr::LogError("CogmarchMapGrids: no cell at " + std::to_string(row) + "," +
                                  std::to_string(col));
        return;
    }
    // Only one of these three tests can match, so the cell is moved from at most once.
    if (_mapType == 1) _map[static_cast<size_t>(GetIndex(row, col))] = std::move(cell);
    if (_mapType == 2) _map2[static_cast<size_t>(row)][static_cast<size_t>(col)] = std::move(cell);
    if (_mapType == 3) _dataMap[GetIndex(row, col)] = std::move(cell);
}

void CogmarchMapGrids::SetGridDataByIndex(Cell cell, int index) {
    auto [row, col] = GetRowColByIndex(index);
    SetGridData(std::move(cell), row, col);
}

void CogmarchMapGrids::DelGridData(int row, int col) {
    if (row < 0 || !Slot(row, col)) return;
    if (_mapType == 1) _map[static_cast<size_t>(GetIndex(row, col))] = nullptr;
    if (_mapType == 2) _map2[static_cast<size_t>(row)][static_cast<size_t>(col)] = nullptr;
    // Erasing removes the entry, so EachGrid no longer visits it; the other two types keep a null
    // cell in place.
    if (_mapType == 3) _dataMap.erase(GetIndex(row, col));
}

void CogmarchMapGrids::DelGridDataByIndex(int index) {
    auto [row, col] = GetRowColByIndex(index);
    DelGridData(row, col);
}

bool CogmarchMapGrids::IsInMapGrids(int row, int col) const {
    return Slot(row, col);
}

bool CogmarchMapGrids::IsInMapGridIndex(int index) const {
    auto [row, col] = GetRowColByIndex(index);
    return Slot(row, col);
}

// Rounds the distance from the centre of cell 0 to whole cells. With sizes of 50, no gap and dirUp
// 1, the point (130, 75) gives 50/50 = row 1 and 105/50 = 2.1, so column 2. Points from
// GetPosByIndex use the other measure and need not lead back to their cell.
CogmarchMapGrids::RowCol CogmarchMapGrids::GetRowColByPos(engine::Vector2 pos) const {
    const double h = gridHeight, w = gridWidth;
    const int r = static_cast<int>(std::nearbyint(std::fabs(pos.y - 0.5 * h * dirUp) / (h + gridGap)));
    // The absolute value above would mirror points from the far side of the origin onto real rows.
    // Negating the row puts them off the board: y = -75 gives -2 instead of 2.
    const bool flip = (pos.y > 0 && dirUp == -1) || (pos.y < 0 && dirUp == 1);
    const int col = static_cast<int>(std::nearbyint((pos.x - 0.5 * w) / (w + gridGap)));
    return {flip ? -r : r, col};
}

CogmarchMapGrids::Cell CogmarchMapGrids::GetGridDataByPos(engine::Vector2 pos) const {
    auto [row, col] = GetRowColByPos(pos);
    return GetGridData(row, col);
}

void CogmarchMapGrids::SetGridDataByPos(Cell cell, engine::Vector2 pos) {
    auto [row, col] = GetRowColByPos(pos);
    SetGridData(std::move(cell), row, col);
}

void CogmarchMapGrids::DelGridDataByPos(engine::Vector2 pos) {
    auto [row, col] = GetRowColByPos(pos);
    DelGridData(row, col);
}

bool CogmarchMapGrids::IsValidPoint(engine::Vector2 pos) const {
    auto [row, col] = GetRowColByPos(pos);
    return Slot(row, col);
}

// A valid index always gives one entry per direction, with -1 for a missing side, so that position
// i matches GetNeighboerDirection(i). On the 4 by 6 board with dirUp 1, index 0 gives -1, 6, 1,
// -1. Callers must skip the negatives.
std::vector<int> CogmarchMapGrids::GetFourIndex(int index) const {
    if (!IsInMapGridIndex(index)) return {};
    std::vector<int> out;
    for (GridDirection d : DirectionOrder) out.push_back(GetGridByDirectionIndex(index, d));
    return out;
}

GridDirection CogmarchMapGrids::GetNeighboerDirection(int i) {
    return i >= 0 && i < 4 ? DirectionOrder[static_cast<size_t>(i)] : GridDirection::None;
}

// Stepping by row and column instead of by index stops a move from wrapping: right of index 5 on 6
// columns is -1, not 6. A dirUp of -1 swaps up and down.
int CogmarchMapGrids::GetGridByDirectionIndex(int index, GridDirection direction) const {
    auto [row, col] = GetRowColByIndex(index);
    switch (direction) {
        case GridDirection::Up:
            row -= dirUp;
            break;
        case GridDirection::Down:
            row += dirUp;
            break;
        case GridDirection::Right:
            ++col;
            break;
        case GridDirection::Left:
            --col;
            break;
        default:
            return -1;
    }
    return Slot(row, col) ? GetIndex(row, col) : -1;
}

// Covers a square with its diagonals and index itself, cut off at the edges: range 1 around index
// 0 on 6 columns gives 0, 1, 6, 7.
std::vector<int> CogmarchMapGrids::GetRoundIndexs(int index, int range) const {
    std::vector<int> out;
    if (!IsInMapGridIndex(index)) return out;
    auto [row, col] = GetRowColByIndex(index);
    for (int r = row - range; r <= row + range; ++r)
        for (int c = col - range; c <= col + range; ++c)
            if (Slot(r, c)) out.push_back(GetIndex(r, c));
    return out;
}

// This is the middle of the bounding box, not the average. Cells 0, 1 and 5 centre halfway between
// columns 0 and 5, wherever the third lies. An index off the board enters as the default point and
// can stretch the box.
engine::Vector2 CogmarchMapGrids::GetCenterPt(const std::vector<int>& indices) const {
    if (indices.empty()) return {};
    engine::Vector2 first = GetPosByIndex(indices.front());
    float minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (int i : indices) {
        engine::Vector2 p = GetPosByIndex(i);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return engine::Vector2{(minX + maxX) / 2, (minY + maxY) / 2};
}

// Types 1 and 2 also report empty cells, so the callback must accept null. With type 3 it must not
// delete the cell it is visiting, because erasing that entry breaks the running loop.
void CogmarchMapGrids::EachGrid(
    const std::function<void(const Cell& cell, int index, CogmarchMapGrids& map)>& callback) {
    if (_mapType == 1)
        for (size_t i = 0; i < _map.size(); ++i) callback(_map[i], static_cast<int>(i), *this);
    if (_mapType == 2)
        for (int row = 0; row < rowNum; ++row)
            for (int col = 0; col < colNum; ++col)
                callback(_map2[static_cast<size_t>(row)][static_cast<size_t>(col)], GetIndex(row, col),
                         *this);
    if (_mapType == 3)
        for (const auto& [index, cell] : _dataMap) callback(cell, index, *this);
}

}  // namespace MiniGame::Cogmarch

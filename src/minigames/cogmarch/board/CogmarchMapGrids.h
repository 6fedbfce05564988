// The Cogmarch board's geometry and storage: rows and columns of cells, their node positions,
// neighbours and the lookup by position. Cell index = col + row × colNum, row 0 at the top;
// −1 stands for no cell.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace MiniGame::Cogmarch {

enum class GridDirection { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };
// Skew: the gear is drawn turned back by half a tooth (22.5 degrees).
enum class GearSkewState { Skew = 0, None = 1 };
enum class RotationDir { Clockwise = 1, AntiClockwise = -1 };

// One cell; `index` counts from 1 (cell index + 1). Occupied exactly when ndGear is set.
struct CogmarchGridData {
    int index = 0;
    engine::Vector2 position;
    engine::Ref<engine::GameObject> ndGear;
};

class CogmarchMapGrids {
public:
    using Cell = std::shared_ptr<CogmarchGridData>;
    using RowCol = std::pair<int, int>;  ///< (row, col)

    // The direction of each entry of a four-neighbour list.
    static constexpr std::array<GridDirection, 4> DirectionOrder{GridDirection::Left, GridDirection::Down,
                                                                 GridDirection::Right, GridDirection::Up};

    int gridWidth = 0;
    int gridHeight = 0;
    int gridGap = 0;
    int rowNum = 0;
    int colNum = 0;
    int mapWidth = 0;
    int mapHeight = 0;
    int dirUp = 1;  ///< +1: rows grow downwards
    engine::Ref<engine::Transform> ndRoot;
    std::vector<engine::Vector2> NodePos;  ///< row by row

    // mapType 1: one flat list; 2: a list of rows; 3: a dictionary by cell index.
    CogmarchMapGrids(int rows, int cols, int gridWidth, int gridHeight, int dirUp, int mapType);

    int GetIndex(int row, int col) const { return col + row * colNum; }
    // The column keeps the index's sign, so −1 gives (0, −1), off the board.
    RowCol GetRowColByIndex(int index) const;
    engine::Vector2 GetPosByRowCol(int row, int col) const;
    engine::Vector2 GetPosByIndex(int index) const;
    engine::Vector2 GetGridWorldPos(int index) const;

    Cell GetGridData(int row, int col) const;
    Cell GetGridDataByIndex(int index) const;
    void SetGridData(Cell cell, int row, int col);
    void SetGridDataByIndex(Cell cell, int index);
    void DelGridData(int row, int col);
    void DelGridDataByIndex(int index);
    bool IsInMapGrids(int row, int col) const;
    bool IsInMapGridIndex(int index) const;

    // Positions in cell units, the top-left cell's corner at the origin; halves round to even.
    RowCol GetRowColByPos(engine::Vector2 pos) const;
    Cell GetGridDataByPos(engine::Vector2 pos) const;
    void SetGridDataByPos(Cell cell, engine::Vector2 pos);
    void DelGridDataByPos(engine::Vector2 pos);
    bool IsValidPoint(engine::Vector2 pos) const;

    // Left, Down, Right, Up, −1 for a side off the board; empty off the board.
    std::vector<int> GetFourIndex(int index) const;
    static GridDirection GetNeighboerDirection(int i);
    int GetGridByDirectionIndex(int index, GridDirection direction) const;
    std::vector<int> GetRoundIndexs(int index, int range) const;
    engine::Vector2 GetCenterPt(const std::vector<int>& indices) const;
    void EachGrid(const std::function<void(const Cell& cell, int index, CogmarchMapGrids& map)>& callback);
    const std::vector<Cell>& GetAllDatas() const { return _map; }

private:
    bool Slot(int row, int col) const { return row >= 0 && col >= 0 && row < rowNum && col < colNum; }

    int _mapType = 1;
    std::vector<Cell> _map;
    std::vector<std::vector<Cell>> _map2;
    std::map<int, Cell> _dataMap;
};

}  // namespace MiniGame::Cogmarch

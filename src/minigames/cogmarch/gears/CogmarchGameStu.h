// The state record of one board gear; so far the fields the board's link rules read.
#pragma once

#include "minigames/cogmarch/CogmarchTables.h"
#include "minigames/cogmarch/board/CogmarchMapGrids.h"

namespace MiniGame::Cogmarch {

enum class GearType { Pointer = 0, Normal = 1 };
// How a gear came onto the board.
enum class GridBornState { LevelConfig = 0, Video = 1, Normal = 2 };
enum class MoveType { MoveToNewPos = 0, Merge = 1, BackToOrigin = 2 };

class CogmarchGameStu {
public:
    GearConfig cfg;
    int gridIndex = -1;
    GridBornState bornState = GridBornState::Normal;
    int gearType = 0;  ///< the table Type at creation; 0 pointer
    float energyValue = 0;
    float strongValue = 0;
    GearSkewState skewState = GearSkewState::None;
    RotationDir rotationDir = RotationDir::Clockwise;
    float angle = 0;
};

}  // namespace MiniGame::Cogmarch

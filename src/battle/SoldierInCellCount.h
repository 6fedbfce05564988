// How many soldiers of one group type stand in a formation cell, and in what array.
#pragma once

#include "battle/SoldierGroupType.h"
#include "engine/base/Reflect.h"

struct SoldierInCellCount {
    SoldierGroupType soldierGroupType = SoldierGroupType::Near;
    int countInCell = 1;  ///< soldiers per cell
    int arrayRow = 0;
    int arrayCol = 0;
    ENGINE_FIELDS(soldierGroupType, countInCell, arrayRow, arrayCol)
};

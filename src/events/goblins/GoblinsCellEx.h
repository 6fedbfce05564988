// Questions about what stands on a Goblins field cell.
#pragma once

#include "events/goblins/ArmyCamp.h"

class GoblinsArmy;
class GoblinsBuilding;
class GoblinsCell;

class GoblinsCellEx {
public:
    // The cell's army or building; null for none (or no cell).
    static GoblinsArmy* GetArmy(const GoblinsCell* cell);
    static GoblinsBuilding* GetBuilding(const GoblinsCell* cell);
    // The cell holds an army of another camp than `camp`.
    static bool HasEnemyArmy(const GoblinsCell* cell, ArmyCamp camp);
    // The cell is covered by a building that is not dug out yet.
    static bool HasUnoccpiedBuilding(const GoblinsCell* cell);
};

/*
 * Answers occupancy questions by reading a cell's army and building references. The two getters
 * absorb a missing cell, so the checks built on them return false for no cell as well as for an
 * empty one.
 */
#include "events/goblins/GoblinsCellEx.h"

#include "events/goblins/GoblinsArmy.h"
#include "events/goblins/GoblinsBuilding.h"
#include "events/goblins/GoblinsCell.h"

GoblinsArmy* GoblinsCellEx::GetArmy(const GoblinsCell* cell) {
    return cell ? cell->gArmy.get() : nullptr;
}

GoblinsBuilding* GoblinsCellEx::GetBuilding(const GoblinsCell* cell) {
    return cell ? cell->gBuilding.get() : nullptr;
}

bool GoblinsCellEx::HasEnemyArmy(const GoblinsCell* cell, ArmyCamp camp) {
    const GoblinsArmy* army = GetArmy(cell);
    return army && army->camp != camp;
}

bool GoblinsCellEx::HasUnoccpiedBuilding(const GoblinsCell* cell) {
    const GoblinsBuilding* building = GetBuilding(cell);
    return building && !building->occupied;
}

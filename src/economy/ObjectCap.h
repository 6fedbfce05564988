// One industry's base row: costs, output and level cap.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Reflect.h"

// From `level` on, each further level costs `add` times the previous one.
struct CostAdd {
    int level = 0;
    float add = 1;
    ENGINE_FIELDS(level, add)
};

struct ObjectCap {
    std::string name;
    int id = 0;              ///< 1..10
    double costBase = 0;     ///< cost of the first level
    double productBase = 0;  ///< coins per second per level before multipliers
    int levelLimit = 0;
    std::vector<CostAdd> costAdds;
    ENGINE_FIELDS(name, id, costBase, productBase, levelLimit, costAdds)
};

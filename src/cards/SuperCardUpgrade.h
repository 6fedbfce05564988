// The level steps of the god cards, one list per cost column.
#pragma once

#include <vector>

#include "engine/base/Reflect.h"

// The step from level star to star + 1: cardNum chips and pointNum giant points.
struct SuperCardUpgradeItem {
    int star = 0;
    int cardNum = 0;
    int pointNum = 0;
    ENGINE_FIELDS(star, cardNum, pointNum)
};

// One cost column; a god card's costType picks it.
struct SuperCardUpgrade {
    std::vector<SuperCardUpgradeItem> itemList;
    ENGINE_FIELDS(itemList)
};

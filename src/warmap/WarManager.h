// The campaign map's manager, as far as the game root asks it so far: created in the data-prepared
// step, and the food-double multiplier of the campaign levels, 1 until the map counts its tiles.
#pragma once

#include "core/BigNumber.h"
#include "core/Singleton.h"

class WarManager : public Singleton<WarManager> {
public:
    // 2 to the power of the food-double tiles passed; no tile is counted yet.
    BigNumber GetFoodDoubleNumber() const { return BigNumber::One(); }
};

// Where the conveyor belt that carries the troops made by gears lies; filled at the start of a run.
#pragma once

#include "engine/core/Math.h"

namespace MiniGame::Cogmarch {

struct CogmarchGearTape {
    engine::Vector2 size;
    engine::Vector2 anchor;
    engine::Vector3 pos;
    float left = 0;  ///< the belt's left edge
    float top = 0;   ///< the height troops ride on
};

}  // namespace MiniGame::Cogmarch

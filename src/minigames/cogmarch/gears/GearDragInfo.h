// The answer of a hit test on the shop slots: the slot's row object and the slot number.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace MiniGame::Cogmarch {

struct GearDragInfo {
    engine::Ref<engine::GameObject> gear;
    int ItemId = 0;
    int id = 0;  ///< slot number, 1 to 3
};

}  // namespace MiniGame::Cogmarch

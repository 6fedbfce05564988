// Marks an object the board's pointer drag may pick up.
#pragma once

#include "engine/core/MonoBehaviour.h"

namespace MiniGame::Cogmarch {

class GearGridDrag : public engine::MonoBehaviour {
public:
    ENGINE_COMPONENT(GearGridDrag, engine::MonoBehaviour)
};

}  // namespace MiniGame::Cogmarch

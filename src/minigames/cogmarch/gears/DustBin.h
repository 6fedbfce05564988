// Marks the sell area: an object carrying it and a collider takes board gears dropped over it.
#pragma once

#include "engine/core/MonoBehaviour.h"

namespace MiniGame::Cogmarch {

class DustBin : public engine::MonoBehaviour {
public:
    ENGINE_COMPONENT(DustBin, engine::MonoBehaviour)
};

}  // namespace MiniGame::Cogmarch

// The board part of the Cogmarch scene: the 24 cell objects named by cell index at their node
// positions with their drop colliders, the gear and drag parents, the gear template, the dust bin,
// the shop's drag gear and the board component over them.
#pragma once

#include "engine/core/Transform.h"
#include "minigames/cogmarch/board/CogmarchGrid.h"

namespace MiniGame::Cogmarch::CogmarchBoardScene {

// The board under parent; its object starts hidden until the game controller shows it.
CogmarchGrid* Build(engine::Transform* parent);

}  // namespace MiniGame::Cogmarch::CogmarchBoardScene

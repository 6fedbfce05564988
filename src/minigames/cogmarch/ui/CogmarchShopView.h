// The gear shop panel as the scene lays it out: the three slots ("gear", "Other/TeName",
// "Other/TePrice", "buyinfo/video_icon"), the four buttons and the slot's row template, with
// the shop component over them.
#pragma once

#include "engine/core/Transform.h"
#include "minigames/cogmarch/ui/UI_CogmarchShop.h"

namespace MiniGame::Cogmarch::CogmarchShopView {

// The panel under parent (a canvas object), shown.
UI_CogmarchShop* Build(engine::Transform* parent);

}  // namespace MiniGame::Cogmarch::CogmarchShopView

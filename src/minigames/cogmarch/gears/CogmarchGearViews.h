// The board's gear object and role widget as the scene's templates lay them out: the children
// the gear and its widget look up by name.
#pragma once

#include "engine/core/GameObject.h"

namespace MiniGame::Cogmarch::CogmarchGearViews {

// A gear object with "ImgGear", "ImgNdAngle", "ImgIcon" (holding "flag" and "full_tag") and
// "TeNum", inactive, without its controller.
engine::GameObject* BuildGearTemplate(engine::Transform* parent);
// The "gearRole" widget with "RoleSprite", its bar holding "Mask", and the speed label; its
// CogmarchGearRole is wired to them.
engine::GameObject* BuildRoleWidget(engine::Transform* parent);

}  // namespace MiniGame::Cogmarch::CogmarchGearViews

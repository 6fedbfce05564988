// A unit's skill logic: used with a target point by the soldier, ticked by it every frame, in
// battle or not. The base only remembers its host.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class BaseSoldier;

class BaseSkill {
public:
    virtual ~BaseSkill() = default;

    engine::Ref<BaseSoldier> hostSoldier;

    virtual void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos);
    virtual void Tick() {}
};

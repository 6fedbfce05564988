// A soldier's mover: the ground mover on its navigation agent, or a flying unit's own.
#pragma once

#include "engine/core/Math.h"

class BaseSoldier;

class ISoldierMove {
public:
    virtual ~ISoldierMove() = default;
    virtual void InitMove(BaseSoldier* soldier) = 0;
    virtual void Move(engine::Vector3 target) = 0;
    virtual void Stop() = 0;
    virtual void EnableMove(bool enabled) = 0;
    virtual void SetSpeed(float speed) = 0;
};

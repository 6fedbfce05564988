// The base of an enemy hero's own skill AI: the hero unit makes its subclass, sets it up with
// itself and ticks it every frame.
#pragma once

#include "engine/core/Object.h"

class BaseSoldier;

class HeroAI {
public:
    virtual ~HeroAI() = default;

    engine::Ref<BaseSoldier> hostHero;

    virtual void SetUp(BaseSoldier* hero);
    virtual void Tick(float /*heap*/) {}
};

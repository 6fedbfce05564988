// A unit class with no states of its own: it runs the plain AI, stands where it is placed, takes
// hits and dies by the base rules; every switch by name made for it is logged and ignored.
#pragma once

#include "battle/BaseAI.h"
#include "battle/BaseSoldier.h"
#include "battle/SoldierProperty.h"

class StumpmanProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "StumpmanProperty";

    ENGINE_COMPONENT(StumpmanProperty, SoldierProperty)
};

class Stumpman : public BaseSoldier {
public:
    static constexpr const char* kTypeName = "Stumpman";

    ENGINE_COMPONENT(Stumpman, BaseSoldier)
};

// Never created: a stump runs the plain AI.
class StumpmanAI : public BaseAI {};

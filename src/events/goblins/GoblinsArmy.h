// An army on the Goblins field, as far as the field asks it so far: its camp and health. The
// armies' fighting, states and marks fill it in.
#pragma once

#include "events/goblins/ArmyCamp.h"
#include "events/goblins/GoblinsObj.h"

class GoblinsArmy : public GoblinsObj {
public:
    static constexpr const char* kTypeName = "GoblinsArmy";

    ArmyCamp camp = ArmyCamp::Self;
    double maxHp = 1;
    double curHp = 1;

    // An enemy at health 0 or less; a player army never dies.
    bool isDead() const { return camp == ArmyCamp::Enemy && curHp <= 0; }

    ENGINE_COMPONENT_FIELDS(GoblinsArmy, GoblinsObj, camp, maxHp, curHp)
};

// The stats of a ranged unit: a target closer than minAttackDistance gets its melee attack.
#pragma once

#include "battle/BaseSoldier.h"
#include "battle/SoldierProperty.h"

class RemoteSoldierProperty : public SoldierProperty {
public:
    float minAttackDistance = 0;

    ENGINE_COMPONENT_FIELDS(RemoteSoldierProperty, SoldierProperty, minAttackDistance)
};

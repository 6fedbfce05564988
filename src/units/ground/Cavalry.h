// The mounted melee unit: charges through its Dash skill and tramples what it rides into.
#pragma once

#include "battle/NearSoldier.h"
#include "battle/SoldierProperty.h"
#include "units/ground/MeleeCharger.h"

class CavalryProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "CavalryProperty";

    float dashSpeed = 3;       ///< units per second during a Dash
    float dashDamageRate = 1;  ///< factor on Attack for every charge hit

    ENGINE_COMPONENT_FIELDS(CavalryProperty, SoldierProperty, dashSpeed, dashDamageRate)
};

class Cavalry : public MeleeCharger<NearSoldier, CavalryProperty> {
    using Charger = MeleeCharger<NearSoldier, CavalryProperty>;

public:
    static constexpr const char* kTypeName = "Cavalry";

    ENGINE_COMPONENT(Cavalry, Charger)
};

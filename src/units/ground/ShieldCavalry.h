// The shielded mounted unit: a cavalry whose open shield soaks part of every ranged hit.
#pragma once

#include "battle/ShieldSoldier.h"
#include "battle/SoldierProperty.h"
#include "units/ground/MeleeCharger.h"

class ShieldCavalryProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "ShieldCavalryProperty";

    float dashSpeed = 3;       ///< units per second during a Dash
    float dashDamageRate = 1;  ///< factor on Attack for every charge hit

    ENGINE_COMPONENT_FIELDS(ShieldCavalryProperty, SoldierProperty, dashSpeed, dashDamageRate)
};

class ShieldCavalry : public MeleeCharger<ShieldSoldier, ShieldCavalryProperty> {
    using Charger = MeleeCharger<ShieldSoldier, ShieldCavalryProperty>;

public:
    static constexpr const char* kTypeName = "ShieldCavalry";

    ENGINE_COMPONENT(ShieldCavalry, Charger)
};

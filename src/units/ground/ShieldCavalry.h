// The shielded mounted unit: a cavalry whose open shield soaks part of every ranged hit and whose
// swing follows the attack-speed rate (its clip at normal speed).
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/ShieldSoldier.h"
#include "battle/SoldierProperty.h"
#include "units/ground/ChargeLine.h"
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

    std::unique_ptr<BaseAI> GetAI() override;

    ENGINE_COMPONENT(ShieldCavalry, Charger)
};

class ShieldCavalryAI : public BaseAI, public MountedAI<ShieldCavalry> {
public:
    static constexpr bool kSwingScaled = true;

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<ShieldCavalryAI> {};
    class ChaseState : public MeleeLine::ChaseState<ShieldCavalryAI> {};
    class AttackState : public MeleeLine::AttackState<ShieldCavalryAI> {};
    class AttackCDState : public MeleeLine::AttackCDState<ShieldCavalryAI> {};
    class DeadState : public BowLine::DeadState {};
    class TargetState : public MeleeLine::TargetState<ShieldCavalryAI> {};
    class DashState : public ChargeLine::DashState<ShieldCavalryAI> {};
    class WinState : public BowLine::WinState {};

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, ChaseState, AttackState, AttackCDState, DeadState, TargetState,
                  DashState, WinState>(cFSM);
    }
};

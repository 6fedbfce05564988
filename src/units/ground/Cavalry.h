// The mounted melee unit: marches, chases and swings as the swordsman with a swing of fixed
// length, tramples the first hostile it rides into while chasing (then rests hurtCD), and charges
// with its Dash skill, hitting every hostile it passes.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/NearSoldier.h"
#include "battle/SoldierProperty.h"
#include "units/ground/ChargeLine.h"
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

    std::unique_ptr<BaseAI> GetAI() override;

    ENGINE_COMPONENT(Cavalry, Charger)
};

class CavalryAI : public BaseAI, public MountedAI<Cavalry> {
public:
    static constexpr bool kSwingScaled = false;  ///< a fixed 1 s swing; only the cool-down follows the rate

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<CavalryAI> {};
    class ChaseState : public MeleeLine::ChaseState<CavalryAI> {};
    class AttackState : public MeleeLine::AttackState<CavalryAI> {};
    class AttackCDState : public MeleeLine::AttackCDState<CavalryAI> {};
    class DeadState : public BowLine::DeadState {};
    class TargetState : public MeleeLine::TargetState<CavalryAI> {};
    class DashState : public ChargeLine::DashState<CavalryAI> {};
    class WinState : public BowLine::WinState {};

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, ChaseState, AttackState, AttackCDState, DeadState, TargetState,
                  DashState, WinState>(cFSM);
    }
};

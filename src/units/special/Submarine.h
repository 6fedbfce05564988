// The submarine: a hidden warship of sea battles. It reveals the hostiles around it, prefers
// revealed hidden hostiles within alert range, never targets fliers, and fires a projectile from
// its launch point at that point's height. Its skill (MoveTo) sends it to a point of the sea.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/RemoteSoldier.h"
#include "battle/SoldierProperty.h"
#include "units/ground/BowLine.h"
#include "units/special/SeaLine.h"

class SubmarineProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "SubmarineProperty";

    float shootSpeed = 0;           ///< projectile speed, distance per second
    float AntiInvisableRadius = 0;  ///< reveals hostiles within it

    ENGINE_COMPONENT_FIELDS(SubmarineProperty, SoldierProperty, shootSpeed, AntiInvisableRadius)
};

class Submarine : public SeaLine::SeaUnit<RemoteSoldier, SubmarineProperty> {
    using Unit = SeaLine::SeaUnit<RemoteSoldier, SubmarineProperty>;

public:
    static constexpr const char* kTypeName = "Submarine";

    engine::Ref<engine::Transform> firePosition;  ///< the launch point; the shot keeps its height
    bool shotRefusedLogged = false;               ///< a shot refused for a speed not above 0 was logged

    std::unique_ptr<BaseAI> GetAI() override;
    BaseSoldier* onSelectTarget() override { return SeaLine::SelectTarget(this, false); }
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    void onInvisable() override { SeaLine::ShowWhileRevealed(this); }
    // Also unrevealed.
    void Reset() override;

    // The shot at the point, from the launch point.
    void Shoot(engine::Vector3 point);

    ENGINE_COMPONENT_FIELDS(Submarine, Unit, firePosition)
};

class SubmarineAI : public BaseAI, public SeaLine::SurfaceShooter<Submarine> {
public:
    using Unit = Submarine;

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<SubmarineAI> {};
    class TargetState : public SeaLine::TargetState<SubmarineAI> {};
    class ChaseState : public SeaLine::ChaseState<SubmarineAI> {};
    class AttackState : public BowLine::AttackState<SubmarineAI> {};
    class AttackCDState : public SeaLine::AttackCDState<SubmarineAI> {};
    class DeadState : public BowLine::DeadState {};
    // Registered; nothing of the unit enters it.
    class WinState : public BowLine::WinState {};
    class MoveToState : public SeaLine::MoveToState<SubmarineAI> {};

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, TargetState, ChaseState, AttackState, AttackCDState, DeadState,
                  WinState, MoveToState>(cFSM);
    }
};

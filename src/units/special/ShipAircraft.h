// The carrier's plane: an aircraft launched from the deck that climbs to its cruising height,
// then hunts hostile missiles first, then fliers, then surface units, never hidden ones; it
// strikes a missile with direct damage instead of a placed shot, drops a target that goes away at
// once and chooses afresh after every pass. The carrier's move order sends it to a point.
#pragma once

#include <memory>

#include "battle/HostWeapon.h"
#include "units/special/Aircraft.h"
#include "units/special/SeaLine.h"

class ShipAricraftProperty : public AircraftProperty {
public:
    static constexpr const char* kTypeName = "ShipAricraftProperty";

    float YHeight = 2;  ///< cruising height of the root

    ENGINE_COMPONENT_FIELDS(ShipAricraftProperty, AircraftProperty, YHeight)
};

class ShipAircraft : public Aircraft {
public:
    static constexpr const char* kTypeName = "ShipAircraft";
    static constexpr const char* kMissileHitEffect = "BulletExplosionFire";

    float TakeOffTime = 0.4f;   ///< seconds of the climb after launch
    float stopDiatance = 0.5f;  ///< ground-plane reach that ends a move order

    std::unique_ptr<BaseAI> GetAI() override;
    // A hostile that cannot hide within AlertDistance.
    bool onAlert() override;
    // The nearest living hostile missile in flight, else the nearest flier, else the nearest
    // surface unit, hidden ones left out (3D, the first met on a tie).
    BaseSoldier* onSelectTarget() override;

    // The hit effect at the point and the plane's Attack as Real damage to the target itself.
    void ShootMissile(engine::Vector3 targetPositon);
    // The pass's shot at the target: direct on a missile, else a placed shot as the aircraft's.
    void ShotAt(BaseSoldier* target);

    ENGINE_COMPONENT_FIELDS(ShipAircraft, Aircraft, TakeOffTime, stopDiatance)
};

class ShipAircraftAI : public BaseAI {
public:
    using Unit = ShipAircraft;
    static constexpr bool kDropsGoneTarget = true;
    static float ChaseRange(ShipAircraft* self, const BaseSoldier* target) { return self->RangeTo(target); }
    static float CruiseHeight(const ShipAircraft* self) {
        const auto* stats = self->GetProperty<ShipAricraftProperty>();
        return stats ? stats->YHeight : self->transform()->position().y;
    }
    static float StopDistance(const BaseSoldier* self) {
        return static_cast<const ShipAircraft*>(self)->stopDiatance;
    }

    class IdleState : public BowLine::IdleState {};
    class TakeOffState : public FlyLine::TakeOffState<ShipAircraftAI> {};
    class MarchState : public FlyLine::MarchState<ShipAircraftAI> {};
    class TargetState : public SeaLine::TargetState<ShipAircraftAI> {};
    class ChaseState : public FlyLine::ChaseState<ShipAircraftAI> {};
    // The aircraft's pass, given up at once when the target dies or goes away.
    class AttackState : public AircraftAI::AttackState {
    public:
        void Stay(FSMCore&, float timeHeap) override;
    };
    // The aircraft's cool-down, always followed by a new choice.
    class AttackCDState : public AircraftAI::AttackCDState {
    public:
        void Stay(FSMCore&, float timeHeap) override;
    };
    class DeadState : public FlyLine::DeadState {};
    class MoveToState : public SeaLine::MoveToState<ShipAircraftAI> {};

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, TakeOffState, MarchState, TargetState, ChaseState, AttackState, AttackCDState,
                  DeadState, MoveToState>(cFSM);
    }
};

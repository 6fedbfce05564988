// The carrier's helicopter: launched by its carrier (never at battle begin), it climbs straight
// up from the deck, flies ahead, then picks a surface target as the submarine does, closes to
// range and drops a bomb that falls to the target's position. With nothing to attack it drifts
// once toward the middle of the field. It reveals hidden hostiles around it, and the carrier's
// move order sends it to a point.
#pragma once

#include <memory>
#include <string>

#include "battle/BaseAI.h"
#include "battle/RemoteSoldier.h"
#include "battle/RemoteSoldierProperty.h"
#include "units/ground/BowLine.h"
#include "units/special/Flier.h"
#include "units/special/SeaLine.h"

class ShipHeleProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "ShipHeleProperty";

    float YHeight = 2;              ///< height the climb reaches
    float shootSpeed = 1;           ///< the bomb's fall time is the distance over it
    float AntiInvisableRadius = 5;  ///< reveal radius

    ENGINE_COMPONENT_FIELDS(ShipHeleProperty, RemoteSoldierProperty, YHeight, shootSpeed, AntiInvisableRadius)
};

class ShipHele : public SeaLine::SeaUnit<RemoteSoldier, ShipHeleProperty> {
    using Line = SeaLine::SeaUnit<RemoteSoldier, ShipHeleProperty>;

public:
    static constexpr const char* kTypeName = "ShipHele";

    float TakeOffTime = 0.4f;                     ///< seconds of the climb
    engine::Ref<engine::Transform> FirePosition;  ///< where the bomb is released
    std::string deadEffect;                       ///< effect template shown for 1 s at death; may be empty
    float stopDiatance = 0.5f;                    ///< ground-plane reach that ends a move order
    bool shotRefusedLogged = false;               ///< a bomb refused for a speed not above 0 was logged

    // Takes its AircraftMove as the mover; none leaves it without one.
    void CustomAwake() override;
    std::unique_ptr<BaseAI> GetAI() override;
    // Placed before the battle, it stays where it is: only its carrier launches it.
    void onBattleBegin() override { RemoteSoldier::onBattleBegin(); }
    // The submarine's choice: revealed hidden hostiles in alert range first, never fliers.
    BaseSoldier* onSelectTarget() override { return SeaLine::SelectTarget(this, false); }

    // A falling bomb from FirePosition to the point over `flyTime`, with this camp and Attack.
    void Shoot(engine::Vector3 targetPoint, float flyTime);

    ENGINE_COMPONENT_FIELDS(ShipHele, Line, TakeOffTime, FirePosition, deadEffect, stopDiatance)
};

class ShipHeleAI : public BaseAI {
public:
    using Unit = ShipHele;
    static constexpr bool kChaseEnterTest = true;
    static constexpr bool kMelee = false;
    static constexpr bool kResetBeforeAttack = false;
    static constexpr bool kCoolDownIdle = true;
    static constexpr float kAttackFrames = 44;
    static constexpr float kShotFrame = 13;
    static float CruiseHeight(const ShipHele* self) {
        const auto* stats = self->GetProperty<ShipHeleProperty>();
        return stats ? stats->YHeight : 2;
    }
    static float StopDistance(const BaseSoldier* self) {
        return static_cast<const ShipHele*>(self)->stopDiatance;
    }
    // The bomb falls for the 3D distance to the target over shootSpeed.
    static void AttackShot(ShipHele* self, BaseSoldier* target);

    class IdleState : public BowLine::IdleState {};
    class TakeOffState : public FlyLine::TakeOffState<ShipHeleAI> {};
    class MarchState : public FlyLine::MarchState<ShipHeleAI> {};
    class TargetState : public FlyLine::DriftTargetState<ShipHeleAI> {};
    class ChaseState : public SeaLine::ChaseState<ShipHeleAI> {};
    class AttackState : public BowLine::AttackState<ShipHeleAI> {};
    class AttackCDState : public BowLine::AttackCDState<ShipHeleAI> {};
    // The ground line's death with the dead effect, the body hidden after 0.5 s.
    class DeadState : public BowLine::DeadState {
    public:
        void Enter(FSMCore& machine) override;
    };
    class MoveToState : public SeaLine::MoveToState<ShipHeleAI> {};

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, TakeOffState, MarchState, TargetState, ChaseState, AttackState, AttackCDState,
                  DeadState, MoveToState>(cFSM);
    }
};

// The bomber plane: flies to the nearest living ground hostile and, in reach, flies straight on
// for 1 s dropping trunc(BaseAttackSpeedRate) bombs, each falling from its fire point to where
// its root was in 1 s; it flies straight through the cool-down, then turns back. With no ground
// target it heads once for a point near the middle of the field on its own side. Its skill
// (PinpointBombing) makes a run at a chosen point.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/SoldierProperty.h"
#include "battle/SoldierSkill/PinpointBombing.h"
#include "engine/core/ParticleSystem.h"
#include "units/ground/BowLine.h"
#include "units/special/Flier.h"

class BomberProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "BomberProperty";

    ENGINE_COMPONENT(BomberProperty, SoldierProperty)
};

class Bomber : public Flier {
public:
    static constexpr const char* kTypeName = "Bomber";
    static constexpr float kBombFall = 1;  ///< seconds from release to the ground

    engine::Ref<engine::Transform> FirePosition;      ///< where bombs start; the root without it
    engine::Ref<engine::ParticleSystem> ShootEffect;  ///< played at each release; may be missing

    std::unique_ptr<BaseAI> GetAI() override;
    // The nearest living ground hostile at any distance (3D, the first met on a tie).
    BaseSoldier* onSelectTarget() override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    // The fliers' reset with the release effect hidden.
    void Reset() override;

    // One bomb of `weapon` from the fire point to the point, with this camp and Attack.
    using RemoteSoldier::Shoot;
    void Shoot(engine::Vector3 targetPostion);

    ENGINE_COMPONENT_FIELDS(Bomber, Flier, FirePosition, ShootEffect)
};

class BomberAI : public BaseAI {
public:
    using Unit = Bomber;
    static float ChaseRange(Bomber* self, const BaseSoldier*) {
        return self->soldierProperty ? self->soldierProperty->AttackDistance : 0;
    }

    class IdleState : public BowLine::IdleState {};
    class MarchState : public FlyLine::MarchState<BomberAI> {};
    // Chooses every frame; without a ground target, once per entry, a bomber more than 10 from
    // sceneCenter heads for a point drawn within 10 of it on the bomber's side.
    class TargetState : public FlyLine::DriftTargetState<BomberAI> {};
    class ChaseState : public FlyLine::ChaseState<BomberAI> {};
    // One second straight on, a bomb every attackHeap.
    class AttackState : public SoldierState {
    public:
        Bomber* bomber = nullptr;
        float attackHeap = 0;
        float attackTimer = 0;
        float stateTimer = 0;
        float stateTime = 1;

        void Enter(FSMCore& machine) override;
        void Stay(FSMCore&, float timeHeap) override;
    };
    // Straight on for AttackCD ÷ AtkSpdModRate, then back to the target.
    class AttackCDState : public SoldierState {
    public:
        float cd_timer = 0;

        void Enter(FSMCore& machine) override;
        void Stay(FSMCore&, float timeHeap) override;
    };
    class DeadState : public FlyLine::DeadState {};
    // To the skill's point; a run once within AttackDistance of it on the ground plane.
    class PinpointBombingState : public SoldierState {
    public:
        SoldierSkill::PinpointBombing* skill = nullptr;

        void Enter(FSMCore& machine) override;
        void Stay(FSMCore&, float) override;
    };

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, TargetState, ChaseState, AttackState, AttackCDState, DeadState,
                  PinpointBombingState>(cFSM);
    }
};

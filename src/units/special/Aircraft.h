// The plane: takes the nearest hostile flier before the nearest ground unit, flies to it, then
// circles it at 0.8 of its range, firing every 1 s ÷ BaseAttackSpeedRate through a 1 s pass, and
// keeps circling through its cool-down. Its skill (DashSwap) is a straight run to a point with
// its hit volume on, hurting every hostile it passes.
#pragma once

#include <memory>
#include <string>

#include "battle/BaseAI.h"
#include "battle/IHostWeaponSoldier.h"
#include "battle/RemoteSoldierProperty.h"
#include "battle/SoldierSkill/DashSwap.h"
#include "engine/core/ParticleSystem.h"
#include "units/ground/BowLine.h"
#include "units/special/CircleRoundMove.h"
#include "units/special/Flier.h"
#include "units/special/SeaLine.h"

class HostWeapon;

class AircraftProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "AircraftProperty";

    float airAttackDistance = 0;  ///< the range against fliers

    ENGINE_COMPONENT_FIELDS(AircraftProperty, RemoteSoldierProperty, airAttackDistance)
};

class Aircraft : public Flier, public IHostWeaponSoldier {
public:
    static constexpr const char* kTypeName = "Aircraft";

    std::string antiAirWeapon;                        ///< the shot's template against fliers
    engine::Ref<engine::GameObject> ShootEffect;      ///< restarted at each shot
    engine::Ref<HostWeapon> skillWeapon;              ///< on during the run
    engine::Ref<engine::ParticleSystem> skillEffect;  ///< played during the run
    CircleRoundMove cmr;

    void CustomAwake() override;
    std::unique_ptr<BaseAI> GetAI() override;
    // The nearest living flier, else the nearest living ground unit, at any distance (3D, the
    // first met on a tie).
    BaseSoldier* onSelectTarget() override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    // The fliers' reset with the effects and the hit volume off.
    void Reset() override;

    BattleCamp GetSoldierCamp() const override { return soldierCamp; }
    // A hostile entering the hit volume takes Attack as Remote damage, once per entry.
    void OnWeaponEnter(HostWeapon* weapon, engine::Collider* other) override;
    void OnWeaponStay(HostWeapon*, engine::Collider*) override {}
    void OnWeaponExit(HostWeapon*, engine::Collider*) override {}

    // A pooled shot placed at the point with this camp and Attack: antiAirWeapon against a
    // flier, weapon otherwise; the muzzle restarted and a shot sound.
    using RemoteSoldier::Shoot;
    void Shoot(engine::Vector3 targetPostion, bool inAir);
    // One of ShootSound on the Mount track.
    void PlayShootSound();
    // The run's effect, the muzzle and a shot sound.
    void PlaySkillEffect();
    // The range toward the target: airAttackDistance for a flier, else AttackDistance.
    float RangeTo(const BaseSoldier* target) const;

    ENGINE_COMPONENT_FIELDS(Aircraft, Flier, antiAirWeapon, ShootEffect, skillWeapon, skillEffect)
};

class AircraftAI : public BaseAI {
public:
    using Unit = Aircraft;
    static float ChaseRange(Aircraft* self, const BaseSoldier* target) { return self->RangeTo(target); }

    class IdleState : public BowLine::IdleState {};
    class MarchState : public FlyLine::MarchState<AircraftAI> {};
    class TargetState : public SeaLine::TargetState<AircraftAI> {};
    class ChaseState : public FlyLine::ChaseState<AircraftAI> {};
    // One second circling the target at 0.8 of the range, shooting every shootHeap.
    class AttackState : public SoldierState {
    public:
        CircleRoundMove* cmr = nullptr;
        float stateTimer = 0;
        float shootTimer = 0;
        float shootHeap = 0;
        Aircraft* aircraft = nullptr;
        float attackStateTime = 1;

        void Enter(FSMCore& machine) override;
        void Stay(FSMCore&, float timeHeap) override;
    };
    // The circle runs on (straight on without a living target) for AttackCD ÷ AtkSpdModRate.
    class AttackCDState : public SoldierState {
    public:
        float cd_timer = 0;
        CircleRoundMove* cmr = nullptr;

        void Enter(FSMCore& machine) override;
        void Stay(FSMCore&, float timeHeap) override;
    };
    class DeadState : public FlyLine::DeadState {};
    // Straight at the skill's point with the hit volume on; the skill ends within 0.2 of it on the
    // ground plane.
    class DashSwapState : public SoldierState {
    public:
        SoldierSkill::DashSwap* skill = nullptr;
        float shootTimer = 0;
        float shootHeap = 0;
        engine::Vector3 targetPos;
        Aircraft* aircraft = nullptr;

        void Enter(FSMCore& machine) override;
        void Stay(FSMCore&, float timeHeap) override;
        void Exit(FSMCore&) override;
    };

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, TargetState, ChaseState, AttackState, AttackCDState, DeadState,
                  DashSwapState>(cFSM);
    }
};

// The beam warship of sea battles: it never notices nor takes hidden units (revealed or not) or
// fliers, closes to its reach and fires a straight beam whose collider, stretched to the beam's
// length, hurts what it touches. In a scene that blocks beams (BattleHelper::IgnoreObs_AntiLaser
// false) its reach and beam are halved. Its skill is the volley: one beam toward the chosen point.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/CoolDownState.h"
#include "battle/FrozenAnimaState.h"
#include "battle/NearSoldier.h"
#include "battle/SoldierProperty.h"
#include "battle/SoldierSequence.h"
#include "units/ground/BowLine.h"
#include "units/special/SeaLine.h"

class LayserFX;

class ElectricShipProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "ElectricShipProperty";

    ENGINE_COMPONENT_FIELDS(ElectricShipProperty, SoldierProperty)
};

class ElectricShip : public NearSoldier {
public:
    static constexpr const char* kTypeName = "ElectricShip";

    engine::Ref<LayserFX> attackEffect;        ///< the beam drawn
    engine::Ref<engine::Transform> GunObject;  ///< its rotation is cleared on reset
    float rawAttackDistance = 0;               ///< reach before the scene's rule

    std::unique_ptr<BaseAI> GetAI() override;
    // The march, with the reach set for the scene.
    void onBattleBegin() override;
    bool onAlert() override { return SeaLine::Alert(this, true, false); }
    BaseSoldier* onSelectTarget() override { return SeaLine::SelectTarget(this, false, true, true); }
    // The death state unless the killing weapon picks it.
    void onDead(bool switchDead) override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    void Reset() override;

    // Whether beams reach their full length in this scene.
    bool FullBeam() const;
    // The beam drawn and its collider stretched along the gun's facing; the point is not used.
    void Shoot(engine::Vector3 targetPostion);
    // Collider and effect off.
    void BeamOff();

    ENGINE_COMPONENT_FIELDS(ElectricShip, NearSoldier, attackEffect, GunObject, rawAttackDistance)
};

class ElectricShipAI : public BaseAI {
public:
    using Unit = ElectricShip;
    static constexpr bool kMarchOverMoveRate = false;

    // 44 frames ÷ the rate; at 0 the unit turns (to the target, or with kVolley to the skill
    // point), the beam from frame 13 to the end. Each beam starts with a fresh hit count: a limit
    // of 1 would otherwise hurt one unit in the ship's whole life.
    template <bool kVolley>
    class BeamState : public FrozenAnimaState {
    public:
        class CustomSequence : public SoldierSequence {
        public:
            void InitSequence() override;
        };
        std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
        void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
        void OnSequenceend() override;
    };

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<ElectricShipAI> {};
    class TargetState : public SeaLine::TargetState<ElectricShipAI> {};
    class ChaseState : public SeaLine::ChaseState<ElectricShipAI> {};
    class AttackState : public BeamState<false> {};
    // Frozen for AttackCD ÷ the rate; then a new choice without a living target, the beam at it in
    // range, else the chase.
    class AttackCDState : public CoolDownState {
    public:
        void Stay(FSMCore&, float timeHeap) override;
    };
    class DeadState : public BowLine::DeadState {
    public:
        void Enter(FSMCore& machine) override;
    };
    class VolleyState : public BeamState<true> {};

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, TargetState, ChaseState, AttackState, AttackCDState, DeadState,
                  VolleyState>(cFSM);
    }
};

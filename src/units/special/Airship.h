// The beam airship: it flies with the fliers' mover toward the nearest living hostile of any
// kind, hovers in reach and beams it: an air target in short pulses with the hit volume on it, a
// ground target with a sweep through its place from the middle to the left, across to the right
// and back. Its trigger colliders also hurt what they touch, without limit.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/CoolDownState.h"
#include "battle/NearSoldier.h"
#include "battle/SoldierProperty.h"
#include "battle/SoldierState.h"
#include "units/ground/BowLine.h"
#include "units/special/Flier.h"

class AirshipProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "AirshipProperty";

    float damageDuration = 3;  ///< seconds of one beam
    float damageHeap = 0.5f;   ///< seconds between two air pulses
    float swapDistance = 2;    ///< half-width of the ground sweep

    ENGINE_COMPONENT_FIELDS(AirshipProperty, SoldierProperty, damageDuration, damageHeap, swapDistance)
};

class Airship : public NearSoldier {
public:
    static constexpr const char* kTypeName = "Airship";

    engine::Ref<engine::Transform> laserRoot;   ///< shown while beaming, faces the beam's end
    engine::Ref<engine::Transform> laserScale;  ///< stretched along its y to the beam's length
    float laserUnitLength = 0.19f;
    float attackTime = 0;   ///< length of the running air pulse
    float attackTimer = 0;  ///< seconds into it
    bool inAttack = false;

    // Takes its AircraftMove as the mover.
    void CustomAwake() override;
    void Update() override;
    // Through damage to every other-camp soldier its own triggers touch.
    void OnTriggerEnter(engine::Collider* other) override;
    std::unique_ptr<BaseAI> GetAI() override;
    void onBattleBegin() override;
    bool onAlert() override;
    BaseSoldier* onSelectTarget() override;
    void onDead(bool switchDead) override;
    // Beam hidden, weapon off, back on layer "Default".
    void Reset() override;

    void SetLaserLeghth(float distance);
    void SetLaserLookAt(engine::Vector3 target);
    void HideLaser();
    // A pulse of `time` s with the weapon at the point; its hit count starts afresh (a limit of 1
    // would otherwise hurt one unit in the airship's whole life).
    void AttackAir(engine::Vector3 position, float time);
    void AttackGround(engine::Vector3 position);
    // Closes a running pulse once its time is up.
    void CheckAttack();
    AirshipProperty* Stats() const { return GetProperty<AirshipProperty>(); }

    ENGINE_COMPONENT_FIELDS(Airship, NearSoldier, laserRoot, laserScale, laserUnitLength)
};

class AirshipAI : public BaseAI {
public:
    using Unit = Airship;

    class IdleState : public BowLine::IdleState {};
    class MarchState : public FlyLine::MarchState<AirshipAI> {};
    class TargetState : public SoldierState {
    public:
        void Stay(FSMCore&, float) override;
    };
    // Toward the target's root at Speed, the turning limit left as it is.
    class ChaseState : public SoldierState {
    public:
        void Enter(FSMCore& machine) override;
        void Stay(FSMCore&, float timeHeap) override;
    };
    class AttackAirState : public SoldierState {
    public:
        Airship* airship = nullptr;
        float attackHeap = 0;
        float attackTimer = 0;
        float stateTimer = 0;
        float stateTime = 3;

        void Enter(FSMCore& machine) override;
        void Stay(FSMCore&, float timeHeap) override;
        void Exit(FSMCore&) override;
    };
    class AttackGroundState : public SoldierState {
    public:
        Airship* airship = nullptr;
        float stateTimer = 0;
        float stateTime = 3;
        engine::Vector3 leftP, rightP, centerP;

        void Enter(FSMCore& machine) override;
        void Stay(FSMCore&, float timeHeap) override;
        void Exit(FSMCore&) override;
        // The beam's point `t` s into a sweep of `total` s.
        engine::Vector3 PointAt(float t, float total) const;
    };
    // The unscaled AttackCD, hovering.
    class AttackCDState : public CoolDownState {
    public:
        Airship* airship = nullptr;

        void Enter(FSMCore& machine) override;
        void Stay(FSMCore&, float timeHeap) override;
    };
    // The ground line's death, then layer "BattleGround".
    class DeadState : public BowLine::DeadState {
    public:
        void Enter(FSMCore& machine) override;
    };

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, MarchState, TargetState, ChaseState, AttackAirState, AttackGroundState,
                  AttackCDState, DeadState>(cFSM);
    }
};

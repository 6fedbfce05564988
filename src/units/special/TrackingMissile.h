// A missile of the naval units that is itself a soldier, so hostile fire and the anti-missile
// obstacles can shoot it down: health 1, registered as a living weapon by its launcher. Fired, it
// climbs along its launch line while its nose turns to the target's bearing, flies level until
// within FallRadius on the ground plane, dives onto the aim point and sets off its blast there.
// A missile that dies before its blast (scrapped, shot down) does no damage.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "battle/BaseAI.h"
#include "battle/BaseSoldier.h"
#include "battle/SoldierState.h"

class TrackingMissileProperty : public SoldierProperty {
public:
    static constexpr const char* kTypeName = "TrackingMissileProperty";

    float FallRadius = 3;  ///< ground-plane distance at which the dive begins
    float YHeight = 2;     ///< height gained by the climb

    ENGINE_COMPONENT_FIELDS(TrackingMissileProperty, SoldierProperty, FallRadius, YHeight)
};

class TrackingMissile : public BaseSoldier {
public:
    static constexpr const char* kTypeName = "TrackingMissile";
    static constexpr float kBlastReach = 0.15f;  ///< 3D distance to the aim point that sets off the blast

    float InitXAngle = 0;             ///< launch pitch in degrees (negative: nose up)
    engine::Ref<BaseSoldier> target;  ///< homing target; none after reset
    engine::Vector3 targetPos;        ///< aim point of a shot at a point
    std::string explosionWeapon;      ///< the blast's weapon template
    bool isFellow = true;             ///< homing on target, else flying to targetPos
    std::string deadEffect;           ///< effect template shown for 1 s where it is destroyed; may be empty
    bool climbRefusedLogged = false;  ///< a climb that could never end was logged

    std::unique_ptr<BaseAI> GetAI() override;
    // Every death, whatever the damage, ends in the death state.
    void onDead(bool switchDead) override;
    // The base reset, then health 1, no target, the pitch back to InitXAngle and homing.
    void Reset() override;

    void Fire(BaseSoldier* target);
    void Fire(engine::Vector3 point);
    // Read afresh each time: the homing target's model position, else targetPos.
    engine::Vector3 AimPoint();
    // The local rotation about x set to `degrees`, the other two angles kept.
    void SetPitch(float degrees);
    // Seconds of the climb: YHeight ÷ |sin(pitch)| ÷ Speed; none (logged once) when the pitch is
    // level or the speed is not above 0, since that climb would never end.
    std::optional<float> ClimbTime(float pitchDegrees);

    ENGINE_COMPONENT_FIELDS(TrackingMissile, BaseSoldier, InitXAngle, explosionWeapon, deadEffect)
};

class TrackingMissileAI : public BaseAI {
public:
    class IdleState : public SoldierState {};
    // Straight along the launch facing at Speed while the nose turns from it to the bearing of
    // the aim point.
    class TakeOffState : public SoldierState {
    public:
        float timer = 0;
        float time = 0;
        engine::Vector3 dir;
        engine::Vector3 ttoward;
        TrackingMissileProperty* prop = nullptr;

        void Enter(FSMCore& machine) override;
        void Stay(FSMCore&, float timeHeap) override;
    };
    // Level toward the aim point until within FallRadius on the ground plane.
    class FlyState : public SoldierState {
    public:
        void Stay(FSMCore&, float timeHeap) override;
    };
    // Straight at the aim point in 3D until within kBlastReach.
    class FallSatte : public SoldierState {
    public:
        void Stay(FSMCore&, float timeHeap) override;
    };
    // The blast with the missile's camp and attack; the dive then kills the missile.
    class ExplosionState : public SoldierState {
    public:
        void Enter(FSMCore& machine) override;
    };
    // Hidden, the dead effect where the model was; the battle takes the missile back.
    class DeadState : public SoldierState {
    public:
        void Enter(FSMCore& machine) override;
    };

    void InitAI(CFSM& cFSM) override {
        AddStates<IdleState, TakeOffState, FlyState, FallSatte, ExplosionState, DeadState>(cFSM);
    }
};

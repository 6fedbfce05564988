// An army on the Goblins field: a player's army that digs an adjoining enemy or building, or an
// enemy that only turns to its first attacker. Its state machine advances by the engine's frame
// time; digging runs on real time (the unscaled clock, in double).
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/FSMCore.h"
#include "core/Sequence.h"
#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "events/goblins/ArmyCamp.h"
#include "events/goblins/CellDirection.h"
#include "events/goblins/GoblinsObj.h"
#include "events/goblins/UI_GoblinsMark.h"

class GoblinsBullet;

class GoblinsArmy : public GoblinsObj {
public:
    static constexpr const char* kTypeName = "GoblinsArmy";

    engine::Ref<engine::Animator> animator;  ///< its object is the visible model
    float attackHeap = 1;                    ///< rest between two attacks, seconds
    ArmyCamp camp = ArmyCamp::Self;
    std::unique_ptr<FSMCore> fsm;
    engine::Ref<GoblinsCell> target;
    CellDirection cur_direction = CellDirection::None;
    std::vector<engine::Ref<GoblinsArmy>> attackers;
    double _lastUpdate = 0;  ///< unscaled real time of the previous frame
    engine::Ref<UI_gArmy_Mark> mark;
    double maxHp = 1;
    double curHp = 1;
    double baseAtk = 0;
    double diggingSpeed = 0;  ///< health lost per second: the sum of the attackers' atk

    // baseAtk times the record's armyAddition.
    double atk() const;
    // An enemy at health 0 or less; a player army never dies.
    bool isDead() const { return camp == ArmyCamp::Enemy && curHp <= 0; }
    // Seconds left at the current speed; -1 without speed.
    double restTime() const { return diggingSpeed <= 0 ? -1 : curHp / diggingSpeed; }

    // Refused unless the cell is a valid target for the camp.
    virtual void SetAttack(GoblinsCell* targetCell, CellDirection direction);
    // The attack state's type; none for an army without attacks.
    virtual const std::type_info* GetAttackState() const { return nullptr; }
    void ResetTarget();
    void AddAttacker(GoblinsArmy* attacker);
    void RemoveAttacker(GoblinsArmy* attacker);
    void RefreshAttacker();
    void SetIdle();
    // Refused for a dead army unless it is the dead state.
    void SwitchState(const std::type_info& state);
    void SetHp(double hp) { maxHp = curHp = hp; }
    void SetCurHp(double hp) { curHp = hp; }
    void SetAtk(double value) { baseAtk = value; }
    // An enemy shows its model only while its cell has an open neighbour.
    void CheckVisable();
    void DestorySelf() override;
    // The army's share of the frame: dt of real time for digging, the frame time for the states.
    void Tick(double dt, float frameTime);

    void Awake() override;
    void Update() override;

    ENGINE_COMPONENT_FIELDS(GoblinsArmy, GoblinsObj, animator, attackHeap, camp, cur_direction, maxHp, curHp,
                            baseAtk)

protected:
    // Registers the states; the attacking kinds add theirs.
    virtual void RegisterStates();
    void Dig(double dt);
    void UpdateMark();
    void onDead();
};

class GoblinsNearArmy : public GoblinsArmy {
public:
    static constexpr const char* kTypeName = "GoblinsNearArmy";

    float attackTime = 1;   ///< length of one attack, seconds
    std::string atkEffect;  ///< template path under "Prefabs/"
    float showEffectTime = 0.5f;

    void SetAttack(GoblinsCell* targetCell, CellDirection direction) override;
    const std::type_info* GetAttackState() const override;

    ENGINE_COMPONENT_FIELDS(GoblinsNearArmy, GoblinsArmy, attackTime, atkEffect, showEffectTime)

protected:
    void RegisterStates() override;
};

class GoblinsRemoteArmy : public GoblinsArmy {
public:
    static constexpr const char* kTypeName = "GoblinsRemoteArmy";

    float attackTime = 1;
    float shootTime = 0.3f;  ///< when the bullet leaves, within the attack
    float shootSpeed = 10;   ///< world units per second
    std::string atkEffect;   ///< template path under "Prefabs/"
    float showEffectTime = 0.5f;
    engine::Vector3 effectOffset;                ///< z: distance of the effect in front of the army
    std::shared_ptr<engine::GameObject> bullet;  ///< the bullet template
    std::string bulletPath;                      ///< loaded into bullet on creation when set
    engine::Ref<engine::Transform> shootAncher;

    void SetAttack(GoblinsCell* targetCell, CellDirection direction) override;
    const std::type_info* GetAttackState() const override;
    // Fires a bullet at the target's aim point; only with a target army or building.
    void Shoot();

    ENGINE_COMPONENT_FIELDS(GoblinsRemoteArmy, GoblinsArmy, attackTime, shootTime, shootSpeed, atkEffect,
                            showEffectTime, effectOffset, bulletPath, shootAncher)

protected:
    void RegisterStates() override;
};

// The army's states. Each reads its army from the machine's custom data.
class GA_State : public FSMState {
protected:
    static GoblinsArmy* ArmyOf(FSMCore& fsm) { return dynamic_cast<GoblinsArmy*>(fsm.customData()); }
};

class GA_IdleState : public GA_State {
public:
    void Enter(FSMCore& fsm) override;
};

class GA_AttackHeap : public GA_State {
public:
    void Enter(FSMCore& fsm) override;
    void Stay(FSMCore& fsm, float timeHeap) override;

private:
    float timer_ = 0;
};

class GA_DeadState : public GA_State {
public:
    static constexpr float kDestroyAfter = 1.5f;  ///< seconds on the field after death
    void Enter(FSMCore& fsm) override;
    void Stay(FSMCore& fsm, float timeHeap) override;

private:
    float timer_ = 0;
};

// An attack's timeline; its custom data is the army.
class GA_Sequence : public Sequence {};

class GA_AnimaState : public GA_State {
public:
    void Stay(FSMCore& fsm, float timeHeap) override;

protected:
    GA_Sequence sequence_;
};

class GA_NearAttack : public GA_AnimaState {
public:
    void Enter(FSMCore& fsm) override;
};

class GA_RemoteAttack : public GA_AnimaState {
public:
    void Enter(FSMCore& fsm) override;
};

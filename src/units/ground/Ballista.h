// A siege engine that shoots one heavy bolt at a time, flat along the bearing of its target; the
// bolt pierces up to its damage count and may push back what it hits. It goes for a random
// ground hostile within alert range, else the farthest, and is dazed while a living hostile
// stands within minAttackDistance.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/RemoteSoldier.h"
#include "battle/RemoteSoldierProperty.h"
#include "battle/ThroughWeapon.h"
#include "units/ground/BowLine.h"
#include "units/ground/SiegeLine.h"

class BallistaProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "BallistaProperty";

    float shootSpeed = 3;     ///< bolt speed, distance units per second
    float arrowFlyTime = 10;  ///< seconds a bolt flies

    ENGINE_COMPONENT_FIELDS(BallistaProperty, RemoteSoldierProperty, shootSpeed, arrowFlyTime)
};

class Ballista : public RemoteSoldier {
public:
    static constexpr const char* kTypeName = "Ballista";

    engine::Ref<engine::Transform> FirePostion;  ///< where a loaded bolt is placed
    bool isHitPush = false;                      ///< copied onto each bolt at the shot
    bool isbeginBattle = false;                  ///< the daze check runs only while set
    engine::Ref<ThroughWeapon> curBullet;        ///< the bolt of the running attack or volley
    bool inDaze = false;
    bool shotRefusedLogged = false;  ///< a shot refused for a speed not above 0 was logged

    // The tick, then the daze check.
    void Update() override;
    std::unique_ptr<BaseAI> GetAI() override;
    void onBattleBegin() override;
    bool onAlert() override { return BowLine::Alert(this); }
    BaseSoldier* onSelectTarget() override { return BowLine::SelectTarget(this, true); }
    // The death state whatever the killing weapon picked.
    void onDead(bool switchDead) override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    // Also out of battle and out of its daze.
    void Reset() override;

    // A bolt from the pool at the fire point, at the model's scale, detached and hidden.
    void ApplyWeapon();
    // The loaded bolt, shown at the unit's position with its camp, Attack and push, fired along
    // `dir` flattened to the ground (a flat length of 0.00001 or less gives no direction); one
    // shot sound on the unit's track when asked.
    void Shoot(engine::Vector3 dir, float flySpeed, float flyTime, bool playSound);
    // A bolt loaded but not shot goes back to its pool.
    void ReleaseBullet();
    bool HaveBullet() const { return curBullet.get() != nullptr; }
    void ExitDazeState();

    ENGINE_COMPONENT_FIELDS(Ballista, RemoteSoldier, FirePostion, isHitPush)
};

class BallistaAI : public SiegeLine::SiegeLineAI<BallistaAI> {
public:
    using Unit = Ballista;
    static constexpr bool kDaze = true;
    static constexpr bool kCoolDownChooses = false;
    static constexpr bool kChaseEnterTest = false;
    static constexpr bool kMelee = false;
    static void AttackShot(Ballista* self, BaseSoldier* target);
    static engine::Vector3 VolleyAim(Ballista* self) { return self->skillTargetPos; }
    static void VolleyShot(Ballista* self, engine::Vector3 aim);

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<BallistaAI> {};
    class TargetState : public BowLine::TargetState<BallistaAI> {};
    class ChaseState : public BowLine::ChaseState<BallistaAI> {};
    class AttackState : public SiegeLine::AttackState<BallistaAI> {};
    class AttackCDState : public SiegeLine::AttackCDState<BallistaAI> {};
    class DeadState : public BowLine::DeadState {};
    class VolleyState : public SiegeLine::VolleyState<BallistaAI> {};
    class DazeState : public SiegeLine::DazeState<BallistaAI> {};
};

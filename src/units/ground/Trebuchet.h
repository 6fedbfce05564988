// A siege engine that hurls one stone at a time on a ballistic arc at the nearest ground hostile,
// aimed ExDistance of the offset beyond it. Like the ballista it is dazed while a living hostile
// stands within minAttackDistance (unless openDaze is off), and it chooses its target again at
// the end of every cool-down.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/ParabolaWeapon.h"
#include "battle/RemoteSoldier.h"
#include "battle/RemoteSoldierProperty.h"
#include "engine/core/ParticleSystem.h"
#include "units/ground/BowLine.h"
#include "units/ground/SiegeLine.h"

class TrebuchetProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "TrebuchetProperty";

    float shootSpeed = 3;  ///< turns the distance to the aim point into the flight time

    ENGINE_COMPONENT_FIELDS(TrebuchetProperty, RemoteSoldierProperty, shootSpeed)
};

class Trebuchet : public RemoteSoldier {
public:
    static constexpr const char* kTypeName = "Trebuchet";

    engine::Ref<engine::Transform> FirePostion;      ///< where the loaded stone sits
    float ExDistance = 0;                            ///< the aim beyond the target, a share of the offset
    engine::Ref<engine::ParticleSystem> FireEffect;  ///< optional, played at each launch
    bool openDaze = true;
    bool targetOutMinRange = false;  ///< target choice leaves out hostiles within minAttackDistance
    bool isbeginBattle = false;
    engine::Ref<ParabolaWeapon> curBullet;
    bool inDaze = false;
    bool shotRefusedLogged = false;  ///< a shot refused for a speed not above 0 was logged

    // The tick, then the daze check while openDaze is set.
    void Update() override;
    std::unique_ptr<BaseAI> GetAI() override;
    void onBattleBegin() override;
    bool onAlert() override { return BowLine::Alert(this); }
    BaseSoldier* onSelectTarget() override;
    void onDead(bool switchDead) override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    void Reset() override;

    bool HaveBullet() const { return curBullet.get() != nullptr; }
    void ReleaseBullet();
    // A stone from the pool on the fire point, at rest there and visible.
    void ApplyWeapon();
    // The loaded stone, if still active, detached and launched from where it sits to the aim
    // point in flyTime with the fire effect; then a shot sound on the single track either way.
    void Shoot(engine::Vector3 aim, float flyTime);
    // The aim beyond the target: T + ExDistance × (T − S) on the ground plane, at T's height.
    engine::Vector3 AimBeyond(engine::Vector3 target) const;
    void ExitDazeState();

    ENGINE_COMPONENT_FIELDS(Trebuchet, RemoteSoldier, FirePostion, ExDistance, FireEffect, openDaze,
                            targetOutMinRange)
};

class TrebuchetAI : public SiegeLine::SiegeLineAI<TrebuchetAI> {
public:
    using Unit = Trebuchet;
    static constexpr bool kDaze = true;
    static constexpr bool kCoolDownChooses = true;
    static constexpr bool kChaseEnterTest = false;
    static constexpr bool kMelee = false;
    static void AttackShot(Trebuchet* self, BaseSoldier* target);
    static engine::Vector3 VolleyAim(Trebuchet* self);
    static void VolleyShot(Trebuchet* self, engine::Vector3 aim);

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<TrebuchetAI> {};
    class TargetState : public BowLine::TargetState<TrebuchetAI> {};
    class ChaseState : public BowLine::ChaseState<TrebuchetAI> {};
    class AttackState : public SiegeLine::AttackState<TrebuchetAI> {};
    class AttackCDState : public SiegeLine::AttackCDState<TrebuchetAI> {};
    class DeadState : public BowLine::DeadState {};
    class VolleyState : public SiegeLine::VolleyState<TrebuchetAI> {};
    class DazeState : public SiegeLine::DazeState<TrebuchetAI> {};
};

// The missile warship of sea battles: each attack loads one missile on every launch point, fires
// the first two one after the other (homing at the target, or at the volley's point) and scraps
// the rest when the attack ends, however it ends. It never sees hidden hostiles, revealed or
// not, nor targets fliers, and waits while its target is inside minAttackDistance.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "battle/BaseAI.h"
#include "battle/FrozenAnimaState.h"
#include "battle/RemoteSoldier.h"
#include "battle/RemoteSoldierProperty.h"
#include "battle/SoldierSequence.h"
#include "battle/SoldierType.h"
#include "units/ground/BowLine.h"
#include "units/ground/SiegeLine.h"
#include "units/special/TrackingMissile.h"

namespace engine {
class ParticleSystem;
}

class RocketShipProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "RocketShipProperty";

    ENGINE_COMPONENT(RocketShipProperty, RemoteSoldierProperty)
};

class RocketShip : public RemoteSoldier {
public:
    static constexpr const char* kTypeName = "RocketShip";
    // The attack's fixed times, whatever the attack-speed rate (frames at 30 a second).
    static constexpr float kLoadFrame = 27, kFirstShotFrame = 33, kSecondShotFrame = 52, kAttackFrames = 105;

    std::vector<engine::Ref<engine::Transform>> FirePostion;  ///< one missile loaded on each per attack
    engine::Ref<engine::ParticleSystem> FireEffect;           ///< played at each launch; may be unset
    SoldierType WeaponType = SoldierType::Invalid;            ///< the missile's unit type
    std::deque<engine::Ref<TrackingMissile>> curBullet;       ///< the magazine
    bool noMissileLogged = false;                             ///< a WeaponType without template was logged

    std::unique_ptr<BaseAI> GetAI() override;
    void onBattleBegin() override;
    bool onAlert() override;
    // The nearest living hostile on the surface that cannot hide, at any distance.
    BaseSoldier* onSelectTarget() override;
    // The death state whatever the killing weapon picked.
    void onDead(bool switchDead) override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    void Reset() override;

    bool HaveBullet() const { return !curBullet.empty(); }
    // A missile of WeaponType on each launch point, pitched up, under the ship's group with its
    // camp and attack, registered as a living weapon.
    void ApplyWeapon();
    // Every missile left in the magazine destroyed without a blast.
    void ReleaseBullet();
    // The next missile, homing on the target; a shot sound whether or not one was left.
    void Shoot(BaseSoldier* target);
    // The next missile, detached, at the point.
    void Shoot(engine::Vector3 point);

    ENGINE_COMPONENT_FIELDS(RocketShip, RemoteSoldier, FirePostion, FireEffect, WeaponType)

private:
    TrackingMissile* NextMissile();
};

class RocketShipAI : public SiegeLine::SiegeLineAI<RocketShipAI> {
public:
    using Unit = RocketShip;
    static constexpr bool kDaze = false;
    static constexpr bool kCoolDownChooses = true;
    static constexpr bool kCoolDownAttacksClose = true;
    static constexpr bool kChaseEnterTest = false;
    static constexpr bool kMelee = false;

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<RocketShipAI> {};
    class TargetState : public BowLine::TargetState<RocketShipAI> {};
    class ChaseState : public BowLine::ChaseState<RocketShipAI> {};
    // 3.5 s: turn and "any2attack" at 0, the magazine loaded at 0.9 s, shots at 1.1 s and at
    // 52/30 s, at the target or (`kVolley`) at the volley's point; what is left scrapped on exit.
    template <bool kVolley>
    class Salvo : public FrozenAnimaState {
    public:
        class CustomSequence : public SoldierSequence {
        public:
            engine::Vector3 targetPos;  ///< the volley's shot point

            void InitSequence() override;
        };
        std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
        void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
        void OnSequenceend() override;
        void Exit(FSMCore&) override {
            auto* self = static_cast<RocketShip*>(soldier);
            if (self && self->HaveBullet()) self->ReleaseBullet();
        }
    };
    class AttackState : public Salvo<false> {};
    class AttackCDState : public SiegeLine::AttackCDState<RocketShipAI> {};
    class DeadState : public BowLine::DeadState {};
    class VolleyState : public Salvo<true> {};
};

template <bool kVolley>
void RocketShipAI::Salvo<kVolley>::OnSequenceend() {
    soldier->SwitchState<RocketShipAI::AttackCDState>();
}

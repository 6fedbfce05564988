// The mounted archer: shoots as the archer, swings its melee weapon at once at a chosen target
// that stands close, marches a flat 3 s, tramples the first hostile its body touches (then rests
// hurtCD) and charges with its Dash skill, running down every hostile it touches.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/IDashHelper.h"
#include "battle/RemoteDashHelper.h"
#include "battle/RemoteSoldierProperty.h"
#include "units/ground/BowLine.h"
#include "units/ground/BowSoldier.h"
#include "units/ground/ChargeLine.h"

class ArcherCavalryProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "ArcherCavalryProperty";

    float shootSpeed = 3;      ///< arrow speed; flight time = distance / shootSpeed
    float nearAtkRate = 0.5f;  ///< factor on Attack for a melee hit
    float dashSpeed = 3;       ///< units per second during a Dash
    float dashDamageRate = 1;  ///< factor on Attack for a charge or trample hit

    ENGINE_COMPONENT_FIELDS(ArcherCavalryProperty, RemoteSoldierProperty, shootSpeed, nearAtkRate, dashSpeed,
                            dashDamageRate)
};

class ArcherCavalry : public BowSoldier, public IDashHelper {
public:
    static constexpr const char* kTypeName = "ArcherCavalry";

    engine::Ref<engine::GameObject> skillEffect;  ///< the charge effect, shown by the Dash skill
    engine::Ref<engine::Collider> skillCollider;  ///< off from a charge's start
    float hurtCD = 5;                             ///< seconds between two trample hits outside a Dash
    std::unique_ptr<RemoteDashHelper> remoteHealper;
    std::vector<std::string> HitSounds;
    std::string HitEffect;  ///< effect template name
    float HitEffectDuration = 0.5f;
    std::string skillSound;

    void CustomAwake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    std::unique_ptr<BaseAI> GetAI() override;
    void onBattleBegin() override;
    void onBattleEnd() override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    // Also the contact collider as its template made it: a pooled unit starts each battle alike.
    void Reset() override;
    // The archer's melee hit, with the hit sound and effect.
    void OnWeaponEnter(HostWeapon* weapon, engine::Collider* other) override;
    float NearAtkRate() const override;
    float ShootSpeed() const;
    float DashSpeed() const;

    void PlayHitSound();
    // The hit effect at the victim's surface point nearest the projectile template.
    void PlayHitEffect(engine::Collider* other);
    void EnableSkillCollider(bool on);

    engine::GameObject* GetSkillEffect() override { return skillEffect.get(); }
    float GetHurtCD() override { return hurtCD; }
    SoldierSkill::Dash* GetDash() override;
    const std::string& GetStateName() override { return curStateName; }
    bool isBeginBattle() override { return isBeginBattle_; }
    void SetCanDamage(bool canDamage) override;
    float damageRate() override;
    void SetDamageRate(float rate) override;

    ENGINE_COMPONENT_FIELDS(ArcherCavalry, BowSoldier, skillEffect, skillCollider, hurtCD, HitSounds,
                            HitEffect, HitEffectDuration, skillSound)

private:
    bool isBeginBattle_ = false;
    bool skillColliderOn_ = true;  ///< the contact collider's state in the template
};

class ArcherCavalryAI : public BowLine::BowLineAI<ArcherCavalryAI> {
public:
    using Unit = ArcherCavalry;
    static constexpr bool kMelee = true;
    static constexpr bool kChaseEnterTest = false;
    static constexpr bool kCoolDownIdle = true;
    static constexpr bool kResetBeforeAttack = false;
    static constexpr int kVolleyShots = 3;
    static constexpr float kNearOnFrame = 8;
    static constexpr float kMarchReach2 = 0.01f;
    static constexpr bool kMarchOverMoveRate = false;
    static constexpr const char* kDashTrigger = "any2run";
    static void OnDashEnter(ArcherCavalry* self) { self->EnableSkillCollider(false); }
    static float DashSpeed(ArcherCavalry* self) { return self->DashSpeed(); }

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<ArcherCavalryAI> {};
    // No target: idle; a target within minAttackDistance: the melee swing at once; else the chase.
    class TargetState : public SoldierState {
    public:
        void Stay(FSMCore& machine, float timeHeap) override;
    };
    class ChaseState : public BowLine::ChaseState<ArcherCavalryAI> {};
    class AttackState : public BowLine::AttackState<ArcherCavalryAI> {};
    class AttackCDState : public BowLine::AttackCDState<ArcherCavalryAI> {};
    class DeadState : public BowLine::DeadState {};
    class VolleyState : public BowLine::VolleyState<ArcherCavalryAI> {};
    class NearAttackState : public BowLine::NearAttackState<ArcherCavalryAI> {};
    class DashState : public ChargeLine::DashState<ArcherCavalryAI> {};
    class WinState : public BowLine::WinState {};
};

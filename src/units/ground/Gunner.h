// The gun-armed foot unit: shoots straight projectiles from its muzzle at ground targets, now and
// then off its aim (the spread), swings its melee weapon at hostiles that come too close, and
// with isAntiCharge ends the Dash of hostile chargers that touch it; charges never hurt it. Its
// skill (Still) only slows it. The infantry is a gunner that lies down (LieDown) and dodges.
#pragma once

#include <memory>

#include "battle/AntiChargeHelper.h"
#include "battle/BaseAI.h"
#include "battle/RemoteSoldierProperty.h"
#include "engine/core/ParticleSystem.h"
#include "units/ground/BowLine.h"
#include "units/ground/BowSoldier.h"
#include "units/ground/GunLine.h"

class GunnerProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "GunnerProperty";

    float nearAtkRate = 0;  ///< factor on Attack for a melee hit; set in the template
    float shootSpeed = 0;   ///< flight time = centre distance / shootSpeed; set in the template

    ENGINE_COMPONENT_FIELDS(GunnerProperty, RemoteSoldierProperty, nearAtkRate, shootSpeed)
};

class Gunner : public BowSoldier {
public:
    static constexpr const char* kTypeName = "Gunner";

    engine::Ref<engine::ParticleSystem> shootEffect;  ///< the muzzle flash; optional
    engine::Ref<engine::GameObject> skillEffect;      ///< shown while Still runs; optional
    float DeviateRate = 0;                            ///< against a roll of 0 to 98
    float ShootRangeAngle = 15;                       ///< half-width of the spread, degrees
    engine::Ref<engine::Transform> FirePosition;      ///< every shot starts there
    bool isAntiCharge = false;                        ///< ends hostile charges
    std::unique_ptr<AntiChargeHelper> antiCharge;

    void CustomAwake() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    std::unique_ptr<BaseAI> GetAI() override;
    // Charges are dropped whole.
    void onGetDamage(const BigNumber& atk_dmg, DamageType damageType) override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    void Reset() override;
    float NearAtkRate() const override;
    float ShootSpeed() const;

    using RemoteSoldier::Shoot;
    // From the muzzle at the aim point (or its spread point) over flyTime; the flash and, when
    // asked, a shot sound.
    virtual void Shoot(engine::Vector3 targetPostion, float flyTime, bool playSound);
    // The muzzle's position; the unit's own without one.
    engine::Vector3 Muzzle() const;

    ENGINE_COMPONENT_FIELDS(Gunner, BowSoldier, shootEffect, skillEffect, DeviateRate, ShootRangeAngle,
                            FirePosition, isAntiCharge)
};

class Infantry : public Gunner {
public:
    static constexpr const char* kTypeName = "Infantry";

    std::shared_ptr<BaseSkill> GetSkill() override;
    // A share of every hit, of any type, is dodged before the gunner's rule.
    void onGetDamage(const BigNumber& atk_dmg, DamageType damageType) override;

    ENGINE_COMPONENT(Infantry, Gunner)
};

class GunnerAI : public BowLine::BowLineAI<GunnerAI> {
public:
    using Unit = Gunner;
    static constexpr bool kMelee = true;
    static constexpr bool kChaseEnterTest = true;
    static constexpr bool kCoolDownIdle = true;
    static constexpr bool kResetBeforeAttack = false;
    static constexpr bool kMarchOverMoveRate = false;
    static constexpr float kAttackFrames = 44;
    static constexpr float kShotFrame = 13;
    // At the target's position, timed by the centre distance / shootSpeed.
    static void AttackShot(Gunner* self, BaseSoldier* target);
    static void LieDownShot(Gunner* self, BaseSoldier* target) { AttackShot(self, target); }

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<GunnerAI> {};
    class TargetState : public BowLine::TargetState<GunnerAI> {};
    class ChaseState : public BowLine::ChaseState<GunnerAI> {};
    class AttackState : public BowLine::AttackState<GunnerAI> {};
    class AttackCDState : public BowLine::AttackCDState<GunnerAI> {};
    class DeadState : public BowLine::DeadState {};
    class NearAttackState : public BowLine::NearAttackState<GunnerAI> {};
    class FloatDead : public BowLine::FloatDead {};
    class WinState : public BowLine::WinState {};
    class LieDownState : public GunLine::LieDownState<GunnerAI> {};
    class LieDownAttackState : public GunLine::LieDownAttackState<GunnerAI> {};
    class LieDownAttackCDState : public GunLine::LieDownAttackCDState<GunnerAI> {};
};

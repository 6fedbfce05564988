// The missile team: launches homing missiles from its launch point at ground and air targets,
// lies down with its skill (LieDown) to fire from there without moving, and dodges a share of
// every hit. No melee, no anti-charge.
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/HostWeapon.h"
#include "battle/RemoteSoldier.h"
#include "battle/RemoteSoldierProperty.h"
#include "engine/core/ParticleSystem.h"
#include "units/ground/BowLine.h"
#include "units/ground/GunLine.h"

class MissileCropProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "MissileCropProperty";

    float shootSpeed = 3;  ///< flight time handed to the missile = centre distance / shootSpeed

    ENGINE_COMPONENT_FIELDS(MissileCropProperty, RemoteSoldierProperty, shootSpeed)
};

class MissileCrop : public BowLine::LineUnit<RemoteSoldier> {
public:
    static constexpr const char* kTypeName = "MissileCrop";

    engine::Ref<engine::Transform> firePosition;      ///< every missile starts there
    engine::Ref<engine::ParticleSystem> shootEffect;  ///< its name is the launch flash's effect; optional
    engine::Ref<HostWeapon> near_weapon;              ///< only hidden at each attack; optional
    bool shotRefusedLogged = false;

    std::unique_ptr<BaseAI> GetAI() override;
    // Fliers too.
    BaseSoldier* onSelectTarget() override;
    // A share of every hit, of any type, is dodged.
    void onGetDamage(const BigNumber& atk_dmg, DamageType damageType) override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    void Reset() override;
    float ShootSpeed() const;
    void ShowNearWeapon(bool shown);

    using RemoteSoldier::Shoot;
    // A homing missile from the start at the target over flyTime; a launch sound when asked.
    virtual void Shoot(engine::Vector3 startPosition, BaseSoldier* targetEnemy, float flyTime,
                       bool playSound);
    // From the launch point at the target; the standing launch also flashes.
    void Launch(BaseSoldier* target, bool flash);

    ENGINE_COMPONENT_FIELDS(MissileCrop, BowLine::LineUnit<RemoteSoldier>, firePosition, shootEffect,
                            near_weapon)
};

class MissileCropAI : public BowLine::BowLineAI<MissileCropAI> {
public:
    using Unit = MissileCrop;
    static constexpr bool kMelee = false;
    static constexpr bool kChaseEnterTest = true;
    static constexpr bool kCoolDownIdle = true;
    static constexpr bool kResetBeforeAttack = false;
    static void AttackShot(MissileCrop* self, BaseSoldier* target) { self->Launch(target, true); }
    static void LieDownShot(MissileCrop* self, BaseSoldier* target) { self->Launch(target, false); }

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<MissileCropAI> {};
    class TargetState : public BowLine::TargetState<MissileCropAI> {};
    class ChaseState : public BowLine::ChaseState<MissileCropAI> {};
    class AttackState : public BowLine::AttackState<MissileCropAI> {};
    class AttackCDState : public BowLine::AttackCDState<MissileCropAI> {};
    class DeadState : public BowLine::DeadState {};
    class FloatDead : public BowLine::FloatDead {};
    class WinState : public BowLine::WinState {};
    class LieDownState : public GunLine::LieDownState<MissileCropAI> {};
    class LieDownAttackState : public GunLine::LieDownAttackState<MissileCropAI> {};
    class LieDownAttackCDState : public GunLine::LieDownAttackCDState<MissileCropAI> {};
};

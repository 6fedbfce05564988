// The armoured anti-aircraft gun: a gunner that takes fliers and ground hostiles alike, turns its
// turret toward its target every physics step, fires its two barrels in turn and deals each
// shot's damage at once while a projectile flies for the show. Its armour cuts most damage.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "units/ground/Gunner.h"

class Antiaircraft : public Gunner {
public:
    static constexpr const char* kTypeName = "Antiaircraft";

    engine::Ref<engine::Transform> BaseGunObject;  ///< turns about its local z axis
    engine::Ref<engine::Transform> GunObject;      ///< tilts about its local x axis
    float BlockRate = 0.75f;
    engine::Ref<engine::ParticleSystem> blockEffect;  ///< optional
    std::vector<std::string> blockSound;
    std::vector<engine::Ref<engine::Transform>> firePosition;  ///< the barrels' muzzles; two are used
    std::vector<engine::Ref<engine::ParticleSystem>> fireEffect;
    int fireIndex = 0;       ///< the barrel of the next shot
    std::string deadEffect;  ///< effect template of the wreck; optional

    std::unique_ptr<BaseAI> GetAI() override;
    void FixedUpdate() override;
    // Fliers too.
    BaseSoldier* onSelectTarget() override;
    // The armour, then the gunner's rule.
    void onGetDamage(const BigNumber& atk_dmg, DamageType damageType) override;
    // Always the death state: there is no fall.
    void onDead(bool switchDead) override;
    // It has no cheer: it stops where it stands.
    void onBattleEnd() override;
    std::shared_ptr<BaseSkill> GetSkill() override;
    void Reset() override;
    // From the next barrel in turn.
    void Shoot(engine::Vector3 targetPostion, float flyTime, bool playSound) override;
    // The turret's turn and the gun's pitch toward the target.
    void GunLookAt(BaseSoldier* target);
    // The muzzle flash of the last shot hidden.
    void HideFlash();

    ENGINE_COMPONENT_FIELDS(Antiaircraft, Gunner, BaseGunObject, GunObject, BlockRate, blockEffect,
                            blockSound, firePosition, fireEffect, deadEffect)
};

class AntiaircraftAI : public BowLine::BowLineAI<AntiaircraftAI> {
public:
    using Unit = Antiaircraft;
    static constexpr bool kMelee = false;
    static constexpr bool kChaseEnterTest = true;
    static constexpr bool kCoolDownIdle = true;
    static constexpr bool kResetBeforeAttack = false;
    static constexpr bool kMarchOverMoveRate = false;

    class IdleState : public BowLine::IdleState {};
    class MarchState : public BowLine::MarchState<AntiaircraftAI> {};
    class TargetState : public BowLine::TargetState<AntiaircraftAI> {};
    class ChaseState : public BowLine::ChaseState<AntiaircraftAI> {};
    // 44 frames / rate: the turret aimed at 0; at 13 a shot at the target's model and the
    // target takes Attack as Remote at once.
    class AttackState : public FrozenAnimaState {
    public:
        class CustomSequence : public BowLine::BowSequence {
        public:
            void InitSequence() override;
        };
        std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
        void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
        void OnSequenceend() override;
        void Exit(FSMCore& machine) override;
    };
    class AttackCDState : public BowLine::AttackCDState<AntiaircraftAI> {};
    // With a wreck effect the body goes after 0.5 s.
    class DeadState : public BowLine::DeadState {
    public:
        void Enter(FSMCore& machine) override;
    };
};

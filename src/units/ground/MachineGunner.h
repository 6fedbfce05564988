// The machine-gun crew: fires bursts at ground targets with a muzzle flash and one looping gun
// sound that runs from burst to burst; no melee. Its skill (AreaShoot) plants it and sweeps fire
// along the aimed direction with its attack raised by half.
#pragma once

#include <memory>
#include <string>

#include "battle/BaseAI.h"
#include "battle/CoolDownState.h"
#include "battle/RemoteSoldier.h"
#include "battle/RemoteSoldierProperty.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ParticleSystem.h"
#include "units/ground/BowLine.h"

class MachineGunnerProperty : public RemoteSoldierProperty {
public:
    static constexpr const char* kTypeName = "MachineGunnerProperty";

    float shootSpeed = 0;  ///< flight time = distance / shootSpeed; set in the template

    ENGINE_COMPONENT_FIELDS(MachineGunnerProperty, RemoteSoldierProperty, shootSpeed)
};

class MachineGunner : public BowLine::BowUnit<RemoteSoldier> {
public:
    static constexpr const char* kTypeName = "MachineGunner";

    engine::Ref<engine::ParticleSystem> ShootEffect;  ///< the muzzle flash; optional
    engine::Ref<engine::GameObject> skillEffect;      ///< shown while AreaShoot runs; optional
    float DeviateRate = 0;
    float ShootRangeAngle = 15;
    engine::Ref<engine::Transform> FirePosition;
    engine::Ref<engine::AudioSource> shootSoundSource;  ///< the gun loop now playing
    bool shotRefusedLogged = false;

    std::unique_ptr<BaseAI> GetAI() override;
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override;
    void Reset() override;
    float ShootSpeed() const;

    using RemoteSoldier::Shoot;
    // From the muzzle at the aim point, or its spread point shootSpeed × flyTime away; silent.
    virtual void Shoot(engine::Vector3 targetPostion, float flyTime, bool playSound);
    // The loop started once and kept until stopped.
    void PlayShootSound();
    void StopShootSound();
    // From the loop's start to its stop, its voice come or not.
    bool LoopOn() const { return loopOn_; }
    // The flash shown and the loop running while a burst lasts.
    void StartBurst();
    void ShowFlash(bool shown);

    ENGINE_COMPONENT_FIELDS(MachineGunner, BowLine::BowUnit<RemoteSoldier>, ShootEffect, skillEffect,
                            DeviateRate, ShootRangeAngle, FirePosition)

private:
    bool loopOn_ = false;  ///< asked for and not stopped; its voice may come later
};

class MachineGunnerAI : public BowLine::BowLineAI<MachineGunnerAI> {
public:
    using Unit = MachineGunner;
    static constexpr bool kMelee = false;
    static constexpr bool kChaseEnterTest = true;
    static constexpr bool kCoolDownIdle = true;
    static constexpr bool kResetBeforeAttack = false;
    static constexpr bool kMarchOverMoveRate = false;
    static constexpr float kAttackFrames = 44;
    static constexpr float kShotFrame = 13;
    static void AttackShot(MachineGunner* self, BaseSoldier* target);

    // States that leave the burst stop the loop as they are entered.
    template <class State>
    class Quiet : public State {
    public:
        void Enter(FSMCore& machine) override {
            if (auto* self = dynamic_cast<MachineGunner*>(machine.customData())) self->StopShootSound();
            State::Enter(machine);
        }
    };
    class IdleState : public Quiet<BowLine::IdleState> {};
    class MarchState : public Quiet<BowLine::MarchState<MachineGunnerAI>> {};
    class TargetState : public Quiet<BowLine::TargetState<MachineGunnerAI>> {};
    class ChaseState : public Quiet<BowLine::ChaseState<MachineGunnerAI>> {};
    class AttackState : public BowLine::AttackState<MachineGunnerAI> {
    public:
        void InitSequence(BaseSoldier* self) override;
        void Exit(FSMCore& machine) override;
    };
    class AttackCDState : public BowLine::AttackCDState<MachineGunnerAI> {};
    class DeadState : public Quiet<BowLine::DeadState> {};
    class FloatDead : public Quiet<BowLine::FloatDead> {};
    class WinState : public Quiet<BowLine::WinState> {};
    // Turns once to the skill's point and fires 44 frames / rate bursts 10 × AttackDistance ahead.
    class AreaShootState : public SoldierAnimaState {
    public:
        class CustomSequence : public BowLine::BowSequence {
        public:
            engine::Vector3 shootTarget;
            void InitSequence() override;
        };
        void InitSequence(BaseSoldier* self) override;
        std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
        void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
        void OnSequenceend() override;
        void Exit(FSMCore& machine) override;
    };
    // Back to the area burst while the skill lasts, else to target choice with the loop stopped.
    class AreaShootCDState : public CoolDownState {
    public:
        void Stay(FSMCore& machine, float timeHeap) override;
    };

    void InitAI(CFSM& cFSM) override {
        BowLine::BowLineAI<MachineGunnerAI>::InitAI(cFSM);
        AddStates<AreaShootState, AreaShootCDState>(cFSM);
    }
};

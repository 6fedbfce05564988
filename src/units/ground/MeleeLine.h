// What the melee line (swordsman, spearmen, hammerman, the charging units) shares, on top of the
// ground line's march, alert and death states (BowLine.h): the nearest-target choice, the chase,
// the timed swing and the cool-down, written once as templates over the unit's AI. An AI names its
// unit class (`Unit`, a NearSoldier) and its differences as members: kSwingFrames, kWeaponOnFrame,
// kWeaponOffFrame (30 frames a second), kSwingScaled (the swing ÷ the attack-speed rate),
// kAnimaAtRate (the swing clip at the rate, else at 1), and the optional hooks WeaponOn/WeaponOff
// (the unit's own steps at the window's edges), OnChaseEnter and CoolDownOver (a state switch of
// its own once the cool-down has run; true when it switched).
#pragma once

#include <memory>

#include "battle/BaseAI.h"
#include "battle/BaseSoldier.h"
#include "battle/ContinousSkill.h"
#include "battle/HostWeapon.h"
#include "battle/SoldierAnimaState.h"
#include "battle/SoldierSequence.h"
#include "battle/SoldierState.h"
#include "core/Utils.h"
#include "units/ground/BowLine.h"

namespace MeleeLine {

// The unit operations of the melee line: the ground line's, with the nearest living ground
// hostile at any distance as the target.
template <class Base>
class MeleeUnit : public BowLine::LineUnit<Base> {
public:
    BaseSoldier* onSelectTarget() override { return BowLine::Nearest(this); }
};

// A continuous skill of the class that shows the unit's effect while it runs.
template <class Skill>
std::shared_ptr<BaseSkill> SkillWithEffect(engine::GameObject* effect) {
    auto skill = std::make_shared<Skill>();
    skill->SetSkillEffect(effect);
    return skill;
}

// Decides in the frame it runs: a chase with a target, else idle.
template <class AI>
class TargetState : public SoldierState {
public:
    void Stay(FSMCore&, float) override {
        soldier->curTarget = soldier->onSelectTarget();
        if (soldier->curTarget)
            soldier->template SwitchState<typename AI::ChaseState>();
        else
            soldier->template SwitchState<typename AI::IdleState>();
    }
};

// A random living hostile, fliers included; it retries every frame until one is found.
template <class AI>
class RandomTargetState : public SoldierState {
public:
    void Stay(FSMCore&, float) override {
        soldier->curTarget = static_cast<typename AI::Unit*>(soldier)->onRandomTarget();
        if (soldier->curTarget) soldier->template SwitchState<typename AI::ChaseState>();
    }
};

template <class AI>
class ChaseState : public SoldierState {
public:
    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        soldier->FreezeMove(false);
        if constexpr (requires { AI::OnChaseEnter(soldier); }) AI::OnChaseEnter(soldier);
        soldier->TriggerAnima("any2run", 1);
    }
    void Stay(FSMCore&, float) override {
        BaseSoldier* target = soldier->curTarget.get();
        const SoldierProperty* stats = soldier->soldierProperty.get();
        if (!target || !stats) return;
        if (target->isDead()) {
            soldier->template SwitchState<typename AI::TargetState>();
            return;
        }
        soldier->MoveTo(target->transform()->position());
        if (BowLine::Within(soldier, target, stats->AttackDistance))
            soldier->template SwitchState<typename AI::AttackState>();
    }
};

// A timeline whose events the state that builds it supplies.
class MeleeSequence : public SoldierSequence {};

// The swing: kSwingFrames long; at 0 the unit faces its target and triggers "any2attack", the
// weapon is on from kWeaponOnFrame to kWeaponOffFrame; all ÷ the rate read at its start when
// kSwingScaled. The weapon's hit count is reset at the end.
template <class AI>
class AttackState : public SoldierAnimaState {
public:
    class CustomSequence : public MeleeSequence {
    public:
        void InitSequence() override {
            SoldierSequence::InitSequence();
            const float rate = AI::kSwingScaled ? BowLine::Rate(soldier) : 1;
            totalTime = Utils::Frame2Second(AI::kSwingFrames, rate);
            AddEvent(0, [](engine::Object* data) {
                auto* self = static_cast<typename AI::Unit*>(data);
                if (BaseSoldier* target = self->curTarget.get()) self->LookAt(target->transform());
                self->TriggerAnima("any2attack", AI::kAnimaAtRate ? BowLine::Rate(self) : 1);
            });
            AddEvent(Utils::Frame2Second(AI::kWeaponOnFrame, rate), [](engine::Object* data) {
                auto* self = static_cast<typename AI::Unit*>(data);
                if constexpr (requires { AI::WeaponOn(self); }) AI::WeaponOn(self);
                self->ActiveWeapon();
            });
            AddEvent(Utils::Frame2Second(AI::kWeaponOffFrame, rate), [](engine::Object* data) {
                auto* self = static_cast<typename AI::Unit*>(data);
                if constexpr (requires { AI::WeaponOff(self); }) AI::WeaponOff(self);
                self->InactiveWeapon();
            });
        }
    };
    void InitSequence(BaseSoldier* self) override {
        self->FreezeMove(true);
        SoldierAnimaState::InitSequence(self);
    }
    std::shared_ptr<SoldierSequence> GetSequence() override { return std::make_shared<CustomSequence>(); }
    void OnSequenceend() override {
        if (HostWeapon* w = static_cast<typename AI::Unit*>(soldier)->weapon.get()) w->ResetDamageCount();
        soldier->template SwitchState<typename AI::AttackCDState>();
    }
};

// AttackCD ÷ the rate, read every frame; then the same target again when it lives and stands in
// reach, else a new choice.
template <class AI>
class AttackCDState : public SoldierState {
public:
    float cd_timer = 0;  ///< seconds of game time since the swing ended

    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        soldier->FreezeMove(true);
        cd_timer = 0;
    }
    void Stay(FSMCore&, float timeHeap) override {
        const SoldierProperty* stats = soldier->soldierProperty.get();
        if (!stats || soldier->isDead()) return;
        cd_timer += timeHeap;
        if (cd_timer < stats->AttackCD / BowLine::Rate(soldier)) return;
        if constexpr (requires { AI::CoolDownOver(soldier); })
            if (AI::CoolDownOver(soldier)) return;
        BaseSoldier* target = soldier->curTarget.get();
        if (target && !target->isDead() && BowLine::Within(soldier, target, stats->AttackDistance))
            soldier->template SwitchState<typename AI::AttackState>();
        else
            soldier->template SwitchState<typename AI::TargetState>();
    }
};

// The death clip, cross-faded to again whenever the animator left it.
class DeadState : public BowLine::DeadState {
public:
    void Stay(FSMCore& machine, float timeHeap) override;
};

// Adds the states in the order given.
template <class AI>
class MeleeLineAI : public BaseAI {
protected:
    template <class... States>
    void AddStates(CFSM& cFSM) {
        (AddState<States>(cFSM), ...);
    }
};

}  // namespace MeleeLine

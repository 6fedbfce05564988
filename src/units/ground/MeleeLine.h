// What the melee line (swordsman, spearmen, hammerman, the charging units) shares, on top of the
// ground line's march, alert and death states (BowLine.h): the nearest-target choice, the chase,
// the timed swing and the cool-down, written once as templates over the unit's AI. An AI names its
// unit class (`Unit`, a NearSoldier) and its differences as members: kSwingFrames, kWeaponOnFrame,
// kWeaponOffFrame (30 frames a second), kSwingScaled (the swing ÷ the attack-speed rate),
// kAnimaAtRate (the swing clip at the rate, else at 1), and the optional hooks WeaponOn/WeaponOff
// (the unit's own steps at the window's edges), SwingStart (the unit's own step at 0 in place of
// the "any2attack" trigger), kAfterFrame with After (one more step of the swing), OnChaseEnter,
// CoolDownOver (a state switch of its own once the cool-down has run; true when it switched),
// kCoolDownIdle (the idle clip as the cool-down starts) and StartAttack (the unit's own choice of
// attack state where the chase and the cool-down lead to AttackState). An AI with a DecideState
// goes there when the chased target dies and when the cool-down has run.
#pragma once

#include <memory>
#include <string>

#include "battle/BaseSoldier.h"
#include "battle/ContinousSkill.h"
#include "battle/CoolDownState.h"
#include "battle/DamageType.h"
#include "battle/FrozenAnimaState.h"
#include "battle/HostWeapon.h"
#include "battle/NearSoldier.h"
#include "battle/SoldierSequence.h"
#include "battle/SoldierState.h"
#include "core/Utils.h"
#include "units/ground/BowLine.h"

namespace MeleeLine {

// The unit operations of the melee line: the ground line's, with the nearest living ground
// hostile at any distance as the target.
template <class Base, bool kCheers = true>
class MeleeUnit : public BowLine::LineUnit<Base, kCheers> {
public:
    BaseSoldier* onSelectTarget() override { return BowLine::Nearest(this); }
};

// A beast's blow on what its weapon struck, while the weapon can still hurt: a hostile takes the
// unit's Attack as `type`, counted on the weapon; then one of the first two HitSounds (the only
// one of a list of one) when `sound`, the named effect at the struck surface nearest the weapon,
// and the float-death roll. False when no hostile was struck.
bool BeastBlow(NearSoldier* self, HostWeapon* weapon, engine::Collider* other, DamageType type, bool sound,
               const std::string& effect, float effectDuration);

// The AI's own attack choice, else its AttackState.
template <class AI>
void StartAttack(BaseSoldier* self) {
    if constexpr (requires { AI::StartAttack(self); })
        AI::StartAttack(self);
    else
        self->template SwitchState<typename AI::AttackState>();
}

// Where an AI goes to choose again: its DecideState when it has one, else its TargetState.
template <class AI>
void ChooseAgain(BaseSoldier* self) {
    if constexpr (requires { typename AI::DecideState; })
        self->template SwitchState<typename AI::DecideState>();
    else
        self->template SwitchState<typename AI::TargetState>();
}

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
            ChooseAgain<AI>(soldier);
            return;
        }
        soldier->MoveTo(target->transform()->position());
        if (BowLine::Within(soldier, target, stats->AttackDistance)) StartAttack<AI>(soldier);
    }
};

// A timeline whose events the state that builds it supplies.
class MeleeSequence : public SoldierSequence {};

// The swing: kSwingFrames long; at 0 the unit faces its target and triggers "any2attack", the
// weapon is on from kWeaponOnFrame to kWeaponOffFrame; all ÷ the rate read at its start when
// kSwingScaled. The weapon's hit count is reset at the end.
template <class AI>
class AttackState : public FrozenAnimaState {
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
                if constexpr (requires { AI::SwingStart(self); })
                    AI::SwingStart(self);
                else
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
            if constexpr (requires { AI::kAfterFrame; })
                AddEvent(Utils::Frame2Second(AI::kAfterFrame, rate),
                         [](engine::Object* data) { AI::After(static_cast<typename AI::Unit*>(data)); });
        }
    };
    std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
    void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
    void OnSequenceend() override {
        if (HostWeapon* w = static_cast<typename AI::Unit*>(soldier)->weapon.get()) w->ResetDamageCount();
        soldier->template SwitchState<typename AI::AttackCDState>();
    }
};

// AttackCD ÷ the rate, read every frame; then the same target again when it lives and stands in
// reach, else a new choice (an AI with a DecideState decides, whatever the target).
template <class AI>
class AttackCDState : public CoolDownState {
public:
    const char* EnterClip() const override {
        if constexpr (requires { AI::kCoolDownIdle; })
            return AI::kCoolDownIdle ? "any2idle" : nullptr;
        else
            return nullptr;
    }
    void Stay(FSMCore&, float timeHeap) override {
        const SoldierProperty* stats = soldier->soldierProperty.get();
        if (!stats || soldier->isDead()) return;
        cd_timer += timeHeap;
        if (cd_timer < stats->AttackCD / BowLine::Rate(soldier)) return;
        if constexpr (requires { AI::CoolDownOver(soldier); })
            if (AI::CoolDownOver(soldier)) return;
        if constexpr (requires { typename AI::DecideState; }) {
            soldier->template SwitchState<typename AI::DecideState>();
        } else {
            BaseSoldier* target = soldier->curTarget.get();
            if (target && !target->isDead() && BowLine::Within(soldier, target, stats->AttackDistance))
                StartAttack<AI>(soldier);
            else
                soldier->template SwitchState<typename AI::TargetState>();
        }
    }
};

// The death clip, cross-faded to again whenever the animator left it.
class DeadState : public BowLine::DeadState {
public:
    void Stay(FSMCore& machine, float timeHeap) override;
};

}  // namespace MeleeLine

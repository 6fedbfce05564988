// What the gunner line (gunner, infantry, antiaircraft, machine gunner, missile team) shares on
// top of the bow line: the spread shot, the dodge, and the three prone states of LieDown written
// once as templates over the unit's AI. The AI names its unit class, an AttackShot(unit, target)
// and its LieDown states.
#pragma once

#include "battle/BaseSoldier.h"
#include "battle/CoolDownState.h"
#include "battle/FrozenAnimaState.h"
#include "battle/SoldierState.h"
#include "core/Utils.h"
#include "units/ground/BowLine.h"

namespace GunLine {

// The shot's direction from the muzzle turned about the vertical by up to ±angle degrees, unit
// length (zero when shorter than 0.00001), `distance` long from the muzzle.
engine::Vector3 DeviatePosition(engine::Vector3 muzzle, engine::Vector3 refrenceDir, float angle,
                                float distance);
// The aim after the spread roll: an integer 0 to 98 below deviateRate turns it (DeviatePosition).
engine::Vector3 SpreadAim(engine::Vector3 muzzle, engine::Vector3 aim, float deviateRate, float angle,
                          float distance);
// Whether a hit is dodged: a roll 0 to 9 below the LieDown row's parameter 0 (3 without one).
bool Dodged(BaseSoldier* self);

// Lying down: a target within AttackDistance is fired at; the unit never moves.
template <class AI>
class LieDownState : public SoldierState {
public:
    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        soldier->FreezeMove(true);
        soldier->ResetAnimaTrigger();
        soldier->TriggerAnima("any2lie", 1);
    }
    void Stay(FSMCore&, float) override {
        RemoteSoldierProperty* stats = BowLine::Stats(soldier);
        if (!stats) return;
        soldier->curTarget = soldier->onSelectTarget();
        BaseSoldier* target = soldier->curTarget.get();
        if (target && !target->isDead() && BowLine::Within(soldier, target, stats->AttackDistance))
            soldier->template SwitchState<typename AI::LieDownAttackState>();
    }
};

// The prone shot: 1 s / rate, "any2lieattack" at 0, the AI's shot at 0.5 s / rate.
template <class AI>
class LieDownAttackState : public FrozenAnimaState {
public:
    class CustomSequence : public BowLine::BowSequence {
    public:
        void InitSequence() override {
            SoldierSequence::InitSequence();
            const float rate = BowLine::Rate(soldier);
            totalTime = 1 / rate;
            AddEvent(0, [](engine::Object* data) {
                auto* self = static_cast<typename AI::Unit*>(data);
                if constexpr (requires { self->ShowNearWeapon(false); }) self->ShowNearWeapon(false);
                if (BaseSoldier* target = self->curTarget.get()) self->LookAt(target->transform());
                self->TriggerAnima("any2lieattack", BowLine::Rate(self));
            });
            AddEvent(0.5f / rate, [](engine::Object* data) {
                auto* self = static_cast<typename AI::Unit*>(data);
                if (BaseSoldier* target = self->curTarget.get()) AI::LieDownShot(self, target);
            });
        }
    };
    std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
    void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
    void OnSequenceend() override { soldier->template SwitchState<typename AI::LieDownAttackCDState>(); }
};

// The prone cool-down: stays down while the target is out of reach.
template <class AI>
class LieDownAttackCDState : public CoolDownState {
public:
    const char* EnterClip() const override { return "any2lie"; }
    void Stay(FSMCore&, float timeHeap) override {
        RemoteSoldierProperty* stats = BowLine::Stats(soldier);
        if (!stats || soldier->isDead()) return;
        cd_timer += timeHeap;
        if (BaseSoldier* close = BowLine::FirstWithin(soldier, stats->minAttackDistance))
            soldier->curTarget = close;
        if (cd_timer < stats->AttackCD / BowLine::Rate(soldier)) return;
        BaseSoldier* target = soldier->curTarget.get();
        if (!target || target->isDead())
            soldier->template SwitchState<typename AI::LieDownState>();
        else if (BowLine::Within(soldier, target, stats->AttackDistance))
            soldier->template SwitchState<typename AI::LieDownAttackState>();
    }
};

}  // namespace GunLine

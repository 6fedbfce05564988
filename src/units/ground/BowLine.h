// What the bow line (archer, heavy archer, crossbowman, grenadier) shares: the alert and target
// rules, the close-range rescan, and its states written once as templates over the unit's AI.
// An AI derives from BowLineAI, names its unit class and its differences as members (kMelee,
// kChaseEnterTest, kCoolDownIdle, kResetBeforeAttack, kVolleyShots, and AttackShot and VolleyShot
// where it does not shoot as the archer) and nests one class per state that derives from the
// template here. The alert test, the nearest ground hostile, the march and the idle, death and
// cheer states serve every ground line (the melee line builds on them); an AI tunes the march
// with kMarchReach2 (squared distance to the point, 0.01 by default) and kMarchOverMoveRate (the
// 3 s limit divided by MoveSpeedRate, true by default); an AI with a DecideState ends its march
// there.
#pragma once

#include <optional>
#include <string>

#include "battle/BaseAI.h"
#include "battle/BaseSoldier.h"
#include "battle/CoolDownState.h"
#include "battle/FrozenAnimaState.h"
#include "battle/RemoteSoldier.h"
#include "battle/RemoteSoldierProperty.h"
#include "battle/SoldierSequence.h"
#include "battle/SoldierSkill/Volley.h"
#include "battle/SoldierState.h"
#include "core/Utils.h"
#include "engine/base/Random.h"

namespace BowLine {

// The ranged stats of a unit; null for a unit without a ranged record.
RemoteSoldierProperty* Stats(const BaseSoldier* self);
// minAttackDistance of the ranged record; -1 (nothing is that close) for a unit without one.
float MinAttackDistance(const BaseSoldier* self);
// Centre distance, height included.
float CentreDistance(const BaseSoldier* self, engine::Vector3 point);
// The two bodies within distance, height included.
bool Within(const BaseSoldier* self, const BaseSoldier* other, float distance);
// The attack-speed rate, read when a sequence is built.
float Rate(const BaseSoldier* self);
// A hidden unit that is not revealed now.
bool Unseen(const BaseSoldier* other);
// True once one hostile, dead or alive, in the air or not, stands within AlertDistance; with
// `seenOnly` the unseen do not count.
bool Alert(BaseSoldier* self, bool seenOnly = false);
// The nearest living ground hostile at any distance (the first met on a tie), leaving out those
// whose centre distance is at most `outside` (none left out when negative) and, with `seenOnly`,
// the unseen; none when none is.
BaseSoldier* Nearest(BaseSoldier* self, float outside = -1, bool seenOnly = false);
// The nearest living flying hostile at any distance (the first met on a tie); none when none is.
BaseSoldier* NearestFlier(BaseSoldier* self);
// The farthest living ground hostile (the first met on a tie); none when none is.
BaseSoldier* Farthest(BaseSoldier* self);
// A living ground hostile within AlertDistance drawn at random, else the nearest (or, `farthest`,
// the farthest) living ground hostile at any distance (the first met on a tie), else none.
BaseSoldier* SelectTarget(BaseSoldier* self, bool farthest = false);
// As SelectTarget with fliers among the candidates and the nearest.
BaseSoldier* SelectTargetWithFliers(BaseSoldier* self);
// The first living hostile within `distance`, fliers included; none when none is.
BaseSoldier* FirstWithin(BaseSoldier* self, float distance);
// Turns the unit's forward axis to the point, height included.
void FaceUp(BaseSoldier* self, engine::Vector3 point);
// distance / speed; none, logged once through `logged`, when the speed is not above 0 (the
// shot would fly for ever).
std::optional<float> FlightTime(const BaseSoldier* self, float distance, float speed, bool& logged);

// A shot at the point with flight time centre distance / speed, with the track sound.
void ShootAt(RemoteSoldier* self, engine::Vector3 at, float speed, bool& logged);
// A volley shot at the skill's scatter point, timed by the distance to the chosen point, without
// the track sound; then one shot sound on the single track.
void ShootVolley(RemoteSoldier* self, float speed, bool& logged);

// What every ground line's unit does: the march at battle begin, the cheer at its end for the
// living (the base idle without kCheers), the alert test, the death state after an ordinary kill.
template <class Base, bool kCheers = true>
class LineUnit : public Base {
public:
    void onBattleBegin() override { this->SwitchState(this->StateKey("MarchState")); }
    void onBattleEnd() override {
        if constexpr (!kCheers)
            Base::onBattleEnd();
        else if (!this->isDead())
            this->SwitchState(this->StateKey("WinState"));
    }
    bool onAlert() override { return Alert(this); }
    void onDead(bool switchDead) override {
        BaseSoldier::onDead(switchDead);
        if (switchDead) this->SwitchState(this->StateKey("DeadState"));
    }
};

// The bow line's unit: the line's target choice and the volley.
template <class Base>
class BowUnit : public LineUnit<Base> {
public:
    BaseSoldier* onSelectTarget() override { return SelectTarget(this); }
    using BaseSoldier::GetSkill;
    std::shared_ptr<BaseSkill> GetSkill() override { return std::make_shared<SoldierSkill::Volley>(); }
};

// The melee weapon of the AI's unit when its AI has a melee attack and the unit carries one; a
// unit without it attacks at range where the melee attack is due.
template <class AI>
bool HasMelee(BaseSoldier* self) {
    if constexpr (AI::kMelee)
        return static_cast<typename AI::Unit*>(self)->near_weapon.get() != nullptr;
    else
        return false;
}

class IdleState : public SoldierState {
public:
    void Enter(FSMCore& machine) override;
};

// The march point lies 3 s of travel ahead along battleDir; the march ends on alert, at the point
// or at the AI's time limit.
template <class AI>
class MarchState : public SoldierState {
public:
    float MarchTimer = 0;  ///< seconds of game time marched
    engine::Vector3 MarchPos;

    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        const SoldierProperty* stats = soldier ? soldier->soldierProperty.get() : nullptr;
        if (!stats) return;
        soldier->FreezeMove(false);
        soldier->TriggerAnima("any2run", 1);
        MarchTimer = 0;
        MarchPos = soldier->transform()->position() +
                   soldier->battleDir() * stats->Speed * stats->MoveSpeedRate() * 3;
        soldier->MoveTo(MarchPos);
    }
    void Stay(FSMCore&, float timeHeap) override {
        const SoldierProperty* stats = soldier ? soldier->soldierProperty.get() : nullptr;
        if (!stats) return;
        if (soldier->onAlert()) {
            Next();
            return;
        }
        MarchTimer += timeHeap;
        if ((soldier->transform()->position() - MarchPos).sqrMagnitude() <= Reach2() ||
            MarchTimer >= Limit(stats->MoveSpeedRate()))
            Next();
    }

private:
    // An AI that decides before each target choice goes to its DecideState.
    void Next() {
        if constexpr (requires { typename AI::DecideState; })
            soldier->template SwitchState<typename AI::DecideState>();
        else
            soldier->template SwitchState<typename AI::TargetState>();
    }
    static float Reach2() {
        if constexpr (requires { AI::kMarchReach2; })
            return AI::kMarchReach2;
        else
            return 0.01f;
    }
    static float Limit(float moveRate) {
        if constexpr (requires { AI::kMarchOverMoveRate; })
            if (!AI::kMarchOverMoveRate) return 3;
        return 3 / moveRate;
    }
};

// Chooses every frame until the target stands beyond minAttackDistance (any target, for a unit
// without a ranged record); movement and animation stay as they were. Without a target the unit
// idles, or with the AI's kIdleWithoutTarget false goes on choosing.
template <class AI>
class TargetState : public SoldierState {
public:
    void Stay(FSMCore&, float) override {
        if (!soldier->soldierProperty) return;
        soldier->curTarget = soldier->onSelectTarget();
        BaseSoldier* target = soldier->curTarget.get();
        if (!target) {
            if (IdlesWithoutTarget()) soldier->template SwitchState<typename AI::IdleState>();
        } else if (!Within(soldier, target, MinAttackDistance(soldier)))
            soldier->template SwitchState<typename AI::ChaseState>();
    }

private:
    static constexpr bool IdlesWithoutTarget() {
        if constexpr (requires { AI::kIdleWithoutTarget; })
            return AI::kIdleWithoutTarget;
        else
            return true;
    }
};

template <class AI>
class ChaseState : public SoldierState {
public:
    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        soldier->FreezeMove(false);
        if constexpr (AI::kChaseEnterTest) {
            if (CheckCheese()) soldier->TriggerAnima("any2run", 1);
        } else {
            soldier->TriggerAnima("any2run", 1);
        }
    }
    void Stay(FSMCore&, float) override { CheckCheese(); }
    void Exit(FSMCore&) override {
        if constexpr (AI::kChaseEnterTest)
            if (soldier) soldier->ResetAnimaTrigger();
    }
    // Whether the unit keeps chasing.
    bool CheckCheese() {
        const SoldierProperty* stats = soldier->soldierProperty.get();
        BaseSoldier* target = soldier->curTarget.get();
        if (!target || !stats) return true;
        if (target->isDead()) {
            soldier->template SwitchState<typename AI::TargetState>();
            return false;
        }
        soldier->MoveTo(target->transform()->position());
        if (Within(soldier, target, stats->AttackDistance)) {
            soldier->template SwitchState<typename AI::AttackState>();
            return false;
        }
        if constexpr (AI::kMelee) {
            if (HasMelee<AI>(soldier) && Within(soldier, target, MinAttackDistance(soldier))) {
                soldier->template SwitchState<typename AI::NearAttackState>();
                return false;
            }
        }
        return true;
    }
};

// A timeline whose events the state that builds it supplies.
class BowSequence : public SoldierSequence {};

// The ranged attack: 1 s / rate (or the AI's kAttackFrames), the unit faces the target and
// triggers "any2attack" at 0, the AI's shot at 0.5 s / rate (or at its kShotFrame).
template <class AI>
class AttackState : public FrozenAnimaState {
public:
    class CustomSequence : public BowSequence {
    public:
        void InitSequence() override {
            SoldierSequence::InitSequence();
            const float rate = Rate(soldier);
            float shotAt = 0.5f / rate;
            totalTime = 1 / rate;
            if constexpr (requires { AI::kAttackFrames; }) {
                totalTime = Utils::Frame2Second(AI::kAttackFrames, rate);
                shotAt = Utils::Frame2Second(AI::kShotFrame, rate);
            }
            AddEvent(0, [](engine::Object* data) {
                auto* self = static_cast<typename AI::Unit*>(data);
                if constexpr (requires { self->ShowNearWeapon(false); }) self->ShowNearWeapon(false);
                if (BaseSoldier* target = self->curTarget.get()) self->LookAt(target->transform());
                self->TriggerAnima("any2attack", Rate(self));
            });
            AddEvent(shotAt, [](engine::Object* data) {
                auto* self = static_cast<typename AI::Unit*>(data);
                if (BaseSoldier* target = self->curTarget.get()) AI::AttackShot(self, target);
            });
        }
    };
    void InitSequence(BaseSoldier* self) override {
        if constexpr (AI::kResetBeforeAttack) self->ResetAnimaTrigger();
        FrozenAnimaState::InitSequence(self);
    }
    std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
    void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
    void OnSequenceend() override { soldier->template SwitchState<typename AI::AttackCDState>(); }
};

// The melee swing: 1 s / rate; the weapon shown and "any2near_attack" at 0, its collider on at
// 12 frames (the AI's kNearOnFrame) / rate and off at 19; the hit count reset at the end.
template <class AI>
class NearAttackState : public FrozenAnimaState {
public:
    static constexpr float OnFrame() {
        if constexpr (requires { AI::kNearOnFrame; })
            return AI::kNearOnFrame;
        else
            return 12;
    }
    class CustomSequence : public BowSequence {
    public:
        void InitSequence() override {
            SoldierSequence::InitSequence();
            const float rate = Rate(soldier);
            totalTime = 1 / rate;
            AddEvent(0, [](engine::Object* data) {
                auto* self = static_cast<typename AI::Unit*>(data);
                self->ShowNearWeapon(true);
                if (BaseSoldier* target = self->curTarget.get()) self->LookAt(target->transform());
                self->TriggerAnima("any2near_attack", Rate(self));
            });
            AddEvent(Utils::Frame2Second(OnFrame(), rate),
                     [](engine::Object* data) { static_cast<typename AI::Unit*>(data)->ActiveWeapon(); });
            AddEvent(Utils::Frame2Second(19, rate),
                     [](engine::Object* data) { static_cast<typename AI::Unit*>(data)->InactiveWeapon(); });
        }
    };
    std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
    void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
    void OnSequenceend() override {
        static_cast<typename AI::Unit*>(soldier)->ResetNearDamageCount();
        soldier->template SwitchState<typename AI::AttackCDState>();
    }
};

// The volley: fixed times whatever the rate; shot i turns at 0.33 i s and shoots 0.165 s later.
template <class AI>
class VolleyState : public FrozenAnimaState {
public:
    class CustomSequence : public BowSequence {
    public:
        void InitSequence() override {
            static constexpr float kTurns[] = {0, 0.33f, 0.66f};
            static constexpr float kShots[] = {0.165f, 0.495f, 0.825f};
            static_assert(AI::kVolleyShots >= 1 && AI::kVolleyShots <= 3);
            SoldierSequence::InitSequence();
            totalTime = AI::kVolleyShots == 3 ? 0.99f : AI::kVolleyShots == 2 ? 0.66f : 0.33f;
            for (int i = 0; i < AI::kVolleyShots; ++i) {
                AddEvent(kTurns[i], [](engine::Object* data) {
                    auto* self = static_cast<typename AI::Unit*>(data);
                    FaceUp(self, self->skillTargetPos);
                    self->TriggerAnima("any2attack", 3);
                });
                AddEvent(kShots[i],
                         [](engine::Object* data) { AI::VolleyShot(static_cast<typename AI::Unit*>(data)); });
            }
        }
    };
    std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
    void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
    void OnSequenceend() override { soldier->template SwitchState<typename AI::AttackCDState>(); }
};

template <class AI>
class AttackCDState : public CoolDownState {
public:
    const char* EnterClip() const override { return AI::kCoolDownIdle ? "any2idle" : nullptr; }
    void Stay(FSMCore&, float timeHeap) override {
        RemoteSoldierProperty* stats = Stats(soldier);
        if (!stats || soldier->isDead()) return;
        cd_timer += timeHeap;
        if (BaseSoldier* close = FirstWithin(soldier, stats->minAttackDistance)) soldier->curTarget = close;
        if (cd_timer < stats->AttackCD / Rate(soldier)) return;
        BaseSoldier* target = soldier->curTarget.get();
        if (!target || target->isDead())
            soldier->template SwitchState<typename AI::TargetState>();
        else if (HasMelee<AI>(soldier) && Within(soldier, target, stats->minAttackDistance))
            SwitchToNear();
        else if (Within(soldier, target, stats->AttackDistance))
            soldier->template SwitchState<typename AI::AttackState>();
        else
            soldier->template SwitchState<typename AI::ChaseState>();
    }

private:
    void SwitchToNear() {
        if constexpr (AI::kMelee) soldier->template SwitchState<typename AI::NearAttackState>();
    }
};

class DeadState : public SoldierState {
public:
    void Enter(FSMCore& machine) override;
};

// A fall with one of three death clips, after a blast or a piercing kill.
class FloatDead : public SoldierState {
public:
    std::string anima_name;

    void Enter(FSMCore& machine) override;
};

class WinState : public SoldierState {
public:
    void Enter(FSMCore& machine) override;
};

// The AI base of the bow line: adds the AI's nested states in the line's order (a volley, a fall,
// a charge, a cheer and the prone states where the AI has them), and shoots as the archer does unless the AI
// has its own AttackShot and VolleyShot.
template <class AI>
class BowLineAI : public BaseAI {
public:
    template <class Unit>
    static void AttackShot(Unit* self, BaseSoldier* target) {
        ShootAt(self, target->transform()->position(), self->ShootSpeed(), self->shotRefusedLogged);
    }
    template <class Unit>
    static void VolleyShot(Unit* self) {
        ShootVolley(self, self->ShootSpeed(), self->shotRefusedLogged);
    }

    void InitAI(CFSM& cFSM) override {
        BaseAI::InitAI(cFSM);
        AddStates<typename AI::IdleState, typename AI::MarchState, typename AI::TargetState,
                  typename AI::ChaseState, typename AI::AttackState, typename AI::AttackCDState,
                  typename AI::DeadState>(cFSM);
        if constexpr (requires { typename AI::VolleyState; }) AddState<typename AI::VolleyState>(cFSM);
        if constexpr (AI::kMelee) AddState<typename AI::NearAttackState>(cFSM);
        if constexpr (requires { typename AI::FloatDead; }) AddState<typename AI::FloatDead>(cFSM);
        if constexpr (requires { typename AI::DashState; }) AddState<typename AI::DashState>(cFSM);
        if constexpr (requires { typename AI::WinState; }) AddState<typename AI::WinState>(cFSM);
        if constexpr (requires { typename AI::LieDownState; }) {
            AddStates<typename AI::LieDownState, typename AI::LieDownAttackState,
                      typename AI::LieDownAttackCDState>(cFSM);
        }
    }
};

}  // namespace BowLine

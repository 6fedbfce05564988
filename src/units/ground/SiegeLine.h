// What the siege engines (ballista, trebuchet, tank) and the salvo launchers share, on top of the
// ground line's march, target, chase, idle and death states (BowLine.h): the rounds loaded at the
// start of a fixed 1 s attack or volley and shot at 0.25 s (the AI's kShotAt) whatever the
// attack-speed rate, released when the state is left before the shot, the cool-down, and the
// daze of the engines that cannot fight up close. An AI names its unit class (`Unit`, with
// ApplyWeapon, ReleaseBullet and, with kDaze, `inDaze`) and its differences as members: kDaze
// (dazed while a living hostile is within minAttackDistance), kCoolDownChooses (a new target at
// the end of each cool-down), kCoolDownAttacksClose (optional: a target inside minAttackDistance
// is attacked again rather than handed to target choice), kVolleyLevel (the volley faces the
// point on the ground plane, not straight at it), and the shots AttackShot(unit, target),
// VolleyAim(unit) (the point fixed at the volley's start) and VolleyShot(unit, aim). A unit
// without a ranged record has no minAttackDistance.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BaseAI.h"
#include "battle/BaseSoldier.h"
#include "battle/CoolDownState.h"
#include "battle/FrozenAnimaState.h"
#include "battle/RemoteSoldier.h"
#include "battle/SoldierSequence.h"
#include "battle/SoldierState.h"
#include "ui/SoundMgr.h"
#include "units/ground/BowLine.h"

class FiredWeapon;

namespace engine {
class ParticleSystem;
}

namespace SiegeLine {

// Where a round is loaded: the fire point's position, the unit's own without one.
inline engine::Vector3 FirePoint(const BaseSoldier* self, const engine::Transform* firePoint) {
    return firePoint ? firePoint->position() : self->transform()->position();
}
// A loaded round back to its pool, and none loaded.
template <class Round>
void Release(engine::Ref<Round>& round) {
    Round* r = round.get();
    round = nullptr;
    if (r) r->BackToPool();
}
// The storage of a magazine's rounds, taken out to go through them, back to the emptied magazine
// unless it was loaded meanwhile: the next load then allocates nothing.
template <class Round>
void Restore(std::vector<engine::Ref<Round>>& magazine, std::vector<engine::Ref<Round>>& loaded) {
    loaded.clear();
    if (magazine.empty()) magazine.swap(loaded);
}
// Every round of a magazine back to its pool, and the magazine empty.
template <class Round>
void Release(std::vector<engine::Ref<Round>>& magazine) {
    std::vector<engine::Ref<Round>> loaded;
    loaded.swap(magazine);
    for (auto& round : loaded) Release(round);
    Restore(magazine, loaded);
}
// A shell of the template from the pool at the fire point (the unit's own place without one),
// turned toward the unit's target on the ground plane when it has one; none without a shell.
FiredWeapon* LoadShell(BaseSoldier* self, const std::string& weapon, const engine::Transform* firePoint);
// The loaded shell, detached, fired from where it stands to the aim point in flyTime with the
// unit's camp and Attack; then the unit faces the aim point. Nothing without a shell.
void FireShell(BaseSoldier* self, FiredWeapon* shell, engine::Vector3 aim, float flyTime);
// Shows the effect's object and plays it from the start; nothing without one.
void ShowAndPlay(engine::ParticleSystem* effect);
// Hides the effect's object, made ready for its first show (ShowAndPlay then allocates nothing);
// nothing without one.
void Hide(engine::ParticleSystem* effect);

// The launch of a magazine: each round still active, detached at scale 1 with the unit's camp
// and Attack, goes through fire(round, i) (i counts the launched rounds) and the effect; then
// the magazine is empty and one of the unit's shot sounds plays on the single track.
template <class Round, class Fire>
void Launch(RemoteSoldier* self, std::vector<engine::Ref<Round>>& magazine, engine::ParticleSystem* effect,
            Fire fire) {
    std::vector<engine::Ref<Round>> loaded;
    loaded.swap(magazine);
    size_t launched = 0;
    for (auto& ref : loaded) {
        Round* round = ref.get();
        if (!round || !round->gameObject()->activeInHierarchy()) continue;
        engine::Transform* at = round->transform();
        at->SetParent(nullptr);
        at->localScale({1, 1, 1});
        round->weaponCamp = self->soldierCamp;
        round->weaponAttack = self->soldierProperty ? self->soldierProperty->Attack : BigNumber();
        fire(round, launched++);
        ShowAndPlay(effect);
    }
    SoundMgr::Instance()->PlayRandomSoundSingleTrack(self->ShootSound);
    Restore(magazine, loaded);
}

// The daze check of an engine, after its tick: a living hostile within minAttackDistance dazes
// it at once, or at the end of a running attack. Nothing before battle begin; a dead unit loses
// its daze.
template <class AI>
void CheckDaze(typename AI::Unit* self) {
    if (!self->isbeginBattle) return;
    if (self->isDead()) {
        self->inDaze = false;
        return;
    }
    if (self->inDaze) return;
    const RemoteSoldierProperty* stats = BowLine::Stats(self);
    if (!stats || !BowLine::FirstWithin(self, stats->minAttackDistance)) return;
    self->inDaze = true;
    if (!dynamic_cast<typename AI::AttackState*>(self->cFSM.CurState()))
        self->SwitchState(self->StateKey("DazeState"));
}

// The timed attack: faces the target, "any2attack" and the round loaded at 0, the AI's shot at
// ShotAt(); then the daze when dazed, else the cool-down.
// When the AI's rounds leave in its attack and volley.
template <class AI>
constexpr float ShotAt() {
    if constexpr (requires { AI::kShotAt; })
        return AI::kShotAt;
    else
        return 0.25f;
}

template <class AI>
constexpr bool VolleyLevel() {
    if constexpr (requires { AI::kVolleyLevel; })
        return AI::kVolleyLevel;
    else
        return false;
}

template <class AI>
class AttackState : public FrozenAnimaState {
public:
    class CustomSequence : public SoldierSequence {
    public:
        void InitSequence() override {
            SoldierSequence::InitSequence();
            totalTime = 1;
            AddEvent(0, [](engine::Object* data) {
                auto* self = static_cast<typename AI::Unit*>(data);
                if (BaseSoldier* target = self->curTarget.get()) self->LookAt(target->transform());
                self->TriggerAnima("any2attack", 1);
                self->ApplyWeapon();
            });
            AddEvent(ShotAt<AI>(), [](engine::Object* data) {
                auto* self = static_cast<typename AI::Unit*>(data);
                if (BaseSoldier* target = self->curTarget.get()) AI::AttackShot(self, target);
            });
        }
    };
    std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
    void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
    void OnSequenceend() override {
        if constexpr (AI::kDaze) {
            if (static_cast<typename AI::Unit*>(soldier)->inDaze) {
                soldier->template SwitchState<typename AI::DazeState>();
                return;
            }
        }
        soldier->template SwitchState<typename AI::AttackCDState>();
    }
    // A round still loaded goes back to its pool.
    void Exit(FSMCore&) override {
        if (soldier) static_cast<typename AI::Unit*>(soldier)->ReleaseBullet();
    }
};

// The volley: the unit looks at the chosen point (straight, or with kVolleyLevel on the ground
// plane), "any2attack" and the round loaded at 0, the AI's volley shot at ShotAt() at the aim
// fixed at the start; then the cool-down.
template <class AI>
class VolleyState : public FrozenAnimaState {
public:
    class CustomSequence : public SoldierSequence {
    public:
        engine::Vector3 targetPos;  ///< the volley's aim

        void InitSequence() override {
            SoldierSequence::InitSequence();
            totalTime = 1;
            AddEvent(0, [this](engine::Object* data) {
                auto* self = static_cast<typename AI::Unit*>(data);
                targetPos = AI::VolleyAim(self);
                if constexpr (VolleyLevel<AI>())
                    self->LookAt(self->skillTargetPos - self->transform()->position());
                else
                    BowLine::FaceUp(self, self->skillTargetPos);
                self->TriggerAnima("any2attack", 1);
                self->ApplyWeapon();
            });
            AddEvent(ShotAt<AI>(), [this](engine::Object* data) {
                AI::VolleyShot(static_cast<typename AI::Unit*>(data), targetPos);
            });
        }
    };
    std::shared_ptr<SoldierSequence> GetSequence() override { return ReuseSequence<CustomSequence>(); }
    void PrepareSequence() override { PrepareAhead<CustomSequence>(); }
    void OnSequenceend() override { soldier->template SwitchState<typename AI::AttackCDState>(); }
    void Exit(FSMCore&) override {
        if (soldier) static_cast<typename AI::Unit*>(soldier)->ReleaseBullet();
    }
};

// AttackCD / rate of rest, handing a dazed unit to its daze first; then the target, chosen again
// when the AI says so, decides: gone, dead or too close: target choice; in reach: the attack;
// else the chase.
template <class AI>
class AttackCDState : public CoolDownState {
public:
    void Stay(FSMCore&, float timeHeap) override {
        const SoldierProperty* stats = soldier->soldierProperty.get();
        if (!stats || soldier->isDead()) return;
        if constexpr (AI::kDaze) {
            if (static_cast<typename AI::Unit*>(soldier)->inDaze) {
                soldier->template SwitchState<typename AI::DazeState>();
                return;
            }
        }
        cd_timer += timeHeap;
        if (cd_timer < stats->AttackCD / BowLine::Rate(soldier)) return;
        if constexpr (AI::kCoolDownChooses) soldier->curTarget = soldier->onSelectTarget();
        BaseSoldier* target = soldier->curTarget.get();
        if (!target || target->isDead() ||
            (!CloseAttacked() && BowLine::Within(soldier, target, BowLine::MinAttackDistance(soldier))))
            soldier->template SwitchState<typename AI::TargetState>();
        else if (BowLine::Within(soldier, target, stats->AttackDistance))
            soldier->template SwitchState<typename AI::AttackState>();
        else
            soldier->template SwitchState<typename AI::ChaseState>();
    }

private:
    static constexpr bool CloseAttacked() {
        if constexpr (requires { AI::kCoolDownAttacksClose; })
            return AI::kCoolDownAttacksClose;
        else
            return false;
    }
};

// Idle (entered as the idle state) while a living hostile stands within minAttackDistance; the
// first frame without one clears the daze and chooses a target.
template <class AI>
class DazeState : public BowLine::IdleState {
public:
    void Stay(FSMCore&, float) override {
        const RemoteSoldierProperty* stats = BowLine::Stats(soldier);
        if (!stats || BowLine::FirstWithin(soldier, stats->minAttackDistance)) return;
        static_cast<typename AI::Unit*>(soldier)->ExitDazeState();
    }
};

// The AI base of the siege line: the nested states in the line's order (the volley where the AI
// has one), the daze last.
template <class AI>
class SiegeLineAI : public BaseAI {
public:
    void InitAI(CFSM& cFSM) override {
        BaseAI::InitAI(cFSM);
        AddStates<typename AI::IdleState, typename AI::MarchState, typename AI::TargetState,
                  typename AI::ChaseState, typename AI::AttackState, typename AI::AttackCDState,
                  typename AI::DeadState>(cFSM);
        if constexpr (requires { typename AI::VolleyState; }) AddState<typename AI::VolleyState>(cFSM);
        if constexpr (AI::kDaze) AddState<typename AI::DazeState>(cFSM);
    }
};

}  // namespace SiegeLine

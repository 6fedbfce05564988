// What the sea units share: the hidden-unit rules (who is unseen, the revealer's mark, the enemy
// hidden model drawn only while revealed), the alert and target choices that skip unseen units,
// the shot from a launch point at its own height, and the target, chase, cool-down and skill-move
// states written once as templates over the unit's AI. An AI names its unit class (`Unit`) and
// its differences as members: InRange (the state the chase switches to in range; AttackState by
// default) and MoveRate (the move rate of the skill move; none keeps the rate).
#pragma once

#include "battle/BaseSoldier.h"
#include "battle/BattleHelper.h"
#include "battle/CoolDownState.h"
#include "battle/RemoteSoldier.h"
#include "battle/SoldierSkill/MoveTo.h"
#include "battle/SoldierState.h"

namespace SeaLine {

// Hidden and not revealed: the sea units neither notice nor choose it. With `anyHidden` (the
// units that never see hidden ones) revealed hidden units count as unseen too.
inline bool Unseen(const BaseSoldier* s, bool anyHidden = false) {
    return s->isInvisable && (anyHidden || !s->invisableStatus());
}
// Marks every living hostile whose centre lies within `radius` (3D), hidden or not.
void Reveal(BaseSoldier* self, float radius);
// An enemy-camp hidden unit's model is active exactly while it is revealed; others keep theirs.
void ShowWhileRevealed(BaseSoldier* self);
// True once a hostile that is not unseen (`anyHidden` as for Unseen), dead or alive, in the air or
// not (on the surface only without `fliers`), stands within AlertDistance (3D).
bool Alert(BaseSoldier* self, bool anyHidden = false, bool fliers = true);
// Among the living hostiles that are not unseen (`anyHidden` as for Unseen; not in the air unless
// `fliers`): a random revealed hidden one within AlertDistance, else a random one within it, else
// the nearest at any distance (the first met on a tie); none without a candidate. With `toModel`
// distances are taken to each candidate's model rather than its root.
BaseSoldier* SelectTarget(BaseSoldier* self, bool fliers, bool anyHidden = false, bool toModel = false);
// The nearest living hostile that is not unseen (`anyHidden` as for Unseen), on the surface or
// (`inAir`) in the air, at any distance (3D, the first met on a tie); none without one.
BaseSoldier* Nearest(BaseSoldier* self, bool anyHidden = false, bool inAir = false);
// A pooled shot from `from` toward the point taken at the launch height, facing it on the
// ground plane, over the unit's 3D distance to the point ÷ speed; a speed not above 0 refuses
// the shot (logged once through `logged`).
void ShootFrom(RemoteSoldier* self, engine::Transform* from, engine::Vector3 point, float speed,
               bool& logged);

// The unit operations of the sea line over the unit's record `Property` (its
// AntiInvisableRadius): the march at battle begin, the alert test, the death state after every
// kill, the reveal in the battle's pass.
template <class Base, class Property>
class SeaUnit : public Base {
public:
    void onBattleBegin() override {
        Base::onBattleBegin();
        this->SwitchState(this->StateKey("MarchState"));
    }
    bool onAlert() override { return Alert(this); }
    void onDead(bool switchDead) override {
        Base::onDead(switchDead);
        this->SwitchState(this->StateKey("DeadState"));
    }
    void onAntiInvisable() override {
        Base::onAntiInvisable();
        if (const auto* stats = this->template GetProperty<Property>())
            Reveal(this, stats->AntiInvisableRadius);
    }
};

// What the AIs of the shooting warships share: the flat 3 s march and the surface attack of 44
// frames ÷ the rate with the shot at 13 (BowLine's march and attack read them); the unit's Shoot
// takes the target's position.
template <class Unit>
struct SurfaceShooter {
    static constexpr bool kMarchOverMoveRate = false;
    static constexpr bool kResetBeforeAttack = false;
    static constexpr float kAttackFrames = 44;
    static constexpr float kShotFrame = 13;
    static void AttackShot(Unit* self, BaseSoldier* target) { self->Shoot(target->transform()->position()); }
};

// Chooses every frame; without a candidate it stays, keeping whatever movement the unit had.
template <class AI>
class TargetState : public SoldierState {
public:
    void Stay(FSMCore&, float) override {
        soldier->curTarget = soldier->onSelectTarget();
        if (soldier->curTarget) soldier->template SwitchState<typename AI::ChaseState>();
    }
};

// Toward the target each frame until its bodies lie within AttackDistance (heights counted);
// "any2run" on entry when the first step keeps it chasing.
template <class AI>
class ChaseState : public SoldierState {
public:
    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        soldier->FreezeMove(false);
        if (Step()) soldier->TriggerAnima("any2run", 1);
    }
    void Stay(FSMCore&, float) override { Step(); }
    void Exit(FSMCore&) override {
        if (soldier) soldier->ResetAnimaTrigger();
    }
    // Whether the unit keeps chasing.
    bool Step() {
        BaseSoldier* target = soldier->curTarget.get();
        const SoldierProperty* stats = soldier->soldierProperty.get();
        if (!target || !stats) return true;
        if (target->isDead()) {
            soldier->template SwitchState<typename AI::TargetState>();
            return false;
        }
        soldier->MoveTo(target->transform()->position());
        if (!BattleHelper::isSoldiersInRange(stats->AttackDistance, soldier, target, false)) return true;
        if constexpr (requires { AI::InRange(soldier, target); })
            AI::InRange(soldier, target);
        else
            soldier->template SwitchState<typename AI::AttackState>();
        return false;
    }
};

// Frozen for AttackCD ÷ the rate, read every frame; then a new choice.
template <class AI>
class AttackCDState : public CoolDownState {
public:
    void Stay(FSMCore&, float timeHeap) override {
        const SoldierProperty* stats = soldier->soldierProperty.get();
        if (!stats || soldier->isDead()) return;
        cd_timer += timeHeap;
        if (cd_timer >= stats->AttackCD / stats->AttackSpeedRate())
            soldier->template SwitchState<typename AI::TargetState>();
    }
};

// The skill's move: to the point until it lies within the skill's stopDistance (or the AI's
// StopDistance(unit)) on the ground plane; no alert, no clip. An AI's MoveRate sets the move rate
// for the move (1 again on exit).
template <class AI>
class MoveToState : public SoldierState {
public:
    engine::Vector3 target;
    float stopDistance = 0.5f;

    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        target = soldier->skillTargetPos;
        if constexpr (requires { AI::StopDistance(soldier); })
            stopDistance = AI::StopDistance(soldier);
        else if (auto* skill = soldier->template GetSkill<SoldierSkill::MoveTo>())
            stopDistance = skill->stopDistance;
        if constexpr (requires { AI::MoveRate(soldier); })
            if (soldier->soldierProperty) soldier->soldierProperty->MoveSpeedRate(AI::MoveRate(soldier));
        soldier->FreezeMove(false);
        soldier->MoveTo(target);
    }
    void Stay(FSMCore&, float) override {
        if (soldier->isDead()) return;
        if (BattleHelper::DistanceInArea(soldier->transform()->position(), target) < stopDistance)
            soldier->template SwitchState<typename AI::TargetState>();
    }
    void Exit(FSMCore&) override {
        if constexpr (requires { AI::MoveRate(soldier); })
            if (soldier && soldier->soldierProperty) soldier->soldierProperty->MoveSpeedRate(1);
    }
};

}  // namespace SeaLine

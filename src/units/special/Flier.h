// What the fliers share: the body at its height over the root, the fliers' mover taken at
// creation, the march at battle begin, the death without a clip; and the march, chase and death
// states written once as templates over the unit's AI. The AI names its unit class (`Unit`) and
// its ChaseRange (the reach toward a target that ends the chase).
#pragma once

#include <algorithm>
#include <string>

#include "battle/BaseSoldier.h"
#include "battle/BattleHelper.h"
#include "battle/RemoteSoldier.h"
#include "battle/SoldierState.h"
#include "engine/base/Random.h"
#include "units/special/AircraftMove.h"

class Flier : public RemoteSoldier {
public:
    static constexpr const char* kTypeName = "Flier";

    float YHeight = 2;          ///< world height of the model
    float ColliderYOffset = 0;  ///< the body sphere's centre above YHeight
    std::string deadEffect;     ///< effect template shown for 1 s where the model falls; may be empty

    // Takes its AircraftMove as the mover.
    void CustomAwake() override;
    void onBattleBegin() override;
    // Any hostile, dead or alive, in the air or not, within AlertDistance.
    bool onAlert() override;
    // Every death ends in the death state.
    void onDead(bool switchDead) override;
    // The base reset, the turning limit of the template, the model at YHeight and the body
    // sphere's centre at YHeight + ColliderYOffset.
    void Reset() override;

    AircraftMove* Mover() const { return dynamic_cast<AircraftMove*>(soldierMove); }
    // Move speed: Speed × MoveSpeedRate.
    float FlySpeed() const;

    ENGINE_COMPONENT_FIELDS(Flier, RemoteSoldier, YHeight, ColliderYOffset, deadEffect)
};

namespace FlyLine {

// The march: straight ahead along the heading, ending on alert, at the point 3 s of travel
// ahead along battleDir, or after 3 s ÷ MoveSpeedRate.
template <class AI>
class MarchState : public SoldierState {
public:
    float MarchTimer = 0;
    engine::Vector3 MarchPos;

    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        const SoldierProperty* stats = soldier ? soldier->soldierProperty.get() : nullptr;
        if (!stats) return;
        soldier->FreezeMove(false);
        soldier->TriggerAnima("any2run", 1);
        MarchTimer = 0;
        MarchPos = soldier->transform()->position() +
                   soldier->battleDir() * (stats->Speed * stats->MoveSpeedRate() * 3);
    }
    void Stay(FSMCore&, float timeHeap) override {
        const SoldierProperty* stats = soldier ? soldier->soldierProperty.get() : nullptr;
        if (!stats) return;
        if (soldier->onAlert()) {
            soldier->template SwitchState<typename AI::TargetState>();
            return;
        }
        engine::Transform* t = soldier->transform();
        soldier->MoveTo(t->position() + t->forward() * stats->Speed);
        MarchTimer += timeHeap;
        if ((t->position() - MarchPos).sqrMagnitude() <= AircraftMove::kArrival2 ||
            MarchTimer >= 3 / stats->MoveSpeedRate())
            soldier->template SwitchState<typename AI::TargetState>();
    }
};

// The middle of the field and how far from it a drift may end.
inline constexpr engine::Vector3 kSceneCenter{0, 0, 10};
inline constexpr float kDriftReach = 10;

// Chooses every frame; without a target, once per entry, a drift to a random point between the
// middle of the field and the unit (at most kDriftReach from the middle) when farther than that
// from it. The order is refused while frozen and not tried again until the next entry.
template <class AI>
class DriftTargetState : public SoldierState {
public:
    engine::Vector3 sceneCenter = kSceneCenter;
    engine::Vector3 targetPos = BattleHelper::INVALID_POINT;

    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        targetPos = BattleHelper::INVALID_POINT;
    }
    void Stay(FSMCore&, float) override {
        soldier->curTarget = soldier->onSelectTarget();
        if (soldier->curTarget) {
            soldier->template SwitchState<typename AI::ChaseState>();
            return;
        }
        const engine::Vector3 at = soldier->transform()->position();
        if ((targetPos - BattleHelper::INVALID_POINT).sqrMagnitude() >= 1e-10f ||
            engine::Vector3::Distance(at, sceneCenter) <= kDriftReach)
            return;
        const float d = engine::Random::Range(0.0f, kDriftReach);
        targetPos = sceneCenter + (at - sceneCenter).normalized() * d;
        soldier->MoveTo(targetPos);
    }
};

// A step of Speed × dt toward the target's root each frame, with the template's turning limit,
// until the target is within the AI's range (or dead). With the AI's kDropsGoneTarget, a target
// that is missing or whose object went inactive also ends the chase.
template <class AI>
class ChaseState : public SoldierState {
public:
    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        soldier->FreezeMove(false);
        soldier->TriggerAnima("any2run", 1);
        if (AircraftMove* mover = static_cast<Flier*>(soldier)->Mover()) mover->ResetAngleSpeed();
    }
    void Stay(FSMCore&, float timeHeap) override {
        auto* self = static_cast<typename AI::Unit*>(soldier);
        BaseSoldier* target = self->curTarget.get();
        const SoldierProperty* stats = self->soldierProperty.get();
        if constexpr (requires { AI::kDropsGoneTarget; }) {
            if (AI::kDropsGoneTarget && (!target || !target->gameObject()->activeSelf())) {
                self->template SwitchState<typename AI::TargetState>();
                return;
            }
        }
        if (!target || !stats) return;
        if (target->isDead()) {
            self->template SwitchState<typename AI::TargetState>();
            return;
        }
        const engine::Vector3 at = self->transform()->position();
        const engine::Vector3 toward = (target->transform()->position() - at).normalized();
        self->MoveTo(at + toward * (stats->Speed * timeHeap));
        if (BattleHelper::isSoldiersInRange(AI::ChaseRange(self, target), self, target, false))
            self->template SwitchState<typename AI::AttackState>();
    }
};

// Straight up from where it was launched to the AI's CruiseHeight(unit) over the unit's
// TakeOffTime, the root placed directly (no mover, no clip); then the march.
template <class AI>
class TakeOffState : public SoldierState {
public:
    float takeOffTime = 1.5f;
    float timer = 0;
    engine::Vector3 startPos;
    engine::Vector3 endPos;

    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        auto* self = static_cast<typename AI::Unit*>(soldier);
        timer = 0;
        startPos = self->transform()->position();
        endPos = {startPos.x, AI::CruiseHeight(self), startPos.z};
        takeOffTime = self->TakeOffTime;
    }
    void Stay(FSMCore&, float timeHeap) override {
        timer += timeHeap;
        engine::Transform* t = soldier->transform();
        if (timer <= takeOffTime) {
            t->position(engine::Vector3::Lerp(startPos, endPos, std::clamp(timer / takeOffTime, 0.0f, 1.0f)));
            return;
        }
        t->position(endPos);
        soldier->template SwitchState<typename AI::MarchState>();
    }
};

// The effect of that name shown for 1 s where the model is (nothing for an empty name); with
// `hideSoon` the body is hidden 0.5 s after the death.
void ShowDeadEffect(BaseSoldier* self, const std::string& effect, bool hideSoon = true);

// Frozen, no clip; the dead effect, when there is one, shown and the body hidden after 0.5 s.
class DeadState : public SoldierState {
public:
    void Enter(FSMCore& machine) override;
};

}  // namespace FlyLine

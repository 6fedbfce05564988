// What the charging units (cavalry, shield cavalry, archer cavalry, bomber) share: the run of their
// Dash skill as a state over the unit's AI. The AI names its unit class (`Unit`, with `skillSound`
// and the Dash skill), its kDashTrigger and DashSpeed (the property record's dashSpeed), and
// optionally OnDashEnter (the unit's own step as the run starts).
#pragma once

#include "battle/BaseSoldier.h"
#include "battle/SoldierSkill/Dash.h"
#include "battle/SoldierState.h"
#include "engine/core/Transform.h"
#include "ui/SoundMgr.h"

namespace ChargeLine {

// Straight along the skill's direction at dashSpeed, past the mover; the run clip at
// dashSpeed × 1.2 ÷ Speed and the skill sound once on entry. The skill's end leaves the state.
template <class AI>
class DashState : public SoldierState {
public:
    float dashSpeed = 0;  ///< units per second, taken from the property record on entry

    void Enter(FSMCore& machine) override {
        SoldierState::Enter(machine);
        auto* self = static_cast<typename AI::Unit*>(soldier);
        self->FreezeMove(true);
        dashSpeed = AI::DashSpeed(self);
        if constexpr (requires { AI::OnDashEnter(self); }) AI::OnDashEnter(self);
        const float speed = self->soldierProperty ? self->soldierProperty->Speed : 0;
        self->TriggerAnima(AI::kDashTrigger, speed > 0 ? dashSpeed * 1.2f / speed : 1);
        if (!self->skillSound.empty())
            SoundMgr::PlaySound(self->skillSound, SoundMgr::Instance()->GlobalSoundVolume);
    }
    void Stay(FSMCore&, float timeHeap) override {
        if (soldier->isDead()) soldier->template SwitchState<typename AI::DeadState>();
        const SoldierSkill::Dash* dash = soldier->template GetSkill<SoldierSkill::Dash>();
        if (!dash) return;
        if (dash->dashDir.sqrMagnitude() > 0) soldier->LookAt(dash->dashDir);
        engine::Transform* t = soldier->transform();
        t->position(t->position() + dash->dashDir * (dashSpeed * timeHeap));
    }
    void Exit(FSMCore&) override {
        if (soldier) soldier->FreezeMove(false);
    }
};

}  // namespace ChargeLine

// A skill that lasts its row's skillDuration from its use, showing its effect while it runs; it
// counts on the scaled frame delta, in battle or not, and keeps counting after its host dies
// (the effect hides at once).
#pragma once

#include "battle/BaseSkill.h"
#include "engine/core/GameObject.h"

class ContinousSkill : public BaseSkill {
public:
    engine::Ref<engine::GameObject> skillEffect;  ///< shown while the skill runs; given by the unit
    float skillTimer = 0;                         ///< seconds since its use
    bool inSkill = false;

    float skillDuration() const { return skillDuration_; }
    void skillDuration(float seconds) { skillDuration_ = seconds; }

    // Starts (or restarts) the run: timer 0, duration from the row, effect shown.
    void onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) override;
    void Tick() override { CheckInSkill(); }

    // The skillDuration of the row of p's type; 0 without a row.
    virtual float GetDuration(BaseSoldier* p);
    virtual void CheckInSkill();
    virtual void onSkillEnd(BaseSoldier* soldier);
    virtual void ShowkillEffect(bool show);

    void SetSkillEffect(engine::GameObject* effect) { skillEffect = effect; }
    bool GetInSkill() const { return inSkill; }
    // Ends the run on its next tick.
    void StopAhead() { skillTimer = skillDuration_; }

private:
    float skillDuration_ = 0;
};

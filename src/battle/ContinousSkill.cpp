/*
 * Times a skill from use to end: onUseSkill arms the timer and CheckInSkill advances it until the
 * duration is reached.
 */
#include "battle/ContinousSkill.h"

#include "battle/BaseSoldier.h"
#include "battle/SkillConfig.h"
#include "engine/core/Time.h"

void ContinousSkill::onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) {
    BaseSkill::onUseSkill(soldier, targetPos);
    skillTimer = 0;
    // Read anew at each use; a duration of 0 ends the run on the next tick.
    skillDuration_ = GetDuration(soldier);
    inSkill = true;
    ShowkillEffect(true);
}

float ContinousSkill::GetDuration(BaseSoldier* p) {
    const SoldierSkillConfig* row = SkillRow(p);
    return row ? row->skillDuration : 0.0f;
}

void ContinousSkill::CheckInSkill() {
    if (!inSkill) return;
    BaseSoldier* host = hostSoldier.get();
    if (!host || host->isDead()) ShowkillEffect(false);
    skillTimer += engine::Time::deltaTime();
    // The host may be null here, so overrides of onSkillEnd must allow for it.
    if (skillTimer >= skillDuration_) onSkillEnd(host);
}

void ContinousSkill::onSkillEnd(BaseSoldier* /*soldier*/) {
    inSkill = false;
    ShowkillEffect(false);
}

void ContinousSkill::ShowkillEffect(bool show) {
    if (engine::GameObject* effect = skillEffect.get()) effect->SetActive(show);
}

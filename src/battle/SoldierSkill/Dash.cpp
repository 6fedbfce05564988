/*
 * Starts a charge by storing its target, direction and stop range, checks the ground distance on
 * each tick while the skill runs, and hands the unit back to its target state at the end.
 */
#include "battle/SoldierSkill/Dash.h"

#include <cmath>

#include "battle/BaseSoldier.h"
#include "engine/physics/Collider.h"

namespace SoldierSkill {

namespace {

void DashColliderThrough(BaseSoldier* soldier) {
    if (engine::Collider* body = soldier ? soldier->modelCollider.get() : nullptr) body->isTrigger(true);
}

}  // namespace

void Dash::onUseSkill(BaseSoldier* soldier, engine::Vector3 targetPos) {
    ContinousSkill::onUseSkill(soldier, targetPos);
    dashTargtePos = targetPos;
    dashDir = engine::Vector3::zero();
    if (soldier) {
        engine::Vector3 offset = targetPos - soldier->transform()->position();
        if (offset.magnitude() > 0.00001f) {
            dashDir = offset.normalized();
            dashDir.y = 0;
        }
    }
    dashDuration = skillDuration();
    DashColliderThrough(soldier);
    dashStopRange = SkillParam(soldier, 0, kNoStopRange);
    // Comes last, so the state is entered with direction, duration and stop range already set.
    if (soldier) soldier->SwitchState(soldier->StateKey("DashState"));
}

void Dash::Tick() {
    ContinousSkill::Tick();
    BaseSoldier* host = hostSoldier.get();
    if (!inSkill || !host) return;
    engine::Vector3 p = host->transform()->position();
    // Height is ignored: 3 along x and 4 along z make 5. A distance is never negative, so a stop
    // range of -1 never ends the run here.
    if (std::hypot(p.x - dashTargtePos.x, p.z - dashTargtePos.z) <= dashStopRange) StopAhead();
}

void Dash::onSkillEnd(BaseSoldier* soldier) {
    // An end call on an idle skill must not pull the unit out of its current state.
    if (!inSkill) return;
    ContinousSkill::onSkillEnd(soldier);
    DashColliderThrough(soldier);
    if (soldier) soldier->SwitchState(soldier->StateKey("TargetState"));
}

}  // namespace SoldierSkill

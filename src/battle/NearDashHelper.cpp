/*
 * Runs the contact-hit cool-down each tick and switches the charge effect to match, while hit
 * sounds and effects are left to the soldier itself.
 */
#include "battle/NearDashHelper.h"

#include <string>

#include "battle/IDashHelper.h"
#include "battle/NearSoldier.h"

NearDashHelper::NearDashHelper(NearSoldier* nearSoldier, IDashHelper* host)
    : DashHelperBase(nearSoldier, host), near(nearSoldier) {}

void NearDashHelper::Tick(float heap) {
    if (!_canDashDamage) return;
    CheckHurtCD(heap);
    if (InDash()) return;
    engine::GameObject* effect = hostDash->GetSkillEffect();
    if (!effect) return;
    // Only a chase can switch the effect on; in other states it is merely switched off during the
    // cool-down.
    if (hostDash->GetStateName().find("ChaseState") != std::string::npos)
        effect->SetActive(!inHurtCD());
    else if (inHurtCD())
        effect->SetActive(false);
}

void NearDashHelper::PlayHitFeedback(engine::Collider* other) {
    near->PlayHitSound();
    near->PlayHitEffect(other);
}

/*
 * Re-enters the death clip when the animator is elsewhere, and resolves a beast's weapon contact
 * into damage, sound, effect and death roll.
 */
#include "units/ground/MeleeLine.h"

#include <algorithm>

#include "battle/BaseWeapon.h"
#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/core/Transform.h"
#include "ui/SoundMgr.h"

namespace MeleeLine {

void DeadState::Stay(FSMCore&, float) {
    engine::Animator* animator = soldier ? soldier->modelAnimator.get() : nullptr;
    if (animator && animator->GetCurrentAnimatorStateInfo(0).name != "Die")
        animator->CrossFade("Die", 0, 0, 0);
}

}  // namespace MeleeLine

namespace MeleeLine {

bool BeastBlow(NearSoldier* self, HostWeapon* weapon, engine::Collider* other, DamageType type, bool sound,
               const std::string& effect, float effectDuration) {
    if (!weapon || !weapon->canDamage()) return false;
    BaseSoldier* victim = BaseWeapon::SoldierOf(other);
    if (!victim || victim->soldierCamp == self->soldierCamp) return false;
    // A unit without a property still lands the blow, with a default BigNumber as its attack.
    victim->onGetDamage(self->soldierProperty ? self->soldierProperty->Attack : BigNumber(), type);
    // Counted only past the camp test, so touching allies or scenery uses up none of the weapon's
    // hits.
    weapon->UpdateDamageCount();
    if (sound && !self->HitSounds.empty()) {
        // Three sounds give 2 choices, index 0 or 1; a single sound gives index 0.
        const int choices = std::min(2, static_cast<int>(self->HitSounds.size()));
        SoundMgr::Instance()->PlayTrackSound(self->soldierGroupType,
                                             self->HitSounds[engine::Random::Range(0, choices)]);
    }
    self->PlayEffectAt(effect, effectDuration, weapon->transform(), other);
    self->CheckHitDeath(victim);
    return true;
}

}  // namespace MeleeLine

/*
 * Sorts hits by damage type: exempt ones return unchanged before any feedback, the others play it
 * and are then scaled.
 */
#include "units/ground/UnitArmour.h"

#include "engine/core/GameObject.h"
#include "engine/core/ParticleSystem.h"
#include "ui/SoundMgr.h"

namespace UnitArmour {

BigNumber Block(const BigNumber& amount, DamageType type, float rate, engine::ParticleSystem* effect,
                const std::vector<std::string>& sounds) {
    if (type == DamageType::Explosion || type == DamageType::Through || type == DamageType::Real)
        return amount;
    if (effect) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    SoundMgr::Instance()->PlayRandomTrackSound(SoldierGroupType::Machine, sounds);
    // A hit of 200 at rate 0.25 arrives as 50.
    return amount * BigNumber(rate);
}

}  // namespace UnitArmour

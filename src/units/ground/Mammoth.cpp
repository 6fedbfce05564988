/*
 * Alternates the beast's two attack clips through the parity of atkAnima, which also decides
 * whether a landed blow makes a sound.
 */
#include "units/ground/Mammoth.h"

#include <string>

#include "battle/BattleHelper.h"
#include "ui/SoundMgr.h"

std::unique_ptr<BaseAI> Mammoth::GetAI() {
    return std::make_unique<MammothAI>();
}

void Mammoth::OnWeaponEnter(HostWeapon* dmgWeapon, engine::Collider* other) {
    // The count has risen at the attack's start: odd now means an "any2attack0" attack.
    MeleeLine::BeastBlow(this, dmgWeapon, other, DamageType::Near, atkAnima % 2 == 1, HitEffect,
                         HitEffectDuration);
}

void MammothAI::SwingStart(Mammoth* self) {
    // A count of 4 plays "any2attack0" without the trumpet and becomes 5, so OnWeaponEnter sees an
    // odd count.
    const int parity = self->atkAnima % 2;
    self->TriggerAnima("any2attack" + std::to_string(parity), BowLine::Rate(self));
    if (parity == 1) SoundMgr::Instance()->PlaySoundSingleTrack(Mammoth::kTrumpet);
    ++self->atkAnima;
}

void MammothAI::WeaponOff(Mammoth*) {
    BattleHelper::ShakeCamera();
}

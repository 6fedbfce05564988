/*
 * Alternates the boss's two attacks by the parity of atkAnima: StartAttack reads the count to pick
 * a state, and the first event of that attack raises it. The slam's hits come to the unit's own
 * OnWeaponEnter, the beam's to LaserAttack, which the LaserSweep constructor sets as the laser
 * weapon's host. The beam's event only starts the sweep; Update then moves it until its time runs
 * out or Reset ends it.
 */
#include "units/ground/Gorilla.h"

#include "battle/BattleHelper.h"
#include "core/Utils.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/SoundMgr.h"

Gorilla::LaserAttack::LaserAttack(BattleCamp camp_, HostWeapon* weapon_, Gorilla* gorilla_)
    : LaserSweep(camp_, weapon_, gorilla_), gorilla(gorilla_) {}

void Gorilla::LaserAttack::OnWeaponEnter(HostWeapon* dmgWeapon, engine::Collider* other) {
    MeleeLine::BeastBlow(gorilla, dmgWeapon, other, DamageType::Explosion, false, gorilla->LaserEffect,
                         gorilla->LaserEffectDuration);
}

void Gorilla::CustomAwake() {
    Beast::CustomAwake();
    // The sweep keeps the weapon it is given here, even if laserWeapon is set to another later.
    laserAttack = std::make_unique<LaserAttack>(soldierCamp, laserWeapon.get(), this);
}

void Gorilla::Update() {
    Beast::Update();
    if (laserAttack) laserAttack->Tick(engine::Time::deltaTime());
}

std::unique_ptr<BaseAI> Gorilla::GetAI() {
    return std::make_unique<GorillaAI>();
}

void Gorilla::Reset() {
    Beast::Reset();
    if (laserAttack) laserAttack->EndLayser();
    atkAnima = 0;
}

void Gorilla::OnWeaponEnter(HostWeapon* dmgWeapon, engine::Collider* other) {
    MeleeLine::BeastBlow(this, dmgWeapon, other, DamageType::Near, true, HitEffect, HitEffectDuration);
}

void Gorilla::ShootLaser(float s, float e, float time) {
    if (laserAttack) laserAttack->StartLaser(s, e, time);
}

void GorillaAI::SwingStart(Gorilla* self) {
    self->TriggerAnima("any2attack1", BowLine::Rate(self));
    ++self->atkAnima;
}

void GorillaAI::WeaponOff(Gorilla*) {
    BattleHelper::ShakeCamera();
}

// Count 0 gives the slam, which raises it to 1; 1 gives the beam, which raises it to 2, and so
// back to the slam.
void GorillaAI::StartAttack(BaseSoldier* self) {
    if (static_cast<Gorilla*>(self)->atkAnima % 2 == 1)
        self->SwitchState<Attack_2_State>();
    else
        self->SwitchState<Attack_1_State>();
}

void GorillaAI::Attack_2_State::CustomSequence::InitSequence() {
    // Calls SoldierSequence directly, so any setup of MeleeSequence's own is bypassed.
    SoldierSequence::InitSequence();
    shootTime = 1;
    totalTime = Utils::Frame2Second(kBeamFrames, 1) + shootTime / BowLine::Rate(soldier);
    AddEvent(0, [](engine::Object* data) {
        auto* self = static_cast<Gorilla*>(data);
        if (BaseSoldier* target = self->curTarget.get()) self->LookAt(target->transform());
        self->TriggerAnima("any2attack0", BowLine::Rate(self));
        ++self->atkAnima;
        SoundMgr::Instance()->PlaySoundSingleTrack("laser");
    });
    // shootTime is read through this when the event fires, so the sequence must still be alive
    // then.
    AddEvent(Utils::Frame2Second(kBeamStartFrame, 1), [this](engine::Object* data) {
        static_cast<Gorilla*>(data)->ShootLaser(kBeamFrom, kBeamTo, shootTime);
    });
}

void GorillaAI::Attack_2_State::OnSequenceend() {
    soldier->SwitchState<AttackCDState>();
}

/*
 * Turns each shot and each volley round into a fan of three arrows. Both methods get one flight
 * time first and fire nothing if FlightTime gives none, then offset the side arrows by the
 * archer's own right vector.
 */
#include "units/ground/HeavyArcher.h"

#include "battle/SoldierSkill/Volley.h"
#include "ui/SoundMgr.h"

std::unique_ptr<BaseAI> HeavyArcher::GetAI() {
    return std::make_unique<HeavyArcherAI>();
}

void HeavyArcherAI::AttackShot(HeavyArcher* self, BaseSoldier* target) {
    const engine::Vector3 at = target->transform()->position();
    auto t = BowLine::FlightTime(self, BowLine::CentreDistance(self, at), self->ShootSpeed(),
                                 self->shotRefusedLogged);
    if (!t) return;
    const engine::Vector3 from = self->transform()->position(), right = self->transform()->right();
    self->Shoot(from, at, *t, true);
    // With the aim at (0, 0, 10) and right at (1, 0, 0), the side arrows are aimed at x = 1 and x
    // = -1.
    self->Shoot(from, at + right, *t, true);
    self->Shoot(from, at - right, *t, true);
}

void HeavyArcherAI::VolleyShot(HeavyArcher* self) {
    auto* volley = self->GetSkill<SoldierSkill::Volley>();
    if (!volley) return;
    // Timed by skillTargetPos, not by the shootPos the arrows fly to, so the scatter does not
    // change the flight time.
    auto t = BowLine::FlightTime(self, BowLine::CentreDistance(self, self->skillTargetPos),
                                 self->ShootSpeed(), self->shotRefusedLogged);
    if (!t) return;
    const engine::Vector3 from = self->transform()->position(), right = self->transform()->right();
    self->Shoot(from, volley->shootPos, *t, false);
    self->Shoot(from, volley->shootPos + right, *t, true);
    self->Shoot(from, volley->shootPos - right, *t, true);
    SoundMgr::Instance()->PlayRandomSoundSingleTrack(self->ShootSound);
}

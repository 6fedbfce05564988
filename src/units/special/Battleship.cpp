/*
 * Handles the ship's single shell, which curBullet holds between loading and firing. AttackShot
 * works out the flight time and calls Shoot, which empties curBullet.
 */
#include "units/special/Battleship.h"

#include "battle/SoldierSkill/Powerful.h"
#include "ui/SoundMgr.h"
#include "units/ground/MeleeLine.h"

std::unique_ptr<BaseAI> Battleship::GetAI() {
    return std::make_unique<BattleshipAI>();
}

void Battleship::onBattleBegin() {
    SwitchState(StateKey("MarchState"));
}

void Battleship::onDead(bool switchDead) {
    BaseSoldier::onDead(switchDead);
    SwitchState(StateKey("DeadState"));
}

std::shared_ptr<BaseSkill> Battleship::GetSkill() {
    return MeleeLine::SkillWithEffect<SoldierSkill::Powerful>(SkillEffect.get());
}

void Battleship::Reset() {
    RemoteSoldier::Reset();
    if (engine::GameObject* effect = ShootEffect.get()) effect->SetActive(false);
}

void Battleship::ApplyWeapon() {
    // Gives back a shell still loaded before curBullet is overwritten, or its reference would be
    // lost.
    ReleaseBullet();
    curBullet = SiegeLine::LoadShell(this, weapon, FirePostion.get());
}

void Battleship::ReleaseBullet() {
    SiegeLine::Release(curBullet);
}

void Battleship::Shoot(engine::Vector3 targetPostion, float flyTime) {
    FiredWeapon* shell = curBullet.get();
    // Cleared before firing, so a later ReleaseBullet cannot take back a shell in flight.
    curBullet = nullptr;
    SiegeLine::FireShell(this, shell, targetPostion, flyTime);
    if (engine::GameObject* effect = ShootEffect.get()) {
        // Switching off first restarts an effect still active from the last shot.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void BattleshipAI::AttackShot(Battleship* self, BaseSoldier* target) {
    const auto* stats = self->GetProperty<BattleshipProperty>();
    const engine::Vector3 at = target->transform()->position();
    const std::optional<float> t = BowLine::FlightTime(
        self, BowLine::CentreDistance(self, at), stats ? stats->shootSpeed : 0, self->shotRefusedLogged);
    // A refused shot leaves the shell loaded and plays no sound. Otherwise a distance of 20 at
    // shootSpeed 10 gives 2 s.
    if (!t) return;
    self->Shoot(at, *t);
    SoundMgr::Instance()->PlayRandomSoundSingleTrack(self->ShootSound);
}

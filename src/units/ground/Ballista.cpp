/*
 * Loads, fires and takes back the ballista's single bolt. ApplyWeapon puts a hidden bolt in
 * curBullet, and Shoot empties that slot as it sends the bolt off, so ReleaseBullet can only
 * return one that was never fired. BallistaAI supplies the two kinds of shot, at a target or at a
 * volley point, and both first pass a speed check. The daze check follows each tick.
 */
#include "units/ground/Ballista.h"

#include "battle/SoldierSkill/Volley.h"
#include "boot/AssetsManager.h"
#include "ui/SoundMgr.h"

void Ballista::Update() {
    RemoteSoldier::Update();
    SiegeLine::CheckDaze<BallistaAI>(this);
}

std::unique_ptr<BaseAI> Ballista::GetAI() {
    return std::make_unique<BallistaAI>();
}

void Ballista::onBattleBegin() {
    SwitchState<BallistaAI::MarchState>();
    isbeginBattle = true;
}

void Ballista::onDead(bool switchDead) {
    BaseSoldier::onDead(switchDead);
    SwitchState(StateKey("DeadState"));
}

std::shared_ptr<BaseSkill> Ballista::GetSkill() {
    return std::make_shared<SoldierSkill::Volley>();
}

void Ballista::Reset() {
    RemoteSoldier::Reset();
    isbeginBattle = false;
    // A pooled ballista would otherwise begin its next battle dazed.
    inDaze = false;
}

void Ballista::ApplyWeapon() {
    // An earlier bolt that was never shot goes back first; otherwise overwriting curBullet would
    // lose track of it.
    ReleaseBullet();
    auto* bolt = AssetsManager::Instance()->ApplyWeapon<ThroughWeapon>(weapon);
    if (!bolt) return;
    if (engine::GameObject* model = soliderModel.get())
        bolt->transform()->localScale(model->transform()->localScale());
    // Once detached, the bolt no longer follows the unit's movement or turning, so the position
    // set next stays put.
    bolt->transform()->SetParent(nullptr);
    bolt->transform()->position(SiegeLine::FirePoint(this, FirePostion.get()));
    bolt->gameObject()->SetActive(false);
    curBullet = bolt;
}

void Ballista::Shoot(engine::Vector3 dir, float flySpeed, float flyTime, bool playSound) {
    ThroughWeapon* bolt = curBullet.get();
    // The slot is emptied before firing, so a later ReleaseBullet cannot pull back a bolt in
    // flight, and a second Shoot without a new ApplyWeapon does nothing.
    curBullet = nullptr;
    if (!bolt) return;
    bolt->isHitPush = isHitPush;
    bolt->transform()->position(transform()->position());
    bolt->weaponCamp = soldierCamp;
    // Attack is read at the shot, not at loading, so a change made in between counts.
    bolt->weaponAttack = soldierProperty ? soldierProperty->Attack : BigNumber();
    bolt->gameObject()->SetActive(true);
    // Height is dropped before normalizing, so a higher or lower target does not slow the bolt.
    // For example (3, 7, 4) becomes (3, 0, 4), of length 5, and then (0.6, 0, 0.8).
    dir.y = 0;
    bolt->Fire(soldierGroupType, dir.normalized(), flySpeed, flyTime);
    if (playSound) SoundMgr::Instance()->PlayRandomTrackSound(soldierGroupType, ShootSound);
}

void Ballista::ReleaseBullet() {
    SiegeLine::Release(curBullet);
}

void Ballista::ExitDazeState() {
    // Cleared before the switch, so TargetState is entered with the unit no longer dazed.
    inDaze = false;
    SwitchState(StateKey("TargetState"));
}

namespace {

// The bolt's record, or none when its speed is not above 0 (logged once): a bolt at no speed
// would sit for its whole flight.
const BallistaProperty* BallistaShotStats(Ballista* self) {
    const auto* stats = self->GetProperty<BallistaProperty>();
    // Only the speed test and its one-time log are wanted here, hence distance 0. A speed of 3
    // gives a time of 0, which still counts as a value, so the shot goes ahead.
    if (!stats || !BowLine::FlightTime(self, 0, stats->shootSpeed, self->shotRefusedLogged)) return nullptr;
    return stats;
}

}  // namespace

void BallistaAI::AttackShot(Ballista* self, BaseSoldier* target) {
    // The flight lasts arrowFlyTime whatever the distance: with the defaults, speed 3 for 10
    // seconds covers 30 units even when the target stands 5 away.
    if (const BallistaProperty* stats = BallistaShotStats(self))
        self->Shoot(target->transform()->position() - self->transform()->position(), stats->shootSpeed,
                    stats->arrowFlyTime, true);
}

void BallistaAI::VolleyShot(Ballista* self, engine::Vector3 aim) {
    const BallistaProperty* stats = BallistaShotStats(self);
    if (!stats) return;
    // The shot itself is silent, because the volley's sound goes through the single-track call
    // below instead.
    self->Shoot(aim - self->transform()->position(), stats->shootSpeed, stats->arrowFlyTime, false);
    SoundMgr::Instance()->PlayRandomSoundSingleTrack(self->ShootSound);
}

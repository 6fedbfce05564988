/*
 * Loads a stone, works out where it should land and how long it flies, then lets it go. The AI
 * hooks AttackShot and VolleyShot choose the distance that times the flight, both pass through
 * TrebuchetLaunch, and Shoot does the release. curBullet links the steps: ApplyWeapon fills it and
 * Shoot empties it, so a stone has to be loaded before each shot, or only the sound plays.
 */
#include "units/ground/Trebuchet.h"

#include "battle/SoldierSkill/Volley.h"
#include "boot/AssetsManager.h"
#include "ui/SoundMgr.h"

void Trebuchet::Update() {
    RemoteSoldier::Update();
    if (openDaze) SiegeLine::CheckDaze<TrebuchetAI>(this);
}

std::unique_ptr<BaseAI> Trebuchet::GetAI() {
    return std::make_unique<TrebuchetAI>();
}

void Trebuchet::onBattleBegin() {
    RemoteSoldier::onBattleBegin();
    SwitchState(StateKey("MarchState"));
    isbeginBattle = true;
}

BaseSoldier* Trebuchet::onSelectTarget() {
    const RemoteSoldierProperty* stats = BowLine::Stats(this);
    // Without the option or the property record, -1 stands in for the minimum range, so a missing
    // record does not stop the target choice.
    return BowLine::Nearest(this, targetOutMinRange && stats ? stats->minAttackDistance : -1);
}

void Trebuchet::onDead(bool switchDead) {
    BaseSoldier::onDead(switchDead);
    SwitchState<TrebuchetAI::DeadState>();
}

std::shared_ptr<BaseSkill> Trebuchet::GetSkill() {
    return std::make_shared<SoldierSkill::Volley>();
}

void Trebuchet::Reset() {
    RemoteSoldier::Reset();
    isbeginBattle = false;
    inDaze = false;
    SiegeLine::Hide(FireEffect.get());
}

void Trebuchet::ReleaseBullet() {
    SiegeLine::Release(curBullet);
}

void Trebuchet::ApplyWeapon() {
    // curBullet holds one stone, so the old one is released before its reference is overwritten.
    ReleaseBullet();
    auto* stone = AssetsManager::Instance()->ApplyWeapon<ParabolaWeapon>(weapon);
    if (!stone) return;
    engine::Transform* at = stone->transform();
    at->SetParent(FirePostion ? FirePostion.get() : transform(), false);
    at->localPosition({});
    at->localRotation(engine::Quaternion::identity());
    curBullet = stone;
}

void Trebuchet::Shoot(engine::Vector3 aim, float flyTime) {
    ParabolaWeapon* stone = curBullet.get();
    if (stone && stone->gameObject()->activeInHierarchy()) {
        // Cleared before the launch, so a later ReleaseBullet cannot take back a stone in flight.
        curBullet = nullptr;
        stone->transform()->SetParent(nullptr);
        stone->weaponCamp = soldierCamp;
        stone->weaponAttack = soldierProperty ? soldierProperty->Attack : BigNumber();
        stone->Fire(soldierGroupType, stone->transform()->position(), aim, flyTime);
        SiegeLine::ShowAndPlay(FireEffect.get());
    }
    SoundMgr::Instance()->PlayRandomSoundSingleTrack(ShootSound);
}

engine::Vector3 Trebuchet::AimBeyond(engine::Vector3 target) const {
    const engine::Vector3 from = transform()->position();
    // With the unit at x 0, the target at x 10 and ExDistance 0.2, the aim is x 12; ExDistance 0
    // aims at the target itself.
    return {target.x + ExDistance * (target.x - from.x), target.y,
            target.z + ExDistance * (target.z - from.z)};
}

void Trebuchet::ExitDazeState() {
    inDaze = false;
    SwitchState(StateKey("TargetState"));
}

namespace {

// The launch toward the aim, timed by `distance`, unless the speed is not above 0 (logged once).
void TrebuchetLaunch(Trebuchet* self, engine::Vector3 aim, float distance) {
    const auto* stats = self->GetProperty<TrebuchetProperty>();
    if (!stats) return;
    if (auto t = BowLine::FlightTime(self, distance, stats->shootSpeed, self->shotRefusedLogged))
        self->Shoot(aim, *t);
}

}  // namespace

void TrebuchetAI::AttackShot(Trebuchet* self, BaseSoldier* target) {
    const engine::Vector3 aim = self->AimBeyond(target->transform()->position());
    TrebuchetLaunch(self, aim, BowLine::CentreDistance(self, aim));
}

engine::Vector3 TrebuchetAI::VolleyAim(Trebuchet* self) {
    auto* volley = self->GetSkill<SoldierSkill::Volley>();
    return volley ? volley->shootPos : self->skillTargetPos;
}

void TrebuchetAI::VolleyShot(Trebuchet* self, engine::Vector3 aim) {
    // Timed by the distance to the ordered point, not to aim, so the choice of aim does not change
    // the flight time.
    TrebuchetLaunch(self, aim, BowLine::CentreDistance(self, self->skillTargetPos));
}

/*
 * Carries a shell from loading to firing for both tanks. ApplyWeapon stores it in curBullet,
 * TankShots works out the aim point and flight time, and the virtual Shoot sends it off, so
 * Tank_F21 adds its muzzle effect without shot code of its own. Battle start and death switch
 * states by name, which lets each tank's AI answer with its own state class.
 */
#include "units/ground/Tank.h"

#include <algorithm>
#include <optional>

#include "battle/SoldierSkill/Powerful.h"
#include "battle/SoldierSkill/Volley.h"
#include "boot/AssetsManager.h"
#include "engine/anim/Animator.h"
#include "ui/SoundMgr.h"
#include "units/ground/MeleeLine.h"
#include "units/ground/UnitArmour.h"

std::unique_ptr<BaseAI> Tank::GetAI() {
    return std::make_unique<TankAI>();
}

void Tank::onBattleBegin() {
    RemoteSoldier::onBattleBegin();
    SwitchState(StateKey("MarchState"));
}

void Tank::onGetDamage(const BigNumber& atk_dmg, DamageType damageType) {
    // The base receives what the armour lets through: a blockable hit of 100 at a BlockRate of
    // 0.75 goes on as 75.
    RemoteSoldier::onGetDamage(
        UnitArmour::Block(atk_dmg, damageType, BlockRate, blockEffect.get(), blockSound), damageType);
}

void Tank::onDead(bool switchDead) {
    BaseSoldier::onDead(switchDead);
    // Runs whatever switchDead says; the flag only reaches the base call.
    SwitchState(StateKey("DeadState"));
}

std::shared_ptr<BaseSkill> Tank::GetSkill() {
    return std::make_shared<SoldierSkill::Volley>();
}

void Tank::Reset() {
    RemoteSoldier::Reset();
    if (engine::Animator* animator = modelAnimator.get()) animator->applyRootMotion(true);
    SiegeLine::Hide(blockEffect.get());
}

void Tank::ReleaseBullet() {
    SiegeLine::Release(curBullet);
}

void Tank::ApplyWeapon() {
    // The old shell is released first, since the assignment below overwrites the only reference
    // this class keeps to it.
    ReleaseBullet();
    curBullet = SiegeLine::LoadShell(this, weapon, FirePostion.get());
}

void Tank::Shoot(engine::Vector3 aim, float flyTime) {
    FiredWeapon* shell = curBullet.get();
    // Cleared before firing, so HaveBullet turns false and a later ReleaseBullet cannot take back
    // a shell already in flight.
    curBullet = nullptr;
    SiegeLine::FireShell(this, shell, aim, flyTime);
}

namespace {

// The shell's flight time over `distance`, or none when the speed is not above 0 (logged once).
std::optional<float> TankFlight(Tank* self, float distance) {
    const auto* stats = self->GetProperty<TankProperty>();
    if (!stats) return std::nullopt;
    return BowLine::FlightTime(self, distance, stats->shootSpeed, self->shotRefusedLogged);
}

}  // namespace

void TankShots::AttackShot(Tank* self, BaseSoldier* target) {
    const engine::Vector3 at = target->transform()->position();
    const auto t = TankFlight(self, BowLine::CentreDistance(self, at));
    // Without a flight time nothing is fired or played, and the shell stays in curBullet.
    if (!t) return;
    self->Shoot(at, *t);
    SoundMgr::Instance()->PlayRandomSoundSingleTrack(self->ShootSound);
}

engine::Vector3 TankShots::VolleyAim(Tank* self) {
    const engine::Vector3 from = self->transform()->position();
    const engine::Vector3 d = self->skillTargetPos - from;
    const float length = d.magnitude();
    const RemoteSoldierProperty* stats = BowLine::Stats(self);
    // The length test also keeps the division below away from zero.
    if (length <= 0.00001f || !stats) return from;
    // Shortens the offset but never stretches it: with an AttackDistance of 8, a point 20 away is
    // scaled by 0.4 to 8, while one 5 away keeps a factor of 1.
    return from + d * (std::min(length, stats->AttackDistance) / length);
}

void TankShots::VolleyShot(Tank* self, engine::Vector3 aim) {
    if (const auto t = TankFlight(self, BowLine::CentreDistance(self, aim))) self->Shoot(aim, *t);
}

std::unique_ptr<BaseAI> Tank_F21::GetAI() {
    return std::make_unique<Tank_F21AI>();
}

std::shared_ptr<BaseSkill> Tank_F21::GetSkill() {
    return MeleeLine::SkillWithEffect<SoldierSkill::Powerful>(skillEffect.get());
}

void Tank_F21::Reset() {
    Tank::Reset();
    SiegeLine::Hide(shootEffect.get());
}

void Tank_F21::onBattleBegin() {
    Tank::onBattleBegin();
    AssetsManager::Instance()->WarmEffect(deadEffect);
}

void Tank_F21::Shoot(engine::Vector3 aim, float flyTime) {
    Tank::Shoot(aim, flyTime);
    SiegeLine::ShowAndPlay(shootEffect.get());
}

void Tank_F21AI::DeadState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    auto* tank = dynamic_cast<Tank_F21*>(soldier);
    if (!tank) return;
    tank->FreezeMove(true);
    tank->ResetAnimaTrigger();
    // Leaves before deadDispearTime is touched, so a tank without a blast keeps its usual time.
    if (tank->deadEffect.empty()) return;
    tank->deadDispearTime = 0.5f;
    if (engine::GameObject* blast = AssetsManager::Instance()->ApplyEffect(tank->deadEffect, 1)) {
        engine::GameObject* model = tank->soliderModel.get();
        // Placed at the model when there is one, as it may stand apart from the unit's own
        // transform.
        blast->transform()->position(model ? model->transform()->position() : tank->transform()->position());
    }
}

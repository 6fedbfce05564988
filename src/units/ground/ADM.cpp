/*
 * Ties the missile launcher to the shared siege and bow helpers. ApplyWeapon loads curBullet from
 * the pool, and both Shoot overloads hand that list to SiegeLine::Launch, one flying straight to a
 * point and the other homing at a soldier. The AI's shot functions ask ShootSpeed first and fire
 * nothing when it gives no value.
 */
#include "units/ground/ADM.h"

#include "battle/BattleHelper.h"
#include "battle/SoldierSkill/Volley.h"
#include "boot/AssetsManager.h"

std::unique_ptr<BaseAI> ADM::GetAI() {
    return std::make_unique<ADMAI>();
}

void ADM::onBattleBegin() {
    RemoteSoldier::onBattleBegin();
    SwitchState(StateKey("MarchState"));
    isbeginBattle = true;
}

void ADM::onDead(bool switchDead) {
    BaseSoldier::onDead(switchDead);
    // The dead state is entered whatever switchDead says.
    SwitchState<ADMAI::DeadState>();
}

std::shared_ptr<BaseSkill> ADM::GetSkill() {
    return std::make_shared<SoldierSkill::Volley>();
}

void ADM::Reset() {
    RemoteSoldier::Reset();
    isbeginBattle = false;
    SiegeLine::Hide(FireEffect.get());
}

void ADM::ReleaseBullet() {
    SiegeLine::Release(curBullet);
}

void ADM::ApplyWeapon() {
    // Missiles still loaded go back first, so a second load does not pile up on them.
    ReleaseBullet();
    for (const auto& point : FirePostions) {
        auto* missile = AssetsManager::Instance()->ApplyWeapon<StraightWeapon>(weapon);
        // A point that gets no missile is passed over, so curBullet can be shorter than
        // FirePostions.
        if (!missile) continue;
        engine::Transform* at = missile->transform();
        at->position(SiegeLine::FirePoint(this, point.get()));
        at->localScale({0, 0, 0});  // hidden until the launch
        curBullet.push_back(missile);
    }
}

void ADM::Shoot(engine::Vector3 aim, float flyTime) {
    SiegeLine::Launch(this, curBullet, FireEffect.get(), [&](StraightWeapon* missile, size_t) {
        missile->Fire(soldierGroupType, missile->transform()->position(), aim, flyTime);
    });
}

void ADM::Shoot(BaseSoldier* target, float flySpeed) {
    SiegeLine::Launch(this, curBullet, FireEffect.get(), [&](StraightWeapon* missile, size_t) {
        missile->Fire(soldierGroupType, missile->transform()->position(), target, flySpeed);
    });
}

std::optional<float> ADM::ShootSpeed() {
    const auto* stats = GetProperty<ADMProperty>();
    // Distance 0 is passed because only the speed test matters here; the flag keeps a refusal from
    // being logged again.
    if (!stats || !BowLine::FlightTime(this, 0, stats->shootSpeed, shotRefusedLogged)) return std::nullopt;
    return stats->shootSpeed;
}

void ADMAI::AttackShot(ADM* self, BaseSoldier* target) {
    if (const auto speed = self->ShootSpeed()) self->Shoot(target, *speed);
}

engine::Vector3 ADMAI::VolleyAim(ADM* self) {
    return {self->skillTargetPos.x, self->FireHeight, self->skillTargetPos.z};
}

void ADMAI::VolleyShot(ADM* self, engine::Vector3 aim) {
    const auto speed = self->ShootSpeed();
    if (!speed) return;
    // Flight time is distance over speed, e.g. 20 units at speed 10 take 2 s; ShootSpeed has
    // already ruled out a divisor of 0.
    self->Shoot(aim,
                BattleHelper::DistanceInArea(self->transform()->position(), self->skillTargetPos) / *speed);
}

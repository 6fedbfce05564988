/*
 * Adds the gun, the charge handling and the dodge on top of BowSoldier. AttackShot gets a flight
 * time from the centre distance and shootSpeed and hands it with the target's position to Shoot,
 * which may swap the aim for a spread point before the projectile leaves the muzzle. Incoming
 * damage passes the infantry's dodge first, then the charge filter, then the bow soldier's
 * handling.
 */
#include "units/ground/Gunner.h"

#include "battle/SoldierSkill/LieDown.h"
#include "battle/SoldierSkill/Still.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Transform.h"
#include "units/ground/MeleeLine.h"

void Gunner::CustomAwake() {
    BowSoldier::CustomAwake();
    antiCharge = std::make_unique<AntiChargeHelper>(isAntiCharge);
}

void Gunner::OnTriggerEnter(engine::Collider* other) {
    BowSoldier::OnTriggerEnter(other);
    // Null until CustomAwake has made it, so contacts before that skip the charge handling.
    if (antiCharge) antiCharge->OnChargeEnter(other, soldierCamp);
}

void Gunner::OnTriggerStay(engine::Collider* other) {
    BowSoldier::OnTriggerStay(other);
    if (antiCharge) antiCharge->OnChargeStay(other, soldierCamp);
}

std::unique_ptr<BaseAI> Gunner::GetAI() {
    return std::make_unique<GunnerAI>();
}

void Gunner::onGetDamage(const BigNumber& atk_dmg, DamageType damageType) {
    if (AntiChargeHelper::isAvoidDmg(damageType)) return;
    BowSoldier::onGetDamage(atk_dmg, damageType);
}

std::shared_ptr<BaseSkill> Gunner::GetSkill() {
    return MeleeLine::SkillWithEffect<SoldierSkill::Still>(skillEffect.get());
}

void Gunner::Reset() {
    BowSoldier::Reset();
    // Shoot switches the flash on and leaves it on; here it goes off again.
    if (engine::ParticleSystem* flash = shootEffect.get()) flash->gameObject()->SetActive(false);
}

float Gunner::NearAtkRate() const {
    const auto* stats = GetProperty<GunnerProperty>();
    return stats ? stats->nearAtkRate : 0;
}

float Gunner::ShootSpeed() const {
    const auto* stats = GetProperty<GunnerProperty>();
    return stats ? stats->shootSpeed : 0;
}

engine::Vector3 Gunner::Muzzle() const {
    const engine::Transform* muzzle = FirePosition.get();
    return muzzle ? muzzle->position() : transform()->position();
}

void Gunner::Shoot(engine::Vector3 targetPostion, float flyTime, bool playSound) {
    const engine::Vector3 from = Muzzle();
    const float reach = soldierProperty ? soldierProperty->AttackDistance : 0;
    // A stray aim lies at AttackDistance, yet flyTime stays that of the target: with a target at
    // 5, a reach of 8 and a flight of 0.5 s, the stray shot covers 8 in the same 0.5 s.
    const engine::Vector3 aim = GunLine::SpreadAim(from, targetPostion, DeviateRate, ShootRangeAngle, reach);
    RemoteSoldier::Shoot(from, aim, flyTime, playSound);
    if (engine::ParticleSystem* flash = shootEffect.get()) {
        flash->gameObject()->SetActive(true);
        flash->Play();
    }
}

void GunnerAI::AttackShot(Gunner* self, BaseSoldier* target) {
    const engine::Vector3 at = target->transform()->position();
    if (auto t = BowLine::FlightTime(self, BowLine::CentreDistance(self, at), self->ShootSpeed(),
                                     self->shotRefusedLogged))
        self->Shoot(at, *t, true);
}

std::shared_ptr<BaseSkill> Infantry::GetSkill() {
    return std::make_shared<SoldierSkill::LieDown>();
}

void Infantry::onGetDamage(const BigNumber& atk_dmg, DamageType damageType) {
    if (GunLine::Dodged(this)) return;
    Gunner::onGetDamage(atk_dmg, damageType);
}

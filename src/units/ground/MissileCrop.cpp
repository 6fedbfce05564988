/*
 * Launches a missile that is handed its target rather than a fixed point, and gives the unit a
 * chance to dodge incoming damage. Launch works out the start point and flight time, Shoot then
 * equips and fires the missile, and Launch adds the muzzle flash last. Without a flight time
 * neither missile nor flash appears.
 */
#include "units/ground/MissileCrop.h"

#include "battle/BattleManager.h"
#include "battle/SoldierSkill/LieDown.h"
#include "battle/TrackWeapon.h"
#include "boot/AssetsManager.h"
#include "engine/core/Transform.h"
#include "ui/SoundMgr.h"

std::unique_ptr<BaseAI> MissileCrop::GetAI() {
    return std::make_unique<MissileCropAI>();
}

BaseSoldier* MissileCrop::onSelectTarget() {
    return BowLine::SelectTargetWithFliers(this);
}

void MissileCrop::onGetDamage(const BigNumber& atk_dmg, DamageType damageType) {
    // Tested before the base call, so a dodged hit never reaches the base damage handling,
    // whatever its type.
    if (GunLine::Dodged(this)) return;
    RemoteSoldier::onGetDamage(atk_dmg, damageType);
}

std::shared_ptr<BaseSkill> MissileCrop::GetSkill() {
    return std::make_shared<SoldierSkill::LieDown>();
}

void MissileCrop::Reset() {
    BowLine::LineUnit<RemoteSoldier>::Reset();
    if (engine::ParticleSystem* flash = shootEffect.get()) flash->gameObject()->SetActive(false);
}

float MissileCrop::ShootSpeed() const {
    const auto* stats = GetProperty<MissileCropProperty>();
    return stats ? stats->shootSpeed : 3;
}

void MissileCrop::ShowNearWeapon(bool shown) {
    if (HostWeapon* w = near_weapon.get()) w->gameObject()->SetActive(shown);
}

void MissileCrop::Shoot(engine::Vector3 startPosition, BaseSoldier* targetEnemy, float flyTime,
                        bool playSound) {
    auto* missile = AssetsManager::Instance()->ApplyWeapon<TrackWeapon>(weapon);
    if (!missile) return;
    // Camp and attack are filled in before Fire, and the object is shown only after it, so the
    // missile becomes active with its owner's values and its course already set.
    missile->weaponCamp = soldierCamp;
    missile->weaponAttack = soldierProperty ? soldierProperty->Attack : BigNumber();
    missile->Fire(soldierGroupType, startPosition, targetEnemy, flyTime);
    missile->gameObject()->SetActive(true);
    if (playSound) SoundMgr::Instance()->PlayRandomTrackSound(soldierGroupType, ShootSound);
}

void MissileCrop::Launch(BaseSoldier* target, bool flash) {
    const engine::Transform* point = firePosition.get();
    const engine::Vector3 from = point ? point->position() : transform()->position();
    const auto t = BowLine::FlightTime(this, BowLine::CentreDistance(this, target->transform()->position()),
                                       ShootSpeed(), shotRefusedLogged);
    if (!t) return;
    Shoot(from, target, *t, true);
    const engine::ParticleSystem* own = shootEffect.get();
    if (!flash || !own) return;
    // The unit's own flash serves here only for its object's name; the effect that plays is a
    // separate object, placed where the missile started and turned to the unit's facing before it
    // is shown.
    engine::GameObject* effect = AssetsManager::Instance()->ApplyEffect(own->gameObject()->name(), 1);
    if (!effect) return;
    effect->transform()->position(from);
    effect->transform()->rotation(engine::Quaternion::LookRotation(transform()->forward()));
    effect->SetActive(true);
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
        BattleManager::OnHandleEffect(particles);
        particles->Play();
    }
}

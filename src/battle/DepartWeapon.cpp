/*
 * Deals the hits of a weapon that carries its own attack and camp. OnTriggerEnter checks the
 * battle, the hit allowance and the target, then applies damage and plays the effect and sound.
 * BackToPool hides the weapon and returns it, and SpawnExplosion hands its attack and camp on to a
 * second weapon.
 */
#include "battle/DepartWeapon.h"

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "boot/AssetsManager.h"
#include "core/PoolObjectMark.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "ui/SoundMgr.h"

bool DepartWeapon::InBattle() {
    return BattleManager::Instance()->InBattle();
}

BaseSoldier* DepartWeapon::HostileOf(engine::Collider* other) const {
    BaseSoldier* soldier = SoldierOf(other);
    if (!soldier || soldier->soldierCamp == weaponCamp || !PassesFilters(*soldier)) return nullptr;
    return soldier;
}

void DepartWeapon::OnTriggerEnter(engine::Collider* other) {
    // With damageCount 1, the first hostile contact raises the counter to 1 and later ones are
    // ignored until Reset.
    if (!InBattle() || damageCounter >= damageCount) return;
    BaseSoldier* victim = HostileOf(other);
    if (!victim) return;
    victim->onGetDamage(weaponAttack, weaponDamageType);
    ++damageCounter;
    PlayEffect(other);
    PlaySound();
}

void DepartWeapon::ShowEffectAt(engine::Vector3 position, float lifeTime) {
    if (hitEffect.empty()) return;
    engine::GameObject* effect =
        AssetsManager::Instance()->ApplyEffect(hitEffect, lifeTime < 0 ? effectDuration : lifeTime);
    if (!effect) return;
    // Placed and turned before it is activated, so it does not show at its previous spot.
    effect->transform()->position(position);
    if (syncEffectToward) effect->transform()->rotation(transform()->rotation());
    effect->SetActive(true);
}

void DepartWeapon::PlayEffect(engine::Collider* other) {
    if (!other || hitEffect.empty()) return;
    // The closest point puts the effect on the victim's surface; otherwise it appears at the
    // collider's own position.
    const engine::Vector3 at =
        closeToPoint ? other->ClosestPoint(transform()->position()) : other->transform()->position();
    ShowEffectAt(at);
}

void DepartWeapon::PlaySound() {
    SoundMgr::Instance()->PlayRandomTrackSound(soundPlayTrack, hitSounds);
}

void DepartWeapon::BackToPool() {
    gameObject()->SetActive(false);
    // A copy that belongs to no pool is kept apart for the next copy of its template instead.
    if (GetComponent<PoolObjectMark>())
        AssetsManager::Instance()->RecyleWeapon(this);
    else
        AssetsManager::Instance()->RecyleWeaponCopy(this);
}

void DepartWeapon::SpawnExplosion(const std::string& templateName, bool syncToward) const {
    if (templateName.empty()) return;
    auto* blast = AssetsManager::Instance()->ApplyWeapon<DepartWeapon>(templateName);
    if (!blast) return;
    blast->transform()->position(transform()->position());
    if (syncToward) blast->transform()->rotation(transform()->rotation());
    // Attack and camp are set before activation because the blast's contacts read them: the camp
    // spares the same side as this weapon, and the attack is the damage dealt.
    blast->weaponAttack = weaponAttack;
    blast->weaponCamp = weaponCamp;
    blast->gameObject()->SetActive(true);
}

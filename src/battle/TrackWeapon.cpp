/*
 * Flies a missile after one soldier and gives it back on the first hit or on the loss of its
 * target. Fire stores the target, FixedUpdate turns and moves the missile, and OnTriggerEnter
 * deals the damage itself without calling the base handler. Both ways out go through EndFlight,
 * which sets off no blast.
 */
#include "battle/TrackWeapon.h"

#include "battle/BaseSoldier.h"
#include "battle/BattleManager.h"
#include "boot/AssetsManager.h"
#include "engine/core/ParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "ui/SoundMgr.h"

void TrackWeapon::Fire(SoldierGroupType groupType, engine::Vector3 start, BaseSoldier* target,
                       float /*flyTime*/) {
    hostGroupType = groupType;
    transform()->position(start);
    targetEnemy = target;
    isFly = true;
    ClearTrails(Renderer.get());
}

void TrackWeapon::Reset() {
    FiredWeapon::Reset();
    isFly = false;
    // A reused missile starts again with a limit of one hit.
    damageCount = 1;
    targetEnemy = nullptr;
}

void TrackWeapon::FixedUpdate() {
    if (!isFly) return;
    BaseSoldier* target = targetEnemy.get();
    if (!target || target->isDead()) {
        EndFlight();
        return;
    }
    engine::GameObject* model = target->soliderModel.get();
    const engine::Vector3 aim = model ? model->transform()->position() : target->transform()->position();
    const engine::Vector3 offset = aim - transform()->position();
    if (offset.sqrMagnitude() > 1e-12f) transform()->rotation(engine::Quaternion::LookRotation(offset));
    // Movement follows the missile's own forward, so when the offset is too short to turn by, it
    // keeps its last heading.
    transform()->position(transform()->position() +
                          transform()->forward() * speed * engine::Time::deltaTime());
}

void TrackWeapon::EndFlight() {
    isFly = false;
    BackToPool();
}

void TrackWeapon::OnTriggerEnter(engine::Collider* other) {
    if (!InBattle()) {
        EndFlight();
        return;
    }
    // One missile can touch several colliders before it is gone; the counter holds it to its
    // limit.
    if (damageCounter >= damageCount) return;
    BaseSoldier* victim = HostileOf(other);
    if (!victim) return;
    victim->onGetDamage(weaponAttack, weaponDamageType);
    ++damageCounter;
    if (engine::GameObject* effect =
            hitEffect.empty() ? nullptr : AssetsManager::Instance()->ApplyEffect(hitEffect, 1)) {
        // Placed before it is activated, so the effect does not show at its old position.
        effect->transform()->position(transform()->position());
        effect->SetActive(true);
        if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
            BattleManager::OnHandleEffect(particles);
            particles->Play();
        }
    }
    SoundMgr::Instance()->PlayRandomSoundSingleTrack(hitSounds);
    EndFlight();
}

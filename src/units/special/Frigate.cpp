/*
 * Fires a warship's surface shells and its timed anti-air bursts. FrigateAI::InRange picks the
 * attack by whether the target is in the air. AttackAirState then calls PlayShootAir each frame to
 * aim the barrels and ShootAir whenever a blast is due, and ends in the cooldown. Attack values
 * and rates come from FrigateProperty, and missing or zero rates lead to no blasts.
 */
#include "units/special/Frigate.h"

#include <limits>

#include "battle/BattleHelper.h"
#include "battle/DepartWeapon.h"
#include "battle/SoldierSkill/Powerful.h"
#include "boot/AssetsManager.h"
#include "core/LogMgr.h"
#include "units/ground/MeleeLine.h"

std::unique_ptr<BaseAI> Frigate::GetAI() {
    return std::make_unique<FrigateAI>();
}

std::shared_ptr<BaseSkill> Frigate::GetSkill() {
    return MeleeLine::SkillWithEffect<SoldierSkill::Powerful>(SkillEffect.get());
}

void Frigate::Reset() {
    Unit::Reset();
    for (const auto& flash : ShootEffect)
        if (engine::ParticleSystem* f = flash.get()) f->gameObject()->SetActive(false);
}

void Frigate::Shoot(engine::Vector3 point) {
    const auto* stats = GetProperty<FrigateProperty>();
    SeaLine::ShootFrom(this, firePosition.get(), point, stats ? stats->shootSpeed : 0, shotRefusedLogged);
}

void Frigate::PlayShootAir(engine::Vector3 point) {
    for (size_t i = 0; i < GunShootTrans.size(); ++i) {
        engine::Transform* barrel = GunShootTrans[i].get();
        if (!barrel) continue;
        // Both points are brought to the ground plane first, so a barrel turns sideways and does
        // not tilt up at a flier.
        const engine::Vector3 dir =
            BattleHelper::PointInArea(point) - BattleHelper::PointInArea(barrel->position());
        // A target straight over the barrel gives no direction; the barrel then keeps its last
        // rotation.
        if (dir.sqrMagnitude() > 1e-10f) barrel->rotation(engine::Quaternion::LookRotation(dir.normalized()));
        // Muzzles pair with barrels by index, and the list may be shorter.
        if (i < ShootEffect.size())
            if (engine::ParticleSystem* flash = ShootEffect[i].get()) {
                flash->gameObject()->SetActive(true);
                flash->Play();
            }
    }
}

void Frigate::ShootAir(engine::Vector3 point) {
    const auto* stats = GetProperty<FrigateProperty>();
    auto* blast =
        antiAirWeapon.empty() ? nullptr : AssetsManager::Instance()->ApplyWeapon<DepartWeapon>(antiAirWeapon);
    if (!blast || !stats) return;
    blast->weaponCamp = soldierCamp;
    // Camp, damage and place are set before activation, so the blast never goes live with old
    // values. Attack 200 at a rate of 0.5 carries 100.
    blast->weaponAttack = stats->Attack * BigNumber(stats->shootAirAtkRate);
    blast->transform()->position(point);
    blast->gameObject()->SetActive(true);
}

void FrigateAI::InRange(BaseSoldier* self, BaseSoldier* target) {
    if (target->inAir)
        self->SwitchState<AttackAirState>();
    else
        self->SwitchState<AttackState>();
}

void FrigateAI::AttackAirState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    frigate = static_cast<Frigate*>(soldier);
    frigate->FreezeMove(true);
    stateTimer = 0;
    shootTimer = 0;
    const auto* stats = frigate->GetProperty<FrigateProperty>();
    const float rate = stats ? stats->shootAirSpeed : 0;
    if (rate > 0) {
        // With attackStateTime 1 and rate 4 a blast is due every 0.25 s. At 0.1 s a frame the
        // third frame reaches 0.3, fires and carries 0.05 over.
        shootHeap = attackStateTime / rate;
        return;
    }
    // No bursts rather than a burst every frame.
    shootHeap = std::numeric_limits<float>::infinity();
    // Reset leaves this flag set, so the error is logged once per object and not at every attack.
    if (!frigate->airRefusedLogged) {
        frigate->airRefusedLogged = true;
        Fennick::LogMgr::LogError(frigate->gameObject()->name() + ": shootAirSpeed " + std::to_string(rate) +
                                  " is not above 0; it sets off no anti-air blast");
    }
}

void FrigateAI::AttackAirState::Stay(FSMCore&, float timeHeap) {
    BaseSoldier* target = frigate->curTarget.get();
    if (!target || target->isDead() || !target->gameObject()->activeInHierarchy()) {
        // The lost target is dropped before the switch, so the cooldown state does not start with
        // it.
        frigate->curTarget = nullptr;
        frigate->SwitchState<AttackCDState>();
        return;
    }
    frigate->PlayShootAir(target->transform()->position());
    shootTimer += timeHeap;
    if (shootTimer >= shootHeap) {
        shootTimer -= shootHeap;
        engine::GameObject* model = target->soliderModel.get();
        // A flier's model stands above its root, so the blast goes to the model and falls back to
        // the root without one.
        frigate->ShootAir((model ? model->transform() : target->transform())->position());
    }
    stateTimer += timeHeap;
    if (stateTimer >= attackStateTime) frigate->SwitchState<AttackCDState>();
}

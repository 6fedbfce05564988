/*
 * Chooses the plane's targets and runs its firing pass and the cool-down after it. The attack
 * state fires through ShotAt, which sends a missile to ShootMissile and any other target to the
 * inherited Shoot. Both states read curTarget afresh on each tick and steer round it with cmr. The
 * pass leads into the cool-down, and the cool-down into TargetState.
 */
#include "units/special/ShipAircraft.h"

#include <algorithm>

#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "boot/AssetsManager.h"
#include "units/special/SeaLine.h"
#include "units/special/TrackingMissile.h"

std::unique_ptr<BaseAI> ShipAircraft::GetAI() {
    return std::make_unique<ShipAircraftAI>();
}

bool ShipAircraft::onAlert() {
    return SeaLine::Alert(this, true);
}

// Distance counts only within a tier: a missile 30 away is taken before a flier 5 away.
BaseSoldier* ShipAircraft::onSelectTarget() {
    const engine::Vector3 at = transform()->position();
    BaseSoldier* missile = nullptr;
    float missile2 = 0;
    if (SoldierRegistry* weapons = BattleManager::Instance()->GetHLivingWeapon(soldierCamp))
        weapons->ForEach([&](BaseSoldier* w) {
            if (w->isDead() || !w->gameObject()->activeSelf()) return;
            // Squared distances sort like distances, so 3 and 4 compare as 9 and 16 without a
            // square root.
            const float d2 = (w->transform()->position() - at).sqrMagnitude();
            if (!missile || d2 < missile2) {
                missile = w;
                missile2 = d2;
            }
        });
    if (missile) return missile;
    if (BaseSoldier* air = SeaLine::Nearest(this, true, true)) return air;
    return SeaLine::Nearest(this, true);
}

void ShipAircraft::ShootMissile(engine::Vector3 targetPositon) {
    if (engine::GameObject* effect = AssetsManager::Instance()->ApplyEffect(kMissileHitEffect, 1)) {
        effect->transform()->position(targetPositon);
        effect->SetActive(true);
    }
    // The damage goes to curTarget, while targetPositon only places the effect; AttackState passes
    // ShotAt that same unit, so the two agree.
    if (BaseSoldier* target = curTarget.get(); target && soldierProperty)
        target->onGetDamage(soldierProperty->Attack, DamageType::Real);
    if (engine::GameObject* effect = ShootEffect.get()) {
        // Switched off first, since activating an effect still on from the last shot would not
        // restart it.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    PlayShootSound();
}

void ShipAircraft::ShotAt(BaseSoldier* target) {
    if (dynamic_cast<TrackingMissile*>(target)) {
        ShootMissile(target->transform()->position());
        return;
    }
    engine::GameObject* model = target->soliderModel.get();
    // A flier is aimed at through its model, whose position can differ from the root's; without a
    // model the root serves.
    Shoot(target->inAir && model ? model->transform()->position() : target->transform()->position(),
          target->inAir);
}

void ShipAircraftAI::AttackState::Stay(FSMCore&, float timeHeap) {
    BaseSoldier* target = aircraft->curTarget.get();
    if (!target || target->isDead() || !target->gameObject()->activeSelf()) {
        // Cleared because the cool-down tests only for death and would keep circling a target that
        // is inactive but alive.
        aircraft->curTarget = nullptr;
        aircraft->SwitchState<ShipAircraftAI::AttackCDState>();
        return;
    }
    shootTimer += timeHeap;
    if (shootTimer >= shootHeap) {
        // The remainder carries over: with shootHeap 0.2, a timer at 0.25 fires and restarts from
        // 0.05.
        shootTimer -= shootHeap;
        static_cast<ShipAircraft*>(aircraft)->ShotAt(target);
    }
    stateTimer += timeHeap;
    if (stateTimer >= attackStateTime) {
        aircraft->SwitchState<ShipAircraftAI::AttackCDState>();
        return;
    }
    aircraft->MoveTo(cmr->UpdateRoundPosition(target->transform()->position(), timeHeap));
}

void ShipAircraftAI::AttackCDState::Stay(FSMCore&, float timeHeap) {
    auto* self = static_cast<ShipAircraft*>(soldier);
    const SoldierProperty* stats = self->soldierProperty.get();
    if (self->isDead() || !stats) return;
    BaseSoldier* target = self->curTarget.get();
    engine::Transform* t = self->transform();
    // Without a living target the goal is a point one unit ahead, renewed each tick, so the plane
    // flies straight on.
    self->MoveTo(target && !target->isDead()
                     ? cmr->UpdateRoundPosition(target->transform()->position(), timeHeap)
                     : t->position() + t->forward());
    cd_timer += timeHeap;
    // The attack rate shortens the wait: an AttackCD of 3 at rate 1.5 ends at 2.
    if (cd_timer >= stats->AttackCD / stats->AtkSpdModRate) self->SwitchState<ShipAircraftAI::TargetState>();
}

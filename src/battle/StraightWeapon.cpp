/*
 * Launches, steers and ends a rocket in one of two modes, set by the Fire overload that runs and
 * kept in isFellow. FixedUpdate steps the flight along its fixed path or calls HomingStep.
 * Arrival, or in the straight mode the touch of an enemy, leads to EndFlight, which gives the
 * rocket back and sets off the blast.
 */
#include "battle/StraightWeapon.h"

#include "battle/BaseSoldier.h"
#include "engine/core/Time.h"
#include "engine/core/TrailRenderer.h"
#include "engine/core/Transform.h"

namespace {

void StraightWeaponFace(engine::Transform* transform, engine::Vector3 dir) {
    // A direction shorter than about 1e-6 units (the limit is its square) has no usable heading,
    // so the old rotation stays.
    if (dir.sqrMagnitude() > 1e-12f) transform->rotation(engine::Quaternion::LookRotation(dir));
}

}  // namespace

void StraightWeapon::Fire(SoldierGroupType groupType, engine::Vector3 start, engine::Vector3 targetPos,
                          float time) {
    hostGroupType = groupType;
    isFellow = false;
    target = nullptr;
    if (engine::TrailRenderer* t = trail.get()) t->Clear();
    transform()->position(start);
    StraightWeaponFace(transform(), targetPos - start);
    flight.Launch(start, targetPos, time);
}

void StraightWeapon::Fire(SoldierGroupType groupType, engine::Vector3 start, BaseSoldier* targetSoldier,
                          float flySpeed) {
    hostGroupType = groupType;
    isFellow = true;
    target = targetSoldier;
    followSpeed = flySpeed;
    if (engine::TrailRenderer* t = trail.get()) t->Clear();
    transform()->position(start);
    const engine::Vector3 aim = targetSoldier ? targetSoldier->transform()->position() : start;
    // The flight time is 0 because homing goes by followSpeed and does not call flight.Step.
    flight.Launch(start, aim, 0);
}

void StraightWeapon::Reset() {
    FiredWeapon::Reset();
    flight.isFly = false;
    flight.flyTimer = 0;
    target = nullptr;
}

void StraightWeapon::FixedUpdate() {
    if (!flight.isFly) return;
    const float dt = engine::Time::deltaTime();
    if (isFellow) {
        HomingStep(dt);
        return;
    }
    if (flight.Step(transform(), dt)) EndFlight();
}

void StraightWeapon::HomingStep(float dt) {
    // The aim follows the target's model while it lives, then stays on its last point.
    if (BaseSoldier* t = target.get(); t && !t->isDead()) {
        engine::GameObject* model = t->soliderModel.get();
        flight.targetPos = model ? model->transform()->position() : t->transform()->position();
    }
    const engine::Vector3 offset = flight.targetPos - transform()->position();
    StraightWeaponFace(transform(), offset);
    const float step = followSpeed * dt;
    // Snapping within one step keeps the rocket from overshooting its aim: speed 10 and dt 0.02
    // give a step of 0.2, so an offset of 0.15 ends here.
    if (offset.magnitude() <= step) {
        transform()->position(flight.targetPos);
        EndFlight();
        return;
    }
    transform()->position(transform()->position() + offset.normalized() * step);
}

void StraightWeapon::EndFlight() {
    flight.isFly = false;
    BackToPool();
    SpawnExplosion(explosionWeapon, false);
}

void StraightWeapon::OnTriggerEnter(engine::Collider* other) {
    if (!InBattle()) {
        flight.isFly = false;
        BackToPool();
        return;
    }
    FiredWeapon::OnTriggerEnter(other);
    // Homing rockets fly on through enemies they touch; the isFly test keeps a rocket that has
    // already ended from blasting twice.
    if (!isFellow && flight.isFly && HostileOf(other)) EndFlight();
}

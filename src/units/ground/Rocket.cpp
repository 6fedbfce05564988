/*
 * Loads, aims and launches the salvo, and swaps the model between merged and separate meshes. The
 * attack and volley states call ApplyWeapon at their start and later AttackShot or VolleyShot;
 * both go through RocketSalvo, which works out the flight time and calls Shoot. curBullet holds
 * the rockets between loading and launch, and ReleaseBullet empties it when a state ends early.
 */
#include "units/ground/Rocket.h"

#include <algorithm>

#include "battle/SoldierSkill/Volley.h"
#include "boot/AssetsManager.h"
#include "engine/anim/Animator.h"

std::unique_ptr<BaseAI> Rocket::GetAI() {
    return std::make_unique<RocketAI>();
}

void Rocket::onBattleBegin() {
    RemoteSoldier::onBattleBegin();
    SwitchState(StateKey("MarchState"));
    isbeginBattle = true;
}

BaseSoldier* Rocket::onSelectTarget() {
    // A minimum of -1 leaves no hostile out for being too close.
    return BowLine::Nearest(this, targetOutMinRange ? BowLine::MinAttackDistance(this) : -1);
}

void Rocket::onDead(bool switchDead) {
    BaseSoldier::onDead(switchDead);
    SwitchState<RocketAI::DeadState>();
}

std::shared_ptr<BaseSkill> Rocket::GetSkill() {
    return std::make_shared<SoldierSkill::Volley>();
}

void Rocket::Reset() {
    RemoteSoldier::Reset();
    isbeginBattle = false;
    SiegeLine::Hide(FireEffect.get());
    // Undoes the RecoverMesh of the death state, so a reused unit starts with merged meshes again.
    CombineMesh();
}

void Rocket::RecoverMesh() {
    for (const auto& group : Combines)
        if (MeshCombineHelper* helper = group.get()) helper->RecoverMesh();
}

void Rocket::CombineMesh() {
    for (const auto& group : Combines)
        if (MeshCombineHelper* helper = group.get()) helper->CombineMesh();
}

void Rocket::ReleaseBullet() {
    SiegeLine::Release(curBullet);
}

void Rocket::ApplyWeapon() {
    // Rockets left from an earlier load go back first, so the magazine never holds more than one
    // salvo.
    ReleaseBullet();
    // Three fire points load two rockets and one loads one.
    const size_t points = std::min(FirePostion.size(), kSalvo);
    for (size_t i = 0; i < points; ++i) {
        engine::Transform* point = FirePostion[i].get();
        auto* rocket = AssetsManager::Instance()->ApplyWeapon<ParabolaWeapon>(weapon);
        if (!rocket) continue;
        engine::Transform* at = rocket->transform();
        at->SetParent(point ? point : transform(), false);
        at->localPosition({});
        at->localRotation(engine::Quaternion::identity());
        at->localScale({0, 0, 0});  // hidden until the launch
        curBullet.push_back(rocket);
    }
}

Rocket::Offsets Rocket::AimOffsets() const {
    const engine::Vector3 side = transform()->right() * bulletOffset;
    // With bulletOffset 0.5 and a right axis of (1, 0, 0) the offsets are (0.5, 0, 0) and (-0.5,
    // 0, 0).
    return {side, side * -1.0f};
}

void Rocket::Shoot(engine::Vector3 aim, float flyTime, const Offsets& offsets) {
    SiegeLine::Launch(this, curBullet, FireEffect.get(), [&](ParabolaWeapon* rocket, size_t i) {
        // The index counts launched rockets, not fire points, so a lone rocket takes the
        // right-hand offset whichever point it sat on.
        if (i < offsets.size())
            rocket->Fire(soldierGroupType, rocket->transform()->position(), aim + offsets[i], flyTime);
    });
}

namespace {

// The salvo toward the aim, timed by `distance`, unless the speed is not above 0 (logged once).
void RocketSalvo(Rocket* self, engine::Vector3 aim, float distance) {
    const auto* stats = self->GetProperty<RocketProperty>();
    if (!stats) return;
    // Without a flight time nothing is launched; the rockets stay loaded until the state's Exit
    // returns them to the pool.
    if (auto t = BowLine::FlightTime(self, distance, stats->shootSpeed, self->shotRefusedLogged))
        self->Shoot(aim, *t, self->AimOffsets());
}

}  // namespace

void RocketAI::AttackShot(Rocket* self, BaseSoldier* target) {
    const engine::Vector3 aim = target->transform()->position();
    RocketSalvo(self, aim, BowLine::CentreDistance(self, aim));
}

engine::Vector3 RocketAI::VolleyAim(Rocket* self) {
    auto* volley = self->GetSkill<SoldierSkill::Volley>();
    return volley ? volley->shootPos : self->skillTargetPos;
}

void RocketAI::VolleyShot(Rocket* self, engine::Vector3 aim) {
    // The flight time comes from the distance to skillTargetPos, although the rockets fly to the
    // aim fixed at the volley's start.
    RocketSalvo(self, aim, BowLine::CentreDistance(self, self->skillTargetPos));
}

void RocketAI::DeadState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    auto* rocket = dynamic_cast<Rocket*>(soldier);
    if (!rocket) return;
    rocket->FreezeMove(true);
    // Clears pending triggers so that none of them pulls the animator out of the death clip.
    rocket->ResetAnimaTrigger();
    rocket->RecoverMesh();
    if (engine::Animator* animator = rocket->modelAnimator.get()) animator->CrossFade("Die", 0, 0, 0);
}

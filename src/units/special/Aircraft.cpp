/*
 * Flies a plane that picks its target, circles it while firing pooled shots, and makes a skill run
 * with a damaging volume. The AI states keep the timers and decide when to switch; shots, effects
 * and sounds go through the Aircraft methods. AttackState::Enter lays out the circle in the
 * plane's cmr, and both AttackState and AttackCDState step it, so the cool-down carries on the
 * same orbit. DashSwapState turns the hit volume on in Enter and off in Exit, and OnWeaponEnter
 * deals the damage.
 */
#include "units/special/Aircraft.h"

#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/DepartWeapon.h"
#include "battle/HostWeapon.h"
#include "boot/AssetsManager.h"
#include "engine/physics/Collider.h"
#include "ui/SoundMgr.h"

void Aircraft::CustomAwake() {
    Flier::CustomAwake();
    if (HostWeapon* w = skillWeapon.get()) w->SetHost(this);
}

std::unique_ptr<BaseAI> Aircraft::GetAI() {
    return std::make_unique<AircraftAI>();
}

BaseSoldier* Aircraft::onSelectTarget() {
    const engine::Vector3 at = transform()->position();
    BaseSoldier* air = nullptr;
    BaseSoldier* ground = nullptr;
    float air2 = 0, ground2 = 0;
    for (const SoldierRegistry::Placed& p :
         BattleManager::Instance()->GetHostilitySoldiers(soldierCamp).Positions()) {
        BaseSoldier* s = p.soldier;
        if (s->isDead()) continue;
        const float d2 = (p.position - at).sqrMagnitude();
        // References, so one comparison updates whichever of the two bests this soldier competes
        // for. With fliers 3 and 2 away and a ground unit 1 away, air ends on the second flier
        // (squared distance 4) and is returned although the ground unit is closer.
        BaseSoldier*& best = s->inAir ? air : ground;
        float& best2 = s->inAir ? air2 : ground2;
        if (!best || d2 < best2) {
            best = s;
            best2 = d2;
        }
    }
    return air ? air : ground;
}

std::shared_ptr<BaseSkill> Aircraft::GetSkill() {
    return std::make_shared<SoldierSkill::DashSwap>();
}

void Aircraft::Reset() {
    Flier::Reset();
    if (engine::GameObject* effect = ShootEffect.get()) effect->SetActive(false);
    if (engine::ParticleSystem* effect = skillEffect.get()) effect->gameObject()->SetActive(false);
    // Turned off here too, so a reused plane does not depend on DashSwapState::Exit having run.
    if (HostWeapon* w = skillWeapon.get()) w->InactiveWeapon();
}

void Aircraft::OnWeaponEnter(HostWeapon*, engine::Collider* other) {
    BaseSoldier* victim = BaseWeapon::SoldierOf(other);
    // Contacts without a soldier, with the plane's own camp, or while the plane has no stats do
    // nothing.
    if (!victim || victim->soldierCamp == soldierCamp || !soldierProperty) return;
    victim->onGetDamage(soldierProperty->Attack, DamageType::Remote);
}

void Aircraft::Shoot(engine::Vector3 targetPostion, bool inAir) {
    const std::string& name = inAir ? antiAirWeapon : weapon;
    // An empty name asks the pool for nothing; the muzzle and sound below still play without a
    // shot.
    auto* shot = name.empty() ? nullptr : AssetsManager::Instance()->ApplyWeapon<DepartWeapon>(name);
    if (shot && soldierProperty) {
        // Camp, attack and place are set before activation, so the shot has them from its first
        // active moment.
        shot->weaponCamp = soldierCamp;
        shot->weaponAttack = soldierProperty->Attack;
        shot->transform()->position(targetPostion);
        shot->gameObject()->SetActive(true);
    }
    if (engine::GameObject* effect = ShootEffect.get()) {
        // Off and on again restarts an effect still active from the last shot; switching on alone
        // would leave it as it is.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    PlayShootSound();
}

void Aircraft::PlayShootSound() {
    if (!ShootSound.empty()) SoundMgr::Instance()->PlayRandomTrackSound(SoldierGroupType::Mount, ShootSound);
}

void Aircraft::PlaySkillEffect() {
    if (engine::ParticleSystem* effect = skillEffect.get()) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    if (engine::GameObject* effect = ShootEffect.get()) {
        effect->SetActive(false);
        effect->SetActive(true);
    }
    PlayShootSound();
}

// A null target gets the ground range, and a plane without AircraftProperty gets 0. AttackState
// sizes its circle by this, and ChaseRange passes it on.
float Aircraft::RangeTo(const BaseSoldier* target) const {
    const auto* stats = GetProperty<AircraftProperty>();
    if (!stats) return 0;
    return target && target->inAir ? stats->airAttackDistance : stats->AttackDistance;
}

void AircraftAI::AttackState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    aircraft = static_cast<Aircraft*>(soldier);
    cmr = &aircraft->cmr;
    aircraft->FreezeMove(false);
    stateTimer = shootTimer = 0;
    const SoldierProperty* stats = aircraft->soldierProperty.get();
    BaseSoldier* target = aircraft->curTarget.get();
    const engine::Vector3 at = aircraft->transform()->position();
    // At a range of 10 the circle is 8, which leaves a margin inside the range. Without a target
    // it is laid around the plane's own position.
    cmr->Init(at, target ? target->transform()->position() : at, 0.8f * aircraft->RangeTo(target),
              stats ? stats->Speed : 0);
    // Read after Init, so the turn rate belongs to the circle just laid out.
    if (AircraftMove* mover = aircraft->Mover()) mover->AngleSpeed = cmr->roundSpeed();
    // A rate of 2 gives a shot every 0.5 s; without stats the gap is 1 s.
    shootHeap = stats ? 1 / stats->BaseAttackSpeedRate : 1;
}

void AircraftAI::AttackState::Stay(FSMCore&, float timeHeap) {
    // The pass runs on when the target dies: its body still marks the place.
    BaseSoldier* target = aircraft->curTarget.get();
    shootTimer += timeHeap;
    if (shootTimer >= shootHeap) {
        // Subtracting keeps the overshoot: with a gap of 0.5, a timer at 0.52 leaves 0.02 toward
        // the next shot. One call fires at most once.
        shootTimer -= shootHeap;
        if (target) {
            engine::GameObject* model = target->soliderModel.get();
            // A flier is aimed at through its model, whose position can differ from its root's;
            // ground units, and fliers without a model, are aimed at by the root.
            const engine::Vector3 aim =
                target->inAir && model ? model->transform()->position() : target->transform()->position();
            aircraft->Shoot(aim, target->inAir);
        }
    }
    stateTimer += timeHeap;
    // Tested after the shot, so one due in the last frame still goes out: with a gap of 0.5, the
    // second falls at 1 s, just as the pass ends.
    if (stateTimer >= attackStateTime) {
        aircraft->SwitchState<AttackCDState>();
        return;
    }
    engine::Transform* t = aircraft->transform();
    // With the target gone, the point one unit ahead is taken anew each frame, so the plane flies
    // straight on.
    aircraft->MoveTo(target ? cmr->UpdateRoundPosition(target->transform()->position(), timeHeap)
                            : t->position() + t->forward());
}

void AircraftAI::AttackCDState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    auto* self = static_cast<Aircraft*>(soldier);
    self->FreezeMove(false);
    cd_timer = 0;
    self->TriggerAnima("any2idle", 1);
    cmr = &self->cmr;
}

void AircraftAI::AttackCDState::Stay(FSMCore&, float timeHeap) {
    auto* self = static_cast<Aircraft*>(soldier);
    const SoldierProperty* stats = self->soldierProperty.get();
    if (self->isDead() || !stats) return;
    BaseSoldier* target = self->curTarget.get();
    const bool alive = target && !target->isDead();
    engine::Transform* t = self->transform();
    self->MoveTo(alive ? cmr->UpdateRoundPosition(target->transform()->position(), timeHeap)
                       : t->position() + t->forward());
    cd_timer += timeHeap;
    // An AttackCD of 3 at an AtkSpdModRate of 1.5 waits 2 s.
    if (cd_timer < stats->AttackCD / stats->AtkSpdModRate) return;
    const auto* ranged = self->GetProperty<RemoteSoldierProperty>();
    // The minimum distance is tested first, because a target that close would usually pass the
    // AttackDistance test as well and start another pass.
    if (!alive || (ranged && BowLine::Within(self, target, ranged->minAttackDistance)))
        self->SwitchState<TargetState>();
    else if (BowLine::Within(self, target, stats->AttackDistance))
        self->SwitchState<AttackState>();
    else
        self->SwitchState<ChaseState>();
}

void AircraftAI::DashSwapState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    aircraft = static_cast<Aircraft*>(soldier);
    skill = aircraft->GetSkill<SoldierSkill::DashSwap>();
    shootTimer = 0;
    shootHeap = 1 / BowLine::Rate(aircraft);
    aircraft->FreezeMove(false);
    // The skill's own point comes first; the one stored on the plane serves when no DashSwap is
    // found.
    targetPos = skill ? skill->skillTargetPos : aircraft->skillTargetPos;
    aircraft->LookAt(targetPos - aircraft->transform()->position());
    aircraft->MoveTo(targetPos);
    if (HostWeapon* w = aircraft->skillWeapon.get()) w->ActiveWeapon();
}

void AircraftAI::DashSwapState::Stay(FSMCore&, float timeHeap) {
    // The timer starts at 0, so the first effect comes one full shootHeap into the run.
    shootTimer += timeHeap;
    if (shootTimer >= shootHeap) {
        shootTimer -= shootHeap;
        aircraft->PlaySkillEffect();
    }
    if (skill && BattleHelper::DistanceInArea(aircraft->transform()->position(), targetPos) <= 0.2f)
        skill->StopAhead();
}

void AircraftAI::DashSwapState::Exit(FSMCore&) {
    // Null until the first Enter, so an Exit before that does nothing.
    if (aircraft)
        if (HostWeapon* w = aircraft->skillWeapon.get()) w->InactiveWeapon();
}

/*
 * Flies the bomber's runs: AttackState drops bombs while the plane keeps going straight, and
 * AttackCDState carries it on past the target before it turns back. PinpointBombingState leads
 * into the same AttackState, which needs no target and bombs whatever lies beneath its path.
 */
#include "units/special/Bomber.h"

#include <cmath>
#include <limits>

#include "battle/BattleHelper.h"
#include "battle/FallDownWeapon.h"
#include "boot/AssetsManager.h"

std::unique_ptr<BaseAI> Bomber::GetAI() {
    return std::make_unique<BomberAI>();
}

BaseSoldier* Bomber::onSelectTarget() {
    return BowLine::Nearest(this);
}

std::shared_ptr<BaseSkill> Bomber::GetSkill() {
    return std::make_shared<SoldierSkill::PinpointBombing>();
}

void Bomber::Reset() {
    Flier::Reset();
    if (engine::ParticleSystem* effect = ShootEffect.get()) effect->gameObject()->SetActive(false);
}

void Bomber::Shoot(engine::Vector3 targetPostion) {
    // Without a weapon name, a bomb or properties nothing is dropped, yet the release effect still
    // plays.
    auto* bomb = weapon.empty() ? nullptr : AssetsManager::Instance()->ApplyWeapon<FallDownWeapon>(weapon);
    if (bomb && soldierProperty) {
        bomb->weaponCamp = soldierCamp;
        bomb->weaponAttack = soldierProperty->Attack;
        const engine::Transform* from = FirePosition ? FirePosition.get() : transform();
        bomb->Fire(soldierGroupType, from->position(), targetPostion, kBombFall);
    }
    if (engine::ParticleSystem* effect = ShootEffect.get()) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
}

void BomberAI::AttackState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    bomber = static_cast<Bomber*>(soldier);
    bomber->FreezeMove(false);
    attackTimer = stateTimer = 0;
    const SoldierProperty* stats = bomber->soldierProperty.get();
    // The fraction is cut off: a rate of 3.7 gives 3 bombs, one every 1/3 s. Missing properties
    // count as 0, and the infinite interval is then never reached.
    const float k = stats ? std::trunc(stats->BaseAttackSpeedRate) : 0;
    // Below one bomb a run drops none.
    attackHeap = k >= 1 ? 1 / k : std::numeric_limits<float>::infinity();
}

void BomberAI::AttackState::Stay(FSMCore&, float timeHeap) {
    engine::Transform* t = bomber->transform();
    // A point one unit ahead, renewed each tick, holds the present heading.
    bomber->MoveTo(t->position() + t->forward());
    attackTimer += timeHeap;
    // Tested before the state's end, so a bomb due in the closing tick still falls.
    if (attackTimer >= attackHeap) {
        attackTimer -= attackHeap;
        bomber->Shoot(t->position());
    }
    stateTimer += timeHeap;
    if (stateTimer >= stateTime) bomber->SwitchState<AttackCDState>();
}

void BomberAI::AttackCDState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    soldier->FreezeMove(false);
    cd_timer = 0;
    soldier->TriggerAnima("any2idle", 1);
}

void BomberAI::AttackCDState::Stay(FSMCore&, float timeHeap) {
    const SoldierProperty* stats = soldier->soldierProperty.get();
    if (soldier->isDead() || !stats) return;
    engine::Transform* t = soldier->transform();
    soldier->MoveTo(t->position() + t->forward());
    cd_timer += timeHeap;
    // A higher AtkSpdModRate shortens the wait: an AttackCD of 3 at a rate of 1.5 lasts 2 s.
    if (cd_timer < stats->AttackCD / stats->AtkSpdModRate) return;
    BaseSoldier* target = soldier->curTarget.get();
    if (!target || target->isDead())
        soldier->SwitchState<TargetState>();
    else
        soldier->SwitchState<ChaseState>();
}

void BomberAI::PinpointBombingState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    skill = soldier->GetSkill<SoldierSkill::PinpointBombing>();
    soldier->FreezeMove(false);
    // The point is given once, on entry; Stay only measures the distance to it.
    if (skill) soldier->MoveTo(skill->bombingPos);
}

void BomberAI::PinpointBombingState::Stay(FSMCore&, float) {
    const SoldierProperty* stats = soldier->soldierProperty.get();
    if (!skill || !stats) return;
    if (BattleHelper::DistanceInArea(skill->bombingPos, soldier->transform()->position()) <=
        stats->AttackDistance)
        soldier->SwitchState<AttackState>();
}

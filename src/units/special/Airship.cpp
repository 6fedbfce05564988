/*
 * Runs the airship's fight as a loop of states: TargetState picks a hostile, ChaseState closes in,
 * one of two attack states beams it, and AttackCDState waits before chasing again or choosing
 * anew. The attack states place the weapon's hit volume and the drawn beam separately, so both
 * must be switched off. An air pulse is closed by CheckAttack from Update, a ground sweep by its
 * state's Exit.
 */
#include "units/special/Airship.h"

#include <algorithm>

#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/SoldierRegistry.h"
#include "engine/core/Time.h"

void Airship::CustomAwake() {
    NearSoldier::CustomAwake();
    // Without an AircraftMove the mover set up by the base class stays in use.
    if (auto* mover = GetComponent<AircraftMove>()) {
        soldierMove = mover;
        mover->InitMove(this);
    }
}

void Airship::Update() {
    NearSoldier::Update();
    CheckAttack();
}

// Contact damage is separate from the beam: it needs no running attack and carries the full
// Attack, or a default BigNumber when the properties are missing.
void Airship::OnTriggerEnter(engine::Collider* other) {
    NearSoldier::OnTriggerEnter(other);
    if (!other || other->gameObject()->tag() != "Soldier") return;
    BaseSoldier* unit = BaseWeapon::SoldierOf(other);
    if (!unit || unit->soldierCamp == soldierCamp) return;
    unit->onGetDamage(soldierProperty ? soldierProperty->Attack : BigNumber(), DamageType::Through);
    PlayHitSound();
    PlayHitEffect(other);
    CheckHitDeath(unit);
}

std::unique_ptr<BaseAI> Airship::GetAI() {
    return std::make_unique<AirshipAI>();
}

void Airship::onBattleBegin() {
    NearSoldier::onBattleBegin();
    SwitchState(StateKey("MarchState"));
}

bool Airship::onAlert() {
    return BowLine::Alert(this);
}

// Compares squared 3D distances, which order the same as real ones. The strict test keeps the
// first unit met on a tie; the result is null when no living hostile is left.
BaseSoldier* Airship::onSelectTarget() {
    const engine::Vector3 at = transform()->position();
    BaseSoldier* nearest = nullptr;
    float nearest2 = 0;
    for (const SoldierRegistry::Placed& p :
         BattleManager::Instance()->GetHostilitySoldiers(soldierCamp).Positions()) {
        if (p.soldier->isDead()) continue;
        const float d2 = (p.position - at).sqrMagnitude();
        if (!nearest || d2 < nearest2) {
            nearest = p.soldier;
            nearest2 = d2;
        }
    }
    return nearest;
}

// Enters the death state whatever switchDead says.
void Airship::onDead(bool switchDead) {
    NearSoldier::onDead(switchDead);
    SwitchState(StateKey("DeadState"));
}

void Airship::Reset() {
    NearSoldier::Reset();
    inAttack = false;
    HideLaser();
    // Undoes the layer that DeadState sets, so a reused airship does not start on "BattleGround".
    SetLayer("Default");
}

// Changes only the y scale and the z offset. With a unit length of 0.19 and a distance of 10, the
// y scale becomes 1.9 and the body's centre sits at z 5, halfway along the beam.
void Airship::SetLaserLeghth(float distance) {
    engine::Transform* body = laserScale.get();
    if (!body) return;
    const engine::Vector3 s = body->localScale();
    body->localScale({s.x, laserUnitLength * distance, s.z});
    const engine::Vector3 p = body->localPosition();
    body->localPosition({p.x, p.y, distance * 0.5f});
}

void Airship::SetLaserLookAt(engine::Vector3 target) {
    engine::Transform* root = laserRoot.get();
    if (!root) return;
    root->gameObject()->SetActive(true);
    const engine::Vector3 toward = target - root->position();
    // A target at the root itself gives no direction, so the old rotation is kept.
    if (toward.sqrMagnitude() > 1e-10f) root->rotation(engine::Quaternion::LookRotation(toward));
    SetLaserLeghth(toward.magnitude());
}

void Airship::HideLaser() {
    if (engine::Transform* root = laserRoot.get()) root->gameObject()->SetActive(false);
}

// Moves the weapon before switching it on, so the pulse opens at the new point. The timer restarts
// here and runs in CheckAttack, so a pulse can finish after the state that began it has ended.
void Airship::AttackAir(engine::Vector3 position, float time) {
    AttackGround(position);
    attackTime = time;
    attackTimer = 0;
    inAttack = true;
    if (HostWeapon* w = weapon.get()) w->ResetDamageCount();
    ActiveWeapon();
}

void Airship::AttackGround(engine::Vector3 position) {
    if (HostWeapon* w = weapon.get()) w->transform()->position(position);
}

void Airship::CheckAttack() {
    if (!inAttack || !BattleManager::Instance()->InBattle()) return;
    attackTimer += engine::Time::deltaTime();
    if (attackTimer < attackTime) return;
    inAttack = false;
    InactiveWeapon();
}

// Searches again on every tick until a target turns up.
void AirshipAI::TargetState::Stay(FSMCore&, float) {
    soldier->curTarget = soldier->onSelectTarget();
    if (soldier->curTarget) soldier->SwitchState<ChaseState>();
}

void AirshipAI::ChaseState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    // The attack states freeze movement on entry and do not release it on exit, so the chase has
    // to.
    soldier->FreezeMove(false);
    soldier->TriggerAnima("any2run", 1);
}

void AirshipAI::ChaseState::Stay(FSMCore&, float timeHeap) {
    BaseSoldier* target = soldier->curTarget.get();
    const SoldierProperty* stats = soldier->soldierProperty.get();
    if (!target || !stats) return;
    if (target->isDead()) {
        soldier->SwitchState<TargetState>();
        return;
    }
    const engine::Vector3 at = soldier->transform()->position();
    const engine::Vector3 toward = (target->transform()->position() - at).normalized();
    // The point lies one tick's travel ahead and is renewed each tick, which follows a moving
    // target. At Speed 5 and a tick of 0.02 s it is 0.1 away.
    soldier->MoveTo(at + toward * (stats->Speed * timeHeap));
    if (!BattleHelper::isSoldiersInRange(stats->AttackDistance, soldier, target, false)) return;
    if (target->inAir)
        soldier->SwitchState<AttackAirState>();
    else
        soldier->SwitchState<AttackGroundState>();
}

namespace {

// The beam on an air target aims at the model's position, which may differ from the root's; the
// root serves when there is no model.
engine::Vector3 AirshipModelAt(const BaseSoldier* s) {
    const engine::GameObject* model = s->soliderModel.get();
    return model ? model->transform()->position() : s->transform()->position();
}

}  // namespace

// The first pulse comes after a full damageHeap, not at once. Without properties both times are 0,
// so the first tick fires one pulse and ends the state.
void AirshipAI::AttackAirState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    airship = static_cast<Airship*>(soldier);
    soldier->FreezeMove(true);
    attackTimer = stateTimer = 0;
    const AirshipProperty* stats = airship->Stats();
    stateTime = stats ? stats->damageDuration : 0;
    attackHeap = stats ? stats->damageHeap : 0;
}

void AirshipAI::AttackAirState::Stay(FSMCore&, float timeHeap) {
    BaseSoldier* target = soldier->curTarget.get();
    if (!target || target->isDead()) {
        soldier->SwitchState<AttackCDState>();
        return;
    }
    const engine::Vector3 at = AirshipModelAt(target);
    airship->SetLaserLookAt(at);
    attackTimer += timeHeap;
    if (attackTimer >= attackHeap) {
        // Subtracting keeps the overshoot, so the pulse rate does not drift with the tick length.
        // With 3 s and 0.5 s that makes six pulses, rounding aside, the last in the closing tick.
        attackTimer -= attackHeap;
        airship->AttackAir(at, 0.1f);
    }
    stateTimer += timeHeap;
    if (stateTimer >= stateTime) soldier->SwitchState<AttackCDState>();
}

void AirshipAI::AttackAirState::Exit(FSMCore&) {
    if (airship) airship->HideLaser();
}

// With a total of 3 s the beam is at the left end at 0.75 s, the middle at 1.5 s, the right end at
// 2.25 s and back in the middle at 3 s, at one constant speed. The first test also keeps a total
// of 0 from reaching the divisions.
engine::Vector3 AirshipAI::AttackGroundState::PointAt(float t, float total) const {
    auto part = [](float x) { return std::clamp(x, 0.0f, 1.0f); };
    if (t >= total) return centerP;
    if (t < 0.25f * total) return engine::Vector3::Lerp(centerP, leftP, part(t / (0.25f * total)));
    if (t < 0.75f * total)
        return engine::Vector3::Lerp(leftP, rightP, part((t - 0.25f * total) / (0.5f * total)));
    return engine::Vector3::Lerp(rightP, centerP, part((t - 0.75f * total) / (0.25f * total)));
}

void AirshipAI::AttackGroundState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    airship = static_cast<Airship*>(soldier);
    soldier->FreezeMove(true);
    stateTimer = 0;
    const AirshipProperty* stats = airship->Stats();
    stateTime = stats ? stats->damageDuration : 0;
    const float swap = stats ? stats->swapDistance : 0;
    BaseSoldier* target = soldier->curTarget.get();
    // The sweep is fixed on entry: its centre does not follow the target, and its line is the
    // airship's right axis at that moment.
    centerP = target ? target->transform()->position() : soldier->transform()->position();
    const engine::Vector3 r = soldier->transform()->right();
    leftP = centerP - r * swap;
    rightP = centerP + r * swap;
    // The hit count is reset once for the whole sweep, while air pulses reset it each time.
    if (HostWeapon* w = airship->weapon.get()) w->ResetDamageCount();
    airship->ActiveWeapon();
}

// Does not look at the target, so the sweep runs its full time even if the target dies midway.
void AirshipAI::AttackGroundState::Stay(FSMCore&, float timeHeap) {
    stateTimer += timeHeap;
    const engine::Vector3 p = PointAt(stateTimer, stateTime);
    airship->AttackGround(p);
    airship->SetLaserLookAt(p);
    if (stateTimer >= stateTime) soldier->SwitchState<AttackCDState>();
}

// The sweep never sets inAttack, so CheckAttack would not close the weapon; it must be done here.
void AirshipAI::AttackGroundState::Exit(FSMCore&) {
    if (!airship) return;
    airship->InactiveWeapon();
    airship->HideLaser();
}

void AirshipAI::AttackCDState::Enter(FSMCore& machine) {
    CoolDownState::Enter(machine);
    airship = static_cast<Airship*>(soldier);
}

void AirshipAI::AttackCDState::Stay(FSMCore&, float timeHeap) {
    const SoldierProperty* stats = soldier->soldierProperty.get();
    if (!stats || soldier->isDead()) return;
    cd_timer += timeHeap;
    if (cd_timer < stats->AttackCD) return;
    BaseSoldier* target = soldier->curTarget.get();
    // A target still alive is chased again without a new choice, even if another hostile is now
    // nearer.
    if (!target || target->isDead())
        soldier->SwitchState<TargetState>();
    else
        soldier->SwitchState<ChaseState>();
}

void AirshipAI::DeadState::Enter(FSMCore& machine) {
    BowLine::DeadState::Enter(machine);
    if (soldier) soldier->SetLayer("BattleGround");
}

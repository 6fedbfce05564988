/*
 * Flies a missile through a chain of states: climb, level flight, dive, blast, death. Either Fire
 * overload picks homing or a fixed point and starts the climb, and from then on the states get
 * their goal only through AimPoint. Reset has to come before Fire, since it clears the target and
 * restores the pitch from which the climb time is worked out. Death can break in at any stage
 * through onDead, and the dive uses that same route to remove the missile after its blast.
 */
#include "units/special/TrackingMissile.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleHelper.h"
#include "battle/ExplosionWeapon.h"
#include "boot/AssetsManager.h"
#include "engine/base/Debug.h"
#include "engine/core/Time.h"
#include "units/special/Flier.h"

std::unique_ptr<BaseAI> TrackingMissile::GetAI() {
    return std::make_unique<TrackingMissileAI>();
}

// The switch is made even when switchDead is false; that flag only reaches the base.
void TrackingMissile::onDead(bool switchDead) {
    BaseSoldier::onDead(switchDead);
    SwitchState<TrackingMissileAI::DeadState>();
}

void TrackingMissile::Reset() {
    BaseSoldier::Reset();
    SetSoldierHp(BigNumber::One());
    if (soldierProperty) soldierProperty->ResetHealth();
    target = nullptr;
    // The last flight left the nose level or pointing down, and the next climb reads its direction
    // and length from this rotation.
    SetPitch(InitXAngle);
    isFellow = true;
}

void TrackingMissile::Fire(BaseSoldier* unit) {
    target = unit;
    isFellow = true;
    SwitchState<TrackingMissileAI::TakeOffState>();
}

// An earlier target may stay set; AimPoint ignores it while isFellow is false.
void TrackingMissile::Fire(engine::Vector3 point) {
    targetPos = point;
    isFellow = false;
    SwitchState<TrackingMissileAI::TakeOffState>();
}

engine::Vector3 TrackingMissile::AimPoint() {
    const BaseSoldier* unit = isFellow ? target.get() : nullptr;
    // Kept while homing, so a target whose object is gone leaves the aim where it was last read.
    if (unit) {
        const engine::GameObject* model = unit->soliderModel.get();
        targetPos = (model ? model->transform() : unit->transform())->position();
    }
    return targetPos;
}

void TrackingMissile::SetPitch(float degrees) {
    engine::Transform* t = transform();
    engine::Vector3 e = t->localEulerAngles();
    e.x = degrees;
    t->localEulerAngles(e);
}

// Pitch -30, YHeight 2 and Speed 4 give a path of 2 / 0.5 = 4 and a climb of 1 s. The absolute
// sine makes the sign irrelevant, and an angle read back as 330 gives the same result.
std::optional<float> TrackingMissile::ClimbTime(float pitchDegrees) {
    const float sine = std::fabs(std::sin(pitchDegrees * engine::kDeg2Rad));
    const SoldierProperty* stats = soldierProperty.get();
    const auto* own = dynamic_cast<const TrackingMissileProperty*>(stats);
    if (stats && own && sine > 1e-6f && stats->Speed > 0) return own->YHeight / sine / stats->Speed;
    if (!climbRefusedLogged) {
        climbRefusedLogged = true;
        engine::Debug::LogError("TrackingMissile " + gameObject()->name() +
                                ": no climb with a level pitch or a Speed not above 0");
    }
    return std::nullopt;
}

namespace {

// The cast is unchecked, so these states may only be run by a TrackingMissile.
TrackingMissile* MissileOf(BaseSoldier* soldier) {
    return static_cast<TrackingMissile*>(soldier);
}

float MissileSpeed(const BaseSoldier* missile) {
    return missile->soldierProperty ? missile->soldierProperty->Speed : 0;
}

// A direction of almost no length defines no facing, so the present rotation is kept.
void MissileFace(BaseSoldier* missile, engine::Vector3 dir) {
    if (dir.sqrMagnitude() > 1e-12f) missile->transform()->rotation(engine::Quaternion::LookRotation(dir));
}

}  // namespace

void TrackingMissileAI::TakeOffState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    TrackingMissile* self = MissileOf(soldier);
    prop = self->GetProperty<TrackingMissileProperty>();
    engine::Transform* t = self->transform();
    // A refused climb becomes 0 s, so the first Stay goes straight to FlyState and never reaches
    // the division by time.
    time = self->ClimbTime(t->localEulerAngles().x).value_or(0);
    timer = 0;
    dir = t->forward();
    ttoward = self->AimPoint() - t->position();
    // Only the bearing is kept, so the nose comes level as the climb ends. The vector keeps its
    // full length and therefore outweighs the unit-length dir early on when the target is far.
    ttoward.y = 0;
}

void TrackingMissileAI::TakeOffState::Stay(FSMCore&, float timeHeap) {
    timer += timeHeap;
    if (timer >= time) {
        soldier->SwitchState<FlyState>();
        return;
    }
    engine::Transform* t = soldier->transform();
    // Movement follows the launch direction, not the turning nose; otherwise the path would bend
    // and the height gained would differ from YHeight.
    t->position(t->position() + dir * (timeHeap * MissileSpeed(soldier)));
    MissileFace(soldier, engine::Vector3::Lerp(dir, ttoward, std::clamp(timer / time, 0.0f, 1.0f)));
}

void TrackingMissileAI::FlyState::Stay(FSMCore&, float timeHeap) {
    TrackingMissile* self = MissileOf(soldier);
    engine::Transform* t = self->transform();
    const engine::Vector3 aim = self->AimPoint();
    engine::Vector3 dir = aim - t->position();
    // Height is left alone here; the drop to the aim point belongs to the dive.
    dir.y = 0;
    dir = dir.sqrMagnitude() > 1e-12f ? dir.normalized() : engine::Vector3();
    t->position(t->position() + dir * (MissileSpeed(self) * timeHeap));
    MissileFace(self, dir);
    const auto* stats = self->GetProperty<TrackingMissileProperty>();
    if (stats && BattleHelper::DistanceInArea(t->position(), aim) <= stats->FallRadius)
        self->SwitchState<FallSatte>();
}

void TrackingMissileAI::FallSatte::Stay(FSMCore&, float timeHeap) {
    TrackingMissile* self = MissileOf(soldier);
    engine::Transform* t = self->transform();
    const engine::Vector3 toward = self->AimPoint() - t->position();
    const float distance = toward.magnitude();
    // Leaving here also keeps distance at 0.15 or more for the division below.
    if (distance < TrackingMissile::kBlastReach) {
        self->SwitchState<ExplosionState>();
        // Killed once the switch is done: a death inside the blast's entry would be overwritten by it.
        if (SoldierProperty* stats = self->soldierProperty.get())
            self->onGetDamage(stats->Health, DamageType::Real);
        return;
    }
    // Never past the point: a step longer than the gap would swing round it for ever.
    const float step = std::min(MissileSpeed(self) * timeHeap, distance);
    t->position(t->position() + toward * (step / distance));
    MissileFace(self, toward);
}

// The blast is a separate weapon that carries its own camp and attack, so the missile's death
// right afterwards does not take them away. They are set before activation, so it never runs with
// old values. With no property or no template there is no blast.
void TrackingMissileAI::ExplosionState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    TrackingMissile* self = MissileOf(soldier);
    SoldierProperty* stats = self->soldierProperty.get();
    if (!stats) return;
    if (auto* blast = self->explosionWeapon.empty()
                          ? nullptr
                          : AssetsManager::Instance()->ApplyWeapon<ExplosionWeapon>(self->explosionWeapon)) {
        blast->weaponCamp = self->soldierCamp;
        blast->weaponAttack = stats->Attack;
        blast->transform()->position(self->transform()->position());
        blast->gameObject()->SetActive(true);
    }
}

// Reached after the blast as well as when shot down, so the dead effect is shown in both cases.
void TrackingMissileAI::DeadState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    TrackingMissile* self = MissileOf(soldier);
    self->gameObject()->SetActive(false);
    FlyLine::ShowDeadEffect(self, self->deadEffect);
}

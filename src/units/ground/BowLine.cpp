/*
 * Holds the target searches, shooting steps and simple states that ranged ground units share. The
 * searches walk the registry of hostile soldiers and mostly compare squared centre distances,
 * while FirstWithin also allows for body size. Every shot asks FlightTime first and is dropped
 * when it gives no time. The states at the end freeze the unit's movement and set its animation.
 * Missing stats give neutral answers, such as rate 1, distance -1 or no target.
 */
#include "units/ground/BowLine.h"

#include <algorithm>
#include <vector>

#include "battle/BattleHelper.h"
#include "battle/BattleManager.h"
#include "battle/ISoldierBodySize.h"
#include "battle/SoldierSkill/Volley.h"
#include "core/LogMgr.h"
#include "engine/anim/Animator.h"
#include "ui/SoundMgr.h"

namespace BowLine {

RemoteSoldierProperty* Stats(const BaseSoldier* self) {
    return self ? self->GetProperty<RemoteSoldierProperty>() : nullptr;
}

float MinAttackDistance(const BaseSoldier* self) {
    const RemoteSoldierProperty* stats = Stats(self);
    // Negative means no distance at all: FirstWithin finds nobody for it, and Nearest leaves
    // nobody out.
    return stats ? stats->minAttackDistance : -1;
}

float CentreDistance(const BaseSoldier* self, engine::Vector3 point) {
    return (point - self->transform()->position()).magnitude();
}

bool Within(const BaseSoldier* self, const BaseSoldier* other, float distance) {
    return BattleHelper::isSoldiersInRange(distance, self, other, false);
}

float Rate(const BaseSoldier* self) {
    const SoldierProperty* stats = self ? self->soldierProperty.get() : nullptr;
    return stats ? stats->AttackSpeedRate() : 1;
}

namespace {

// `within` of the bow line for positions already at hand.
bool BowLineWithinAt(const BaseSoldier* self, engine::Vector3 at, const BaseSoldier* other,
                     engine::Vector3 otherAt, float distance) {
    // Overlapping bodies have a negative gap, so a negative distance could pass the test below; it
    // has to be refused first.
    if (distance < 0) return false;
    // The gap runs between body edges, not centres. With centres 5 apart and body distances 1 and
    // 0.5 the gap is 3.5, so a distance of 3.5 is within and 3 is not.
    return distance >=
           (otherAt - at).magnitude() - (self->GetBodyDistance(otherAt) + other->GetBodyDistance(at));
}

}  // namespace

bool Unseen(const BaseSoldier* other) {
    // Both parts are needed: a soldier without isInvisable counts as seen whatever
    // invisableStatus() returns.
    return other->isInvisable && !other->invisableStatus();
}

bool Alert(BaseSoldier* self, bool seenOnly) {
    const SoldierProperty* stats = self ? self->soldierProperty.get() : nullptr;
    // A negative AlertDistance switches the alert off, while 0 still goes on to the registry.
    if (!stats || stats->AlertDistance < 0) return false;
    return BattleManager::Instance()
        ->GetHostilitySoldiers(self->soldierCamp)
        .AnyWithin(self->transform()->position(), stats->AlertDistance,
                   [&](const SoldierRegistry::Placed& p) { return !(seenOnly && Unseen(p.soldier)); });
}

namespace {

// The living ground (or, `air`, flying) hostile at the least (or, `farthest`, the largest) centre
// distance, the first met on a tie, leaving out those within `outside` (and, `seenOnly`, the
// unseen).
BaseSoldier* BowLineExtreme(BaseSoldier* self, bool farthest, float outside, bool seenOnly = false,
                            bool air = false) {
    const engine::Vector3 at = self->transform()->position();
    // A negative limit must not be squared, since -2 would become 4 and leave out close hostiles.
    // With -1 here even a hostile at distance 0 passes; with a limit of 3 the bound is 9, and one
    // exactly 3 away is left out.
    const float outside2 = outside < 0 ? -1 : outside * outside;
    BaseSoldier* kept = nullptr;
    float kept2 = 0;
    for (const SoldierRegistry::Placed& p :
         BattleManager::Instance()->GetHostilitySoldiers(self->soldierCamp).Positions()) {
        // The distance first: it rules most out without reading the soldier.
        const float d2 = (p.position - at).sqrMagnitude();
        // kept2 means nothing until a soldier is kept. Without the test on kept, no squared
        // distance could be below its starting 0 and the nearest search would find nobody.
        if (d2 <= outside2 || (kept && !(farthest ? d2 > kept2 : d2 < kept2))) continue;
        BaseSoldier* s = p.soldier;
        if (s->isDead() || s->inAir != air || (seenOnly && Unseen(s))) continue;
        kept = s;
        kept2 = d2;
    }
    return kept;
}

}  // namespace

BaseSoldier* Nearest(BaseSoldier* self, float outside, bool seenOnly) {
    return BowLineExtreme(self, false, outside, seenOnly);
}

BaseSoldier* NearestFlier(BaseSoldier* self) {
    return BowLineExtreme(self, false, -1, false, true);
}

BaseSoldier* Farthest(BaseSoldier* self) {
    return BowLineExtreme(self, true, -1);
}

BaseSoldier* SelectTarget(BaseSoldier* self, bool farthest) {
    const RemoteSoldierProperty* stats = Stats(self);
    if (!stats) return nullptr;
    // Kept between calls: target choice runs every frame and should not allocate.
    static std::vector<BaseSoldier*> candidates;
    // The list is shared by all callers, so the last choice's pointers must go before this one
    // starts. Clearing keeps the storage for reuse.
    candidates.clear();
    const engine::Vector3 at = self->transform()->position();
    const float alert2 = stats->AlertDistance * stats->AlertDistance;
    SoldierRegistry& hostiles = BattleManager::Instance()->GetHostilitySoldiers(self->soldierCamp);
    // Room for every hostile at the first choice, while the armies are whole.
    if (candidates.capacity() < hostiles.size()) candidates.reserve(hostiles.size());
    for (const SoldierRegistry::Placed& p : hostiles.Positions()) {
        BaseSoldier* s = p.soldier;
        // The sign is tested separately because squaring hides it: an AlertDistance of -1 gives
        // alert2 = 1, which would wrongly admit hostiles within 1 unit.
        if (stats->AlertDistance >= 0 && (p.position - at).sqrMagnitude() <= alert2 && !s->isDead() &&
            !s->inAir)
            candidates.push_back(s);
    }
    // Inside alert range distance no longer counts, and any candidate may be drawn. The upper
    // bound is the list size, so three candidates use indexes 0 to 2.
    if (!candidates.empty()) return candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    // The fallback has no range limit, so a target is still found across the field as long as a
    // living ground hostile remains.
    return farthest ? Farthest(self) : Nearest(self);
}

BaseSoldier* SelectTargetWithFliers(BaseSoldier* self) {
    const RemoteSoldierProperty* stats = Stats(self);
    if (!stats) return nullptr;
    // Kept between calls: target choice runs every frame and should not allocate.
    static std::vector<BaseSoldier*> candidates;
    candidates.clear();
    const engine::Vector3 at = self->transform()->position();
    const float alert2 = stats->AlertDistance * stats->AlertDistance;
    BaseSoldier* nearest = nullptr;
    float nearest2 = 0;
    // One pass fills the candidates and tracks the nearest, so the fallback needs no second walk.
    // There is no inAir test, which is how fliers become eligible.
    for (const SoldierRegistry::Placed& p :
         BattleManager::Instance()->GetHostilitySoldiers(self->soldierCamp).Positions()) {
        BaseSoldier* s = p.soldier;
        if (s->isDead()) continue;
        const float d2 = (p.position - at).sqrMagnitude();
        if (stats->AlertDistance >= 0 && d2 <= alert2) candidates.push_back(s);
        if (!nearest || d2 < nearest2) {
            nearest = s;
            nearest2 = d2;
        }
    }
    if (!candidates.empty()) return candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    return nearest;
}

BaseSoldier* FirstWithin(BaseSoldier* self, float distance) {
    if (distance < 0) return nullptr;
    const engine::Vector3 at = self->transform()->position();
    // The clamp keeps a negative MaxBodyDistance from shrinking the search below `distance`. With
    // distance 2 and a body reach of 1 the registry is asked for 3.
    const float selfReach = std::max(0.0f, self->MaxBodyDistance());
    // Beyond both bodies' reach it can't be within: the registry leaves those out before the
    // exact test reads the soldier.
    const SoldierRegistry::Placed* first =
        BattleManager::Instance()
            ->GetHostilitySoldiers(self->soldierCamp)
            .FirstWithin(at, distance + selfReach, [&](const SoldierRegistry::Placed& p) {
                // The result is the first match in the registry's order, not the nearest one, so
                // it answers whether somebody is in reach rather than who is closest.
                return !p.soldier->isDead() && BowLineWithinAt(self, at, p.soldier, p.position, distance);
            });
    return first ? first->soldier : nullptr;
}

void FaceUp(BaseSoldier* self, engine::Vector3 point) {
    const engine::Vector3 dir = point - self->transform()->position();
    // The threshold applies to the squared length, so it stands for 0.00001 units. A shorter
    // vector has no usable direction and the unit keeps its rotation. Height is not removed, so a
    // higher point also tilts the unit.
    if (dir.sqrMagnitude() > 1e-10f) self->transform()->rotation(engine::Quaternion::LookRotation(dir));
}

std::optional<float> FlightTime(const BaseSoldier* self, float distance, float speed, bool& logged) {
    // A distance of 12 at speed 3 gives 4 seconds. Testing the speed first rules out a division by
    // zero and a negative time.
    if (speed > 0) return distance / speed;
    if (!logged) {
        // The flag belongs to the caller, so a unit that tries to shoot again and again writes a
        // single line.
        logged = true;
        Fennick::LogMgr::LogError(self->gameObject()->name() + ": shootSpeed " + std::to_string(speed) +
                                  " is not above 0; it does not shoot");
    }
    return std::nullopt;
}

void ShootAt(RemoteSoldier* self, engine::Vector3 at, float speed, bool& logged) {
    if (auto t = FlightTime(self, CentreDistance(self, at), speed, logged))
        self->Shoot(self->transform()->position(), at, *t, true);
}

void ShootVolley(RemoteSoldier* self, float speed, bool& logged) {
    auto* volley = self->GetSkill<SoldierSkill::Volley>();
    if (!volley) return;
    // The time comes from the distance to skillTargetPos, although the arrow flies to shootPos.
    // Scattered shots at one aim thus share a flight time: with the aim 12 away at speed 3, an
    // arrow landing 13 away also takes 4 seconds.
    if (auto t = FlightTime(self, CentreDistance(self, self->skillTargetPos), speed, logged)) {
        self->Shoot(self->transform()->position(), volley->shootPos, *t, false);
        SoundMgr::Instance()->PlayRandomSoundSingleTrack(self->ShootSound);
    }
}

void IdleState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    if (!soldier) return;
    // Movement is frozen before the idle animation is triggered, so the unit does not slide while
    // it stands.
    soldier->FreezeMove(true);
    soldier->TriggerAnima("any2idle", 1);
}

namespace {

void BowLineDie(BaseSoldier* soldier, const std::string& clip) {
    soldier->FreezeMove(true);
    // A trigger still pending from an attack or run could pull the animator out of the death clip,
    // so all are cleared before the clip starts.
    soldier->ResetAnimaTrigger();
    // The clip is entered by name with no blend time, so death does not wait for a transition from
    // the current animation.
    if (engine::Animator* animator = soldier->modelAnimator.get()) animator->CrossFade(clip, 0, 0, 0);
}

}  // namespace

void DeadState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    if (soldier) BowLineDie(soldier, "Die");
}

void FloatDead::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    if (!soldier) return;
    // The upper bound is exclusive, as in the target choice, so the clip is Die0, Die1 or Die2.
    // The name is kept in anima_name.
    anima_name = "Die" + std::to_string(engine::Random::Range(0, 3));
    BowLineDie(soldier, anima_name);
}

void WinState::Enter(FSMCore& machine) {
    SoldierState::Enter(machine);
    if (!soldier) return;
    // A winner may still be on the move when the battle ends, so it is stopped before it cheers.
    soldier->FreezeMove(true);
    soldier->TriggerAnima("any2win", 1);
}

}  // namespace BowLine

/*
 * Answers what a sea unit can notice, choose and hit by walking the battle's registry of hostiles.
 * Reveal sets the mark that Unseen and ShowWhileRevealed read, so a hidden unit becomes eligible
 * for Alert, SelectTarget and Nearest only once marked, and not at all when the caller passes
 * anyHidden. ShootFrom then handles the shot at a chosen point.
 */
#include "units/special/SeaLine.h"

#include <vector>

#include "battle/BattleManager.h"
#include "battle/FiredWeapon.h"
#include "battle/SoldierRegistry.h"
#include "engine/base/Random.h"
#include "units/ground/BowLine.h"

namespace SeaLine {

void Reveal(BaseSoldier* self, float radius) {
    // Distances are compared squared, so a negative radius has to be refused first: -5 would
    // square to 25 and reveal everything within 5.
    if (radius < 0) return;
    const engine::Vector3 at = self->transform()->position();
    const float r2 = radius * radius;
    for (const SoldierRegistry::Placed& p :
         BattleManager::Instance()->GetHostilitySoldiers(self->soldierCamp).Positions())
        // A mark already set needs no second look (the death test costs more than the distance).
        if (!p.soldier->invisableStatus() && (p.position - at).sqrMagnitude() <= r2 && !p.soldier->isDead())
            p.soldier->ISeeYou();
}

void ShowWhileRevealed(BaseSoldier* self) {
    if (!self->isInvisable || self->soldierCamp != BattleCamp::AI) return;
    engine::GameObject* model = self->soliderModel.get();
    // SetActive is called only when the model's state differs from the mark, so repeated calls
    // cost little.
    if (model && model->activeSelf() != self->invisableStatus()) model->SetActive(self->invisableStatus());
}

bool Alert(BaseSoldier* self, bool anyHidden, bool fliers) {
    const SoldierProperty* stats = self ? self->soldierProperty.get() : nullptr;
    // A missing unit, a missing record or a negative AlertDistance means no alert.
    if (!stats || stats->AlertDistance < 0) return false;
    return BattleManager::Instance()
        ->GetHostilitySoldiers(self->soldierCamp)
        .AnyWithin(self->transform()->position(), stats->AlertDistance,
                   [&](const SoldierRegistry::Placed& p) {
                       return !Unseen(p.soldier, anyHidden) && (fliers || !p.soldier->inAir);
                   });
}

// With AlertDistance 10 and hostiles at 4, 9 and 12, a revealed hidden unit at 9 is taken over a
// plain one at 4. If none is hidden, 4 and 9 are drawn at random, and 12 is chosen only when
// nothing stands within 10.
BaseSoldier* SelectTarget(BaseSoldier* self, bool fliers, bool anyHidden, bool toModel) {
    const SoldierProperty* stats = self->soldierProperty.get();
    if (!stats) return nullptr;
    // Kept between calls: target choice runs every frame and should not allocate.
    static std::vector<BaseSoldier*> preferred, inRange;
    // The lists are shared by all units and still hold the last caller's pointers, so they must be
    // cleared before use. They also make this function unfit for calls from several threads.
    preferred.clear();
    inRange.clear();
    const engine::Vector3 at = self->transform()->position();
    const float alert2 = stats->AlertDistance * stats->AlertDistance;
    BaseSoldier* nearest = nullptr;
    float nearest2 = 0;
    for (const SoldierRegistry::Placed& p :
         BattleManager::Instance()->GetHostilitySoldiers(self->soldierCamp).Positions()) {
        BaseSoldier* s = p.soldier;
        if (s->isDead() || (s->inAir && !fliers) || Unseen(s, anyHidden)) continue;
        const engine::GameObject* model = toModel ? s->soliderModel.get() : nullptr;
        const float d2 = ((model ? model->transform()->position() : p.position) - at).sqrMagnitude();
        // The sign test keeps a negative AlertDistance from matching through its square; such a
        // unit always falls through to the nearest hostile.
        if (stats->AlertDistance >= 0 && d2 <= alert2) {
            inRange.push_back(s);
            // Unseen units were skipped above, so any hidden unit that gets here is revealed. With
            // anyHidden, this list stays empty.
            if (s->isInvisable) preferred.push_back(s);
        }
        if (!nearest || d2 < nearest2) {
            nearest = s;
            nearest2 = d2;
        }
    }
    if (!preferred.empty()) return preferred[engine::Random::Range(0, static_cast<int>(preferred.size()))];
    if (!inRange.empty()) return inRange[engine::Random::Range(0, static_cast<int>(inRange.size()))];
    return nearest;
}

BaseSoldier* Nearest(BaseSoldier* self, bool anyHidden, bool inAir) {
    const engine::Vector3 at = self->transform()->position();
    BaseSoldier* kept = nullptr;
    float kept2 = 0;
    for (const SoldierRegistry::Placed& p :
         BattleManager::Instance()->GetHostilitySoldiers(self->soldierCamp).Positions()) {
        BaseSoldier* s = p.soldier;
        // The flag must match exactly: inAir picks fliers alone, whereas fliers in SelectTarget
        // adds them to the surface units.
        if (s->isDead() || s->inAir != inAir || Unseen(s, anyHidden)) continue;
        const float d2 = (p.position - at).sqrMagnitude();
        if (!kept || d2 < kept2) {
            kept = s;
            kept2 = d2;
        }
    }
    return kept;
}

void ShootFrom(RemoteSoldier* self, engine::Transform* from, engine::Vector3 point, float speed,
               bool& logged) {
    // The time is measured from the unit, not from the launch point. A point 30 away at speed 15
    // gives 2 seconds, even if the launch point is nearer to it.
    const std::optional<float> t =
        BowLine::FlightTime(self, BowLine::CentreDistance(self, point), speed, logged);
    if (!t) return;
    const engine::Vector3 start = from ? from->position() : self->transform()->position();
    FiredWeapon* shot = self->Shoot(start, {point.x, start.y, point.z}, *t);
    if (!shot) return;
    const engine::Vector3 dir = BattleHelper::PointInArea(point) - BattleHelper::PointInArea(start);
    // A point directly above or below the launch point gives no ground direction to normalize, so
    // the shot keeps its rotation.
    if (dir.sqrMagnitude() > 1e-10f)
        shot->transform()->rotation(engine::Quaternion::LookRotation(dir.normalized()));
}

}  // namespace SeaLine

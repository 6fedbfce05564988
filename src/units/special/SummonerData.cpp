#include "units/special/SummonerData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// Active on its own and through every parent up to the holder (templates are never active in a
// scene, so the hierarchy flag cannot tell).
bool SummonPointActive(const engine::Transform* point, const engine::Transform* holder) {
    for (const engine::Transform* t = point; t; t = t->parent()) {
        if (!t->gameObject()->activeSelf()) return false;
        if (t == holder) return true;
    }
    return true;
}

// The angle about up that turns `from` to `to`, signed by the side `to` lies on; 0 when the
// lengths' product is below 1e-15.
float SummonSignedAngle(engine::Vector3 from, engine::Vector3 to) {
    const float lengths = from.magnitude() * to.magnitude();
    if (lengths < 1e-15f) return 0;
    const float cosine = std::clamp(engine::Vector3::Dot(from, to) / lengths, -1.0f, 1.0f);
    const float degrees = std::acos(cosine) * 57.29578f;
    const float side = engine::Vector3::Dot(engine::Vector3::up(), engine::Vector3::Cross(from, to));
    return side < 0 ? -degrees : degrees;
}

}  // namespace

const std::vector<SummonUnit*>& SummonerData::GetSummoners() {
    if (summoners.size() == static_cast<size_t>(transform()->childCount())) return summoners;
    summoners.clear();
    for (SummonUnit* unit : GetComponentsInChildren<SummonUnit>(true))
        if (unit->enabled() && SummonPointActive(unit->transform(), transform())) summoners.push_back(unit);
    return summoners;
}

engine::Vector3 SummonerData::GetSummonerPosOffset(engine::Vector3 ref_Dir, int index) {
    const std::vector<SummonUnit*>& points = GetSummoners();
    if (index < 0 || static_cast<size_t>(index) >= points.size()) return {};
    const engine::Vector3 p = points[index]->transform()->position() - transform()->position();
    const float angle = SummonSignedAngle(transform()->forward(), p);
    return engine::Quaternion::AngleAxis(angle, engine::Vector3::up()) * ref_Dir * p.magnitude();
}

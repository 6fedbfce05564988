/*
 * Describes the sphere as a capsule whose two ends coincide; radius 0.5 under scale (1, -3, 2)
 * becomes 1.5, signs being dropped.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape SphereCollider::Shape() const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    float r = std::fabs(radius_) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    Vector3 c = t->TransformPoint(center_);
    return ColliderShape::Capsule(c, c, r);
}

}  // namespace engine

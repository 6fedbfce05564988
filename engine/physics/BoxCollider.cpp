/*
 * Builds the box in world space from the object's Transform on each call.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape BoxCollider::Shape() const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    // Absolute values keep mirrored scales valid: size 2 at scale -3 gives 3.
    Vector3 half{std::fabs(size_.x * s.x) * 0.5f, std::fabs(size_.y * s.y) * 0.5f,
                 std::fabs(size_.z * s.z) * 0.5f};
    return ColliderShape::Box(t->TransformPoint(center_), t->rotation(), half);
}

}  // namespace engine

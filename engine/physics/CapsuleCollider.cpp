/*
 * Turns the capsule's local settings into a world-space segment and radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape CapsuleCollider::Shape() const {
    const Transform* t = transform();
    Vector3 s = t->lossyScale();
    float scale[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    float along = scale[direction_];
    // The larger cross scale wins, so the section stays round under uneven scaling.
    float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    float r = std::fabs(radius_) * across;
    // Height 2 and radius 0.5 at scale 1 leave 0.5; a height below the diameter clamps to 0.
    float halfSegment = std::max(0.0f, std::fabs(height_) * along * 0.5f - r);
    Vector3 axis = direction_ == 0 ? Vector3::right() : direction_ == 1 ? Vector3::up() : Vector3::forward();
    Vector3 c = t->TransformPoint(center_);
    Vector3 d = t->rotation() * axis * halfSegment;
    return ColliderShape::Capsule(c - d, c + d, r);
}

}  // namespace engine

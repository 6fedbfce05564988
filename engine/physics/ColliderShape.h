// The world form of a collider at one moment: an oriented box, or a capsule (a segment and a
// radius; a sphere is a capsule whose ends meet), with the geometric queries that contacts and
// rays ask of it.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct ColliderShape {
    enum class Kind { Box, Capsule };

    Kind kind = Kind::Capsule;
    Vector3 center;
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  ///< box: its unit axes
    Vector3 half;                                                             ///< box: half size
    Vector3 a, b;  ///< capsule: the segment's ends (equal for a sphere)
    float radius = 0;
    Bounds bounds;

    static ColliderShape Box(Vector3 center, Quaternion rotation, Vector3 halfSize);
    static ColliderShape Capsule(Vector3 a, Vector3 b, float radius);

    // The nearest point of the volume to p; p itself when it lies inside.
    Vector3 ClosestPoint(Vector3 p) const;
    bool Contains(Vector3 p) const;
    // Where a ray from outside enters the volume within maxDistance. A ray that starts inside
    // does not hit it.
    bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;
    // True when the two volumes touch or overlap; asked only of shapes whose boxes meet
    // (Bounds::Intersects), which the caller has found already.
    static bool Overlap(const ColliderShape& s, const ColliderShape& t);
};

}  // namespace engine

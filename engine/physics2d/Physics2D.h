// Queries of the 2D physics scene: the colliders at a point or touching a circle, on the layers of
// a mask, answered in collider creation order (Box2D's tree order is not stable). Queries see the
// colliders as they stood at the last fixed step or the first query of the frame, whichever came
// later; adding, enabling and reshaping are seen at once, and SyncTransforms takes moved
// transforms at once.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;

    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    // Polygons keep Box2D's 0.01 skin: a circle that far from an edge already touches it.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     int layerMask = DefaultRaycastLayers);
    // The first of OverlapCircleAll; null when none.
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static void SyncTransforms();
};

}  // namespace engine

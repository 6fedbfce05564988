// Queries of the physics scene: rays against every collider (triggers included) on the layers of
// a mask, and the list of live colliders. Contacts need no call: they run each fixed step.
//
// Rays see colliders as they stood at the last fixed step or the first query of the frame,
// whichever came later (or as SyncTransforms left them): a transform moved after that is seen in
// the next frame. Adding, enabling or reshaping a collider is seen at once.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider the ray enters within maxDistance; a collider the ray starts inside
    // is not hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             int layerMask = DefaultRaycastLayers);
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                             int layerMask = DefaultRaycastLayers);
    // Every collider the ray enters, nearest first (equal distances in creation order).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = DefaultRaycastLayers);
    // The same into `hits`, emptied first: a caller casting many rays keeps one list.
    static void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = kInfinity,
                           int layerMask = DefaultRaycastLayers);
    // The enabled colliders on active objects, in creation order (a collider made on an inactive
    // object counts from its first enabling).
    static std::vector<Collider*> ActiveColliders();
    // Takes every collider's transform as it is now for the following queries.
    static void SyncTransforms();
};

}  // namespace engine

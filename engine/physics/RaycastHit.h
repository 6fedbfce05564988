// One place where a ray met a collider.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;            ///< from the ray's origin
    Rigidbody* rigidbody() const;  ///< the collider's body, or null
    Transform* transform() const;  ///< the body's transform, else the collider's
};

}  // namespace engine

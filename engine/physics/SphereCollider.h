// A sphere collider: `radius` around `center`; the radius grows with the largest scale axis.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    static constexpr const char* kTypeName = "engine.SphereCollider";

    Vector3 center() const { return center_; }
    void center(Vector3 c) {
        center_ = c;
        Changed();
    }
    float radius() const { return radius_; }
    void radius(float r) {
        radius_ = r;
        Changed();
    }
    ColliderShape Shape() const override;

    ENGINE_COMPONENT_MEMBERS(SphereCollider, Collider, center, radius)

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine

// A capsule collider: a cylinder of `radius` with round ends, `height` long from end to end
// along the axis `direction` (0 x, 1 y, 2 z) of its object, around `center`. A height below
// twice the radius makes it a sphere.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    static constexpr const char* kTypeName = "engine.CapsuleCollider";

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
    float height() const { return height_; }
    void height(float h) {
        height_ = h;
        Changed();
    }
    int direction() const { return direction_; }
    void direction(int d) {
        direction_ = d < 0 || d > 2 ? 1 : d;
        Changed();
    }
    ColliderShape Shape() const override;

    ENGINE_COMPONENT_MEMBERS(CapsuleCollider, Collider, center, radius, height, direction)

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace engine

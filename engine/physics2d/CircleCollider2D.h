// A circle of `radius` around `offset`; scaled by the larger of its object's x and y scale.
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    static constexpr const char* kTypeName = "engine.CircleCollider2D";
    float radius() const { return radius_; }
    void radius(float r) {
        radius_ = r;
        Changed();
    }
    void LocalShape(Shape2D& out) const override {
        out.circle = true;
        out.center = offset();
        out.radius = radius_;
        out.pieces.clear();
    }
    ENGINE_COMPONENT_MEMBERS(CircleCollider2D, Collider2D, radius)

private:
    float radius_ = 0.5f;
};

}  // namespace engine

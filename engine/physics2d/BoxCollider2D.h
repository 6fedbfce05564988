// A box of `size` around `offset`, in its object's space (scaled and turned with it).
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    static constexpr const char* kTypeName = "engine.BoxCollider2D";
    Vector2 size() const { return size_; }
    void size(Vector2 s) {
        size_ = s;
        Changed();
    }
    void LocalShape(Shape2D& out) const override {
        const Vector2 o = offset();
        const float hx = size_.x / 2, hy = size_.y / 2;
        out.circle = false;
        out.pieces.assign(
            1, {{o.x - hx, o.y - hy}, {o.x + hx, o.y - hy}, {o.x + hx, o.y + hy}, {o.x - hx, o.y + hy}});
    }
    ENGINE_COMPONENT_MEMBERS(BoxCollider2D, Collider2D, size)

private:
    Vector2 size_{1, 1};
};

}  // namespace engine

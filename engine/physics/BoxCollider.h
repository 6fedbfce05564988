// A box collider: `size` around `center`, in its object's space (scaled and turned with it).
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    static constexpr const char* kTypeName = "engine.BoxCollider";

    Vector3 center() const { return center_; }
    void center(Vector3 c) {
        center_ = c;
        Changed();
    }
    Vector3 size() const { return size_; }
    void size(Vector3 s) {
        size_ = s;
        Changed();
    }
    ColliderShape Shape() const override;

    ENGINE_COMPONENT_MEMBERS(BoxCollider, Collider, center, size)

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine

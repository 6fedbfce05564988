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

    template <class V>
    void VisitFields(V&& v) {
        Collider::VisitFields(v);
        v("center", center_);
        v("size", size_);
    }
    template <class V>
    void VisitFields(V&& v) const {
        Collider::VisitFields(v);
        v("center", center_);
        v("size", size_);
    }
    std::unique_ptr<Component> NewSameType() const override { return std::make_unique<BoxCollider>(); }
    void CopyFieldsFrom(const Component& src, CloneMap& map) override {
        detail::CopyFields(*this, static_cast<const BoxCollider&>(src), map);
    }

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine

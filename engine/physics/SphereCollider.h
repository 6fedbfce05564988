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

    template <class V>
    void VisitFields(V&& v) {
        Collider::VisitFields(v);
        v("center", center_);
        v("radius", radius_);
    }
    template <class V>
    void VisitFields(V&& v) const {
        Collider::VisitFields(v);
        v("center", center_);
        v("radius", radius_);
    }
    std::unique_ptr<Component> NewSameType() const override { return std::make_unique<SphereCollider>(); }
    void CopyFieldsFrom(const Component& src, CloneMap& map) override {
        detail::CopyFields(*this, static_cast<const SphereCollider&>(src), map);
    }

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine

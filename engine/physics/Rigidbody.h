// A body that owns the colliders on its object and below it. Nothing applies forces here: a body
// decides which contacts its colliders report (kinematic or not) and keeps its constraints.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {

enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}

class Rigidbody : public Component {
public:
    static constexpr const char* kTypeName = "engine.Rigidbody";

    // A kinematic body is moved by code only: solid contacts begin only against non-kinematic ones.
    bool isKinematic() const { return isKinematic_; }
    void isKinematic(bool v) {
        if (isKinematic_ == v) return;
        isKinematic_ = v;
        ++changes_;
    }
    RigidbodyConstraints constraints() const { return constraints_; }
    void constraints(RigidbodyConstraints c) { constraints_ = c; }
    // Grows with every change of any body's kind (the setter, or its fields written): what was
    // read of bodies holds while it holds.
    static std::uint64_t changes() { return changes_; }

    template <class V>
    void VisitFields(V&& v) {
        ++changes_;  // the visitor may write the fields
        Component::VisitFields(v);
        v("isKinematic", isKinematic_);
        v("constraints", constraints_);
    }
    template <class V>
    void VisitFields(V&& v) const {
        Component::VisitFields(v);
        v("isKinematic", isKinematic_);
        v("constraints", constraints_);
    }
    std::unique_ptr<Component> NewSameType() const override { return std::make_unique<Rigidbody>(); }
    void CopyFieldsFrom(const Component& src, CloneMap& map) override {
        detail::CopyFields(*this, static_cast<const Rigidbody&>(src), map);
    }

private:
    static inline std::uint64_t changes_ = 0;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
};

}  // namespace engine

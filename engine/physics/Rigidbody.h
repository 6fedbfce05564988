// A body that owns the colliders on its object and below it. Nothing applies forces here: a body
// decides which contacts its colliders report (kinematic or not) and keeps its constraints.
#pragma once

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
    void isKinematic(bool v) { isKinematic_ = v; }
    RigidbodyConstraints constraints() const { return constraints_; }
    void constraints(RigidbodyConstraints c) { constraints_ = c; }

    ENGINE_COMPONENT_MEMBERS(Rigidbody, Component, isKinematic, constraints)

private:
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
};

}  // namespace engine

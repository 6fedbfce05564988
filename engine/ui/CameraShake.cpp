#include "engine/ui/CameraShake.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void CameraShake::Remove() {
    // Back to the exact place it left, or, when something moved it meanwhile, to where that
    // move put it.
    Vector3 now = transform()->localPosition();
    base_ = now == placed_ ? base_ : now - offset_;
    offset_ = Vector3::zero();
    transform()->localPosition(base_);
    placed_ = base_;
}

void CameraShake::Shake() {
    if (left_ <= 0 && offset_ == Vector3::zero()) placed_ = base_ = transform()->localPosition();
    left_ = duration_;
    phase_ = 0;
}

void CameraShake::LateUpdate() {
    if (left_ <= 0 && offset_ == Vector3::zero()) return;
    Remove();
    float dt = Time::deltaTime();
    phase_ += dt;
    left_ -= dt;
    if (left_ <= 1e-5f || duration_ <= 0) {  // steps of a float delta may leave a hair over
        left_ = 0;
        return;
    }
    // Three swings of unrelated pace, so the camera neither circles nor only nods.
    float fade = left_ / duration_;
    float w = 2 * 3.14159265f * frequency_ * phase_;
    offset_ = Vector3{std::sin(w), std::sin(w * 1.37f + 1.3f), std::sin(w * 0.71f + 2.1f) * 0.5f} *
              (amplitude_ * fade);
    placed_ = base_ + offset_;
    transform()->localPosition(placed_);
}

void CameraShake::OnDisable() {
    if (offset_ != Vector3::zero()) Remove();
    left_ = 0;
}

}  // namespace engine

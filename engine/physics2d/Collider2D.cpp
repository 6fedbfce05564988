/*
 * Ties a 2D collider to its physics scene and works out its world box. Enabling and disabling go
 * straight to the current scene, while a changed setting only marks that scene dirty. The box is
 * computed afresh from the local shape and transform, so it can be ahead of the fixtures that
 * OverlapPoint tests.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/PhysicsScene2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
    // Its own scene: a runtime made before the old one is gone is the current one meanwhile.
    if (registered_ && scene_) scene_->Remove(this);
}

void Collider2D::isTrigger(bool v) {
    isTrigger_ = v;
    Changed();
}

void Collider2D::offset(Vector2 o) {
    offset_ = o;
    Changed();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

Bounds Collider2D::bounds() const {
    Shape2D shape;
    LocalShape(shape);
    const Transform* t = transform();
    const float z = t->position().z;
    // The corners start inverted so that the first point taken sets both. A shape without points
    // leaves them inverted, and the check below then returns a zero-size box at the object's
    // position.
    Vector3 lo{1e30f, 1e30f, z}, hi{-1e30f, -1e30f, z};
    auto take = [&](Vector3 w, float r) {
        lo.x = std::min(lo.x, w.x - r), lo.y = std::min(lo.y, w.y - r);
        hi.x = std::max(hi.x, w.x + r), hi.y = std::max(hi.y, w.y + r);
    };
    if (shape.circle) {
        const Vector3 s = t->lossyScale();
        // Radius 0.5 under scale (2, -3) reaches 1.5 each way from the transformed center.
        take(t->TransformPoint({shape.center.x, shape.center.y, 0}),
             shape.radius * std::max(std::fabs(s.x), std::fabs(s.y)));
    } else {
        for (const auto& piece : shape.pieces)
            for (Vector2 p : piece) take(t->TransformPoint({p.x, p.y, 0}), 0);
    }
    if (lo.x > hi.x) return Bounds(t->position(), {});
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!registered_ || !isActiveAndEnabled()) return false;
    return PhysicsScene2D::Get().TestPoint(this, point);
}

void Collider2D::OnEnable() {
    PhysicsScene2D::Get().Enable(this);
}

void Collider2D::OnDisable() {
    PhysicsScene2D::Get().Disable(this);
}

void Collider2D::Changed() {
    // VisitFields also ends here, so this can run on an unregistered collider, which has no scene
    // entry to refresh.
    if (!registered_ || !Runtime::HasCurrent()) return;
    if (PhysicsScene2D* scene = PhysicsScene2D::Find()) scene->MarkDirty();
}

GameObject* Collision2D::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

Transform* Collision2D::transform() const {
    return collider ? collider->transform() : nullptr;
}

}  // namespace engine

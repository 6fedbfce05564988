/*
 * Forwards property changes to the Box2D body when one exists and otherwise just keeps them in
 * fields. Position lives in the transform alone, so setting it marks the scene dirty instead of
 * touching the body.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/PhysicsScene2D.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    if (body_ && scene_) scene_->RemoveBody(this);
}

Vector2 Rigidbody2D::position() const {
    const Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::position(Vector2 p) {
    // The next sync sees the moved transform and takes the body there.
    const Vector3 old = transform()->position();
    // The old z is carried over, so a move on the plane keeps the object's depth.
    transform()->position({p.x, p.y, old.z});
    if (PhysicsScene2D* scene = PhysicsScene2D::Find()) scene->MarkDirty();
}

Vector2 Rigidbody2D::velocity() const {
    // Once a body exists its live velocity is the answer, since contacts change it without
    // touching velocity_.
    if (!body_) return velocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::velocity(Vector2 v) {
    velocity_ = v;
    if (body_) {
        body_->SetLinearVelocity({v.x, v.y});
        if (v.x != 0 || v.y != 0) body_->SetAwake(true);
    }
}

void Rigidbody2D::gravityScale(float g) {
    gravityScale_ = g;
    if (body_) body_->SetGravityScale(g);
}

void Rigidbody2D::freezeRotation(bool f) {
    freezeRotation_ = f;
    if (body_) body_->SetFixedRotation(f);
}

}  // namespace engine

/*
 * Connects colliders to the current Runtime's PhysicsScene: enabling and disabling go straight to
 * it, while a changed setting marks it dirty. Collision and RaycastHit reach their objects through
 * the collider pointer and give null when it is null.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() {
    // Room for its listeners as it is made: a collider kept switched off (a unit's weapon) is
    // first looked at when it is switched on mid-battle.
    receivers_.reserve(4);
}

Collider::~Collider() {
    // A collider may be destroyed after its Runtime or scene is gone; then there is nothing to
    // remove it from.
    if (!registered_ || !Runtime::HasCurrent()) return;
    if (PhysicsScene* scene = PhysicsScene::Find()) scene->Remove(this);
}

void Collider::isTrigger(bool v) {
    isTrigger_ = v;
    Changed();
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

void Collider::OnEnable() {
    PhysicsScene::Get().Enable(this);
}

void Collider::OnDisable() {
    PhysicsScene::Get().Disable(this);
}

void Collider::Changed() {
    // Cleared before the early return, so a change made while unregistered also drops the kept
    // shape.
    shapeKept_ = false;
    if (!registered_ || !Runtime::HasCurrent()) return;
    if (PhysicsScene* scene = PhysicsScene::Find()) scene->MarkDirty();
}

GameObject* Collision::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    return collider ? collider->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    // The body may sit on a parent, so a hit on a child collider gives the parent's transform.
    if (Rigidbody* body = rigidbody()) return body->transform();
    return collider ? collider->transform() : nullptr;
}

}  // namespace engine

#include "engine/nav/NavMeshAgent.h"

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshScene.h"

namespace engine {

NavMeshAgent::~NavMeshAgent() {
    if (!registered_ || !Runtime::HasCurrent()) return;
    if (NavMeshScene* scene = NavMeshScene::Find()) scene->Remove(this);
}

void NavMeshAgent::OnEnable() {
    NavMeshScene::Get().Add(this);
    pace_ = 0;
    velocity_ = Vector3::zero();
}

void NavMeshAgent::OnDisable() {
    // A disabled agent forgets its path, as the original engine's did.
    ResetPath();
    pace_ = 0;
    velocity_ = Vector3::zero();
}

bool NavMeshAgent::isOnNavMesh() const {
    if (!isActiveAndEnabled()) return false;
    NavMeshScene* scene = NavMeshScene::Find();
    NavGrid* grid = scene ? scene->grid() : nullptr;
    return grid && grid->Inside(transform()->position());
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    // Asked again for the same point while a way there holds (a disabled agent has none): the
    // navigation update checks that way against changed cells each frame.
    if (registered_ && target == asked_ && scene_->Holds(this)) return true;
    if (!isOnNavMesh()) {
        // Once a spell off the mesh: a unit pushed off it asks again every frame.
        if (!offMeshLogged_)
            Debug::LogError(
                "\"SetDestination\" can only be called on an active agent that has been placed on a "
                "NavMesh.");
        offMeshLogged_ = true;
        return false;
    }
    offMeshLogged_ = false;
    destination_ = asked_ = target;
    return NavMeshScene::Get().Request(this);
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
    pending_ = false;
    goalCell_ = -1;
    ++request_;
    if (queued_ && Runtime::HasCurrent())
        if (NavMeshScene* scene = NavMeshScene::Find()) scene->Forget(this);
}

float NavMeshAgent::remainingDistance() const {
    if (pending_) return std::numeric_limits<float>::infinity();
    if (corners_.empty()) return 0;
    Vector3 at = transform()->position();
    float len = 0;
    for (const Vector3& c : corners_) {
        len += Vector3{c.x - at.x, 0, c.z - at.z}.magnitude();
        at = c;
    }
    return len;
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavMeshScene* scene = NavMeshScene::Find();
    NavGrid* grid = scene ? scene->grid() : nullptr;
    if (!grid || !grid->Inside(position)) return false;
    ResetPath();
    pace_ = 0;
    velocity_ = Vector3::zero();
    transform()->position(position);
    return true;
}

}  // namespace engine

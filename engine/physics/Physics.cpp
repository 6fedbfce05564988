/*
 * Forwards each query to the current physics scene, looked up anew on every call, and keeps no
 * state of its own. With no scene, rays miss, lists come back empty and a sync does nothing; a
 * negative ray distance is likewise answered as a miss.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    PhysicsScene* scene = PhysicsScene::Find();
    if (!scene || maxDistance < 0) return std::nullopt;
    return scene->Raycast(ray, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           int layerMask) {
    return Raycast(Ray(origin, direction), maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    RaycastAll(ray, hits, maxDistance, layerMask);
    return hits;
}

void Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, int layerMask) {
    // Emptied before the scene is looked up, so a call that returns early leaves no hits of an
    // earlier ray.
    hits.clear();
    PhysicsScene* scene = PhysicsScene::Find();
    if (scene && maxDistance >= 0) scene->RaycastAll(ray, maxDistance, layerMask, hits);
}

std::vector<Collider*> Physics::ActiveColliders() {
    PhysicsScene* scene = PhysicsScene::Find();
    return scene ? scene->ActiveColliders() : std::vector<Collider*>{};
}

void Physics::SyncTransforms() {
    if (PhysicsScene* scene = PhysicsScene::Find()) scene->SyncTransforms();
}

}  // namespace engine

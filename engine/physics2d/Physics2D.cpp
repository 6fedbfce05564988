/*
 * Forwards 2D queries to the scene that Find returns. Without one, the list queries come back
 * empty, the single query gives null and SyncTransforms does nothing.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/PhysicsScene2D.h"

namespace engine {

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    if (PhysicsScene2D* scene = PhysicsScene2D::Find()) scene->OverlapPoint(point, layerMask, out);
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    if (PhysicsScene2D* scene = PhysicsScene2D::Find()) scene->OverlapCircle(point, radius, layerMask, out);
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    // Gathers every match to return one, so which collider wins depends on the order the scene
    // lists them in.
    auto all = OverlapCircleAll(point, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

void Physics2D::SyncTransforms() {
    if (PhysicsScene2D* scene = PhysicsScene2D::Find()) scene->SyncTransforms();
}

}  // namespace engine

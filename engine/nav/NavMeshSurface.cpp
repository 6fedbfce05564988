/*
 * Ties a plane's grid to the runtime's navigation scene: enabling builds and registers it,
 * disabling or destroying removes it.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshScene.h"

namespace engine {

NavMeshSurface::~NavMeshSurface() {
    if (!Runtime::HasCurrent()) return;
    if (NavMeshScene* scene = NavMeshScene::Find()) scene->Remove(this);
}

void NavMeshSurface::BuildNavMesh() {
    Vector3 c = transform()->TransformPoint(center_);
    // The grid starts at its low corner: a centre at x 0 and a width of 100 start it at -50.
    grid_.Reset(c.x - size_.x * 0.5f, c.z - size_.z * 0.5f, size_.x, size_.z, c.y);
    if (NavMeshScene* scene = NavMeshScene::Find()) scene->Regridded(this);
}

void NavMeshSurface::OnEnable() {
    BuildNavMesh();
    NavMeshScene::Get().Add(this);
}

void NavMeshSurface::OnDisable() {
    if (NavMeshScene* scene = NavMeshScene::Find()) scene->Remove(this);
}

}  // namespace engine

#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshScene.h"

namespace engine {

NavMeshObstacle::~NavMeshObstacle() {
    if (!registered_ || !Runtime::HasCurrent()) return;
    if (NavMeshScene* scene = NavMeshScene::Find()) scene->Remove(this);
}

void NavMeshObstacle::Awake() {
    // A unit's obstacle is switched on mid-battle, when it stands: its cells' room is taken here.
    if (NavMeshScene* scene = NavMeshScene::Find()) scene->Prepare(this);
}

void NavMeshObstacle::OnEnable() {
    // Carved at the next update; switched off, its cells open there too.
    NavMeshScene::Get().Add(this);
}

void NavMeshObstacle::OnDisable() {}

}  // namespace engine

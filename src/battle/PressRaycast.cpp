#include "battle/PressRaycast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

void PressRaycast::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Camera* camera = ray_camera.get();
    if (!camera) return;
    const engine::Vector2 at = eventData.position;
    const engine::Ray ray = camera->ScreenPointToRay({at.x, at.y, 0});
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(ray, kRayLength, raycastMask)) {
        if (!hit.collider) continue;
        const std::string& tag = hit.collider->gameObject()->tag();
        if (std::find(raycastTags.begin(), raycastTags.end(), tag) == raycastTags.end()) continue;
        if (onRaycast) onRaycast(at, hit);
    }
}

void PressRaycast::OnPointerUp(engine::PointerEventData&) {
    if (onPointerUp) onPointerUp();
}

void PressRaycast::OnBeginDrag(engine::PointerEventData&) {
    if (onPointerUp) onPointerUp();
}

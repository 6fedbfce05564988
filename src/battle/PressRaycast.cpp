/*
 * Casts a pointer press through the camera into the physics scene and hands the matching hits to
 * onRaycast. Release and the start of a drag share the onPointerUp callback. Two static helpers
 * work without an instance: one gives the current press point, the other casts such a point onto
 * the ground.
 */
#include "battle/PressRaycast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/LayerMask.h"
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
        // With raycastTags empty nothing matches, so no hit is reported.
        if (std::find(raycastTags.begin(), raycastTags.end(), tag) == raycastTags.end()) continue;
        if (onRaycast) onRaycast(at, hit);
    }
}

void PressRaycast::OnPointerUp(engine::PointerEventData&) {
    if (onPointerUp) onPointerUp();
}

// One press can call onPointerUp here and again at its release, so the handler has to bear
// repeats.
void PressRaycast::OnBeginDrag(engine::PointerEventData&) {
    if (onPointerUp) onPointerUp();
}

engine::Vector3 PressRaycast::FirstPressPoint() {
    if (engine::Input::touchCount() > 0) {
        const engine::Vector2 p = engine::Input::GetTouch(0).position;
        return {p.x, p.y, 0};
    }
    // The desktop host has a mouse and no touches; a held button stands for the finger.
    if (engine::Input::GetMouseButton(0)) return engine::Input::mousePosition();
    return {-10000, -10000, 10000};
}

std::optional<engine::RaycastHit> PressRaycast::CastGround(const engine::Camera* camera,
                                                           engine::Vector3 screenPoint) {
    // A missing camera gives the caller the same empty result as a ray that hits no ground.
    if (!camera) return std::nullopt;
    return engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), kRayLength,
                                    engine::LayerMask::GetMask({"BattleGround"}));
}

// Turns a press on the screen into hits on tagged scene objects: the ray from its camera
// through the press point, up to 1000 units, on its layers; every hit whose collider carries
// one of its tags is reported, in the order the physics query gives them. Releasing or starting
// a drag reports the release. The battle HUD forwards its own press and release here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventInterfaces.h"

class PressRaycast : public engine::MonoBehaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler {
public:
    static constexpr const char* kTypeName = "PressRaycast";
    static constexpr float kRayLength = 1000;

    engine::Ref<engine::Camera> ray_camera;
    std::vector<std::string> raycastTags;  ///< the tags that count
    int raycastMask = -1;                  ///< the layers the ray sees
    std::function<void(engine::Vector2 pressPosition, const engine::RaycastHit& hit)> onRaycast;
    std::function<void()> onPointerUp;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData&) override {}

    ENGINE_COMPONENT_FIELDS(PressRaycast, engine::MonoBehaviour, ray_camera, raycastTags, raycastMask)
};

// Turns a press on the screen into hits on tagged scene objects: the ray from its camera
// through the press point, up to 1000 units, on its layers; every hit whose collider carries
// one of its tags is reported, in the order the physics query gives them. Releasing or starting
// a drag reports the release. The battle HUD forwards its own press and release here.
#pragma once

#include <functional>
#include <optional>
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

    // The screen point the battle's placing and aiming rays go through: the first touch; on a
    // host without touches, the mouse while its primary button is held; else the off-screen
    // point (-10000, -10000) at depth 10000.
    static engine::Vector3 FirstPressPoint();
    // The ray from the camera through the screen point, up to kRayLength, against "BattleGround".
    static std::optional<engine::RaycastHit> CastGround(const engine::Camera* camera,
                                                        engine::Vector3 screenPoint);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    void OnPointerClick(engine::PointerEventData&) override {}

    ENGINE_COMPONENT_FIELDS(PressRaycast, engine::MonoBehaviour, ray_camera, raycastTags, raycastMask)
};

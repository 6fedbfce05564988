// Pans the battle camera when the player drags the battlefield: the camera moves against the
// finger, within the scene's pan bounds, and the glide toward the battle view stops.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

class DragCamera : public engine::MonoBehaviour,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    static constexpr const char* kTypeName = "DragCamera";

    float DragScale = 5;
    float ScreenW_Refrence = 750;  ///< the screen width in pixels DragScale was tuned for

    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData&) override {}

    ENGINE_COMPONENT_FIELDS(DragCamera, engine::MonoBehaviour, DragScale, ScreenW_Refrence)
};

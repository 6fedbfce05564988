// The input relay over the Goblins field: the pointer's press and the drag of its area go to
// callbacks set by code, as 3D screen positions (z 0); each drag movement goes on as the event.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

class Goblins_Drag : public engine::MonoBehaviour,
                     public engine::IPointerDownHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    static constexpr const char* kTypeName = "Goblins_Drag";

    std::function<void(engine::Vector3)> __onPointerDown;
    std::function<void(engine::Vector3)> __onBeginDrag;
    std::function<void(engine::PointerEventData&)> __onDrag;
    std::function<void(engine::Vector3)> __onEndDrag;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    ENGINE_COMPONENT(Goblins_Drag, engine::MonoBehaviour)
};

// The formation screen's drawing strip: while a one-finger drag stays inside it, a line trail
// follows the finger. Leaving the strip, a second touch or switching CanDrawLine off ends it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/LineRenderer.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

class UIDrawLine : public engine::MonoBehaviour,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    static constexpr const char* kTypeName = "UIDrawLine";

    engine::Ref<engine::RectTransform> rect;
    float RectHeight = 0.3f;  ///< share of the canvas height
    engine::Ref<engine::LineRenderer> lineRenderer;
    float lineWidth = 0.1f;
    int cornerVertices = 0;
    float drawStep = 10;  ///< least distance between two points, canvas units
    bool isDrawingLine = false;
    std::function<void()> onBeginDragCB;
    std::function<void()> onEndDragCB;

    bool CanDrawLine() const { return _canDrawLine; }
    void CanDrawLine(bool value);

    void DrawLine(engine::Vector2 position);
    bool PointInArea(engine::Vector2 position) const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void EndDrag();

    void Awake() override;
    void Update() override;

    ENGINE_COMPONENT_FIELDS(UIDrawLine, engine::MonoBehaviour, RectHeight, _canDrawLine, lineWidth,
                            cornerVertices, drawStep)

private:
    bool _canDrawLine = true;
};

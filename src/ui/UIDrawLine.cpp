/*
 * Turns drag events into the points of a LineRenderer on the same object. Awake prepares the
 * renderer and the strip's height, OnBeginDrag starts a stroke, and OnDrag feeds canvas positions
 * to DrawLine. Each way of stopping goes through EndDrag, where isDrawingLine lets onEndDragCB run
 * once per stroke.
 */
#include "ui/UIDrawLine.h"

#include "battle/BattleHelper.h"
#include "core/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/EventData.h"
#include "ui/UIMgr.h"

void UIDrawLine::Awake() {
    lineRenderer.reset(gameObject()->GetComponent<engine::LineRenderer>());
    if (!lineRenderer) lineRenderer.reset(gameObject()->AddComponent<engine::LineRenderer>());
    lineRenderer->useWorldSpace(false);
    lineRenderer->positionCount(0);
    lineRenderer->startWidth(lineWidth);
    lineRenderer->endWidth(lineWidth);
    lineRenderer->numCornerVertices(cornerVertices);

    rect.reset(gameObject()->transformAs<engine::RectTransform>());
    if (rect) {
        // The strip shrinks as the battle camera rises.
        float height = BattleHelper::GetDrawRatio() * RectHeight * UIMgr::Instance()->canvasHeight;
        // Only the height changes: a draw ratio of 1, RectHeight 0.3 and a canvas 1000 high give
        // 300.
        rect->sizeDelta({rect->sizeDelta().x, height});
    }
}

void UIDrawLine::CanDrawLine(bool value) {
    _canDrawLine = value;
    if (!value) EndDrag();
}

void UIDrawLine::Update() {
    if (engine::Input::touchCount() > 1) EndDrag();
}

void UIDrawLine::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    // Runs before the _canDrawLine check, so it hears of drags that draw nothing and can still
    // switch drawing on or off for this one.
    if (onBeginDragCB) onBeginDragCB();
    if (!_canDrawLine) return;
    isDrawingLine = true;
    if (lineRenderer) lineRenderer->positionCount(0);
}

void UIDrawLine::OnDrag(engine::PointerEventData& eventData) {
    if (engine::Input::touchCount() > 1) {
        EndDrag();
        return;
    }
    if (_canDrawLine && isDrawingLine) DrawLine(Utils::Screen2CanvasPosition(eventData.position));
}

void UIDrawLine::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    EndDrag();
}

void UIDrawLine::EndDrag() {
    if (!isDrawingLine) return;
    isDrawingLine = false;
    if (lineRenderer) lineRenderer->positionCount(0);
    if (onEndDragCB) onEndDragCB();
}

bool UIDrawLine::PointInArea(engine::Vector2 p) const {
    if (!rect) return false;
    engine::Rect r = rect->rect();
    return r.x <= p.x && p.x <= r.x + r.width && r.y <= p.y && p.y <= r.y + r.height;
}

void UIDrawLine::DrawLine(engine::Vector2 position) {
    if (!rect || !lineRenderer) return;
    engine::Vector2 local = position - rect->anchoredPosition();
    if (!PointInArea(local)) {
        EndDrag();
        return;
    }
    int n = lineRenderer->positionCount();
    if (n > 0) {
        engine::Vector3 last = lineRenderer->GetPosition(n - 1);
        engine::Vector2 d{local.x - last.x, local.y - last.y};
        // Squared lengths save a square root. With drawStep 10 a move of (6, 7) gives 85 < 100 and
        // is dropped, while (6, 8) gives 100 and becomes a point.
        if (d.x * d.x + d.y * d.y < drawStep * drawStep) return;
    }
    lineRenderer->positionCount(n + 1);
    lineRenderer->SetPosition(n, {local.x, local.y, -20});
}

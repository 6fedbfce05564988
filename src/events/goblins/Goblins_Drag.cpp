/*
 * Passes pointer events on to whichever callbacks are set. An event whose callback is empty is
 * dropped, because calling an empty std::function would throw. OnDrag hands over the event by
 * reference, so its callback gets more than a position.
 */
#include "events/goblins/Goblins_Drag.h"

#include "engine/ui/EventData.h"

namespace {

engine::Vector3 ScreenPoint(const engine::PointerEventData& e) {
    return {e.position.x, e.position.y, 0};
}

}  // namespace

void Goblins_Drag::OnPointerDown(engine::PointerEventData& eventData) {
    if (__onPointerDown) __onPointerDown(ScreenPoint(eventData));
}

void Goblins_Drag::OnBeginDrag(engine::PointerEventData& eventData) {
    if (__onBeginDrag) __onBeginDrag(ScreenPoint(eventData));
}

void Goblins_Drag::OnDrag(engine::PointerEventData& eventData) {
    if (__onDrag) __onDrag(eventData);
}

void Goblins_Drag::OnEndDrag(engine::PointerEventData& eventData) {
    if (__onEndDrag) __onEndDrag(ScreenPoint(eventData));
}

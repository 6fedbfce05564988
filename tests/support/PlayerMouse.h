// The mouse as a player holds it: the point and rectangle where a control is drawn, the control the screen's
// hit test finds first there, and presses that go through Input and the event system, so that a
// control hidden under another (a guide's mask, a pop-up) is not reached. Header-only.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/UIMgr.h"

namespace testsupport {

inline engine::Camera* UiCamera() {
    UIMgr* ui = UIMgr::HeldInstance();
    return ui ? ui->uiCamera.get() : nullptr;
}

// The screen point at the centre of `go`'s rectangle.
inline engine::Vector2 DrawnAt(engine::GameObject* go) {
    engine::Vector2 q[4];
    engine::RectTransformUtility::ScreenCorners(go->transformAs<engine::RectTransform>(), UiCamera(), q);
    return (q[0] + q[2]) * 0.5f;
}

// The screen rectangle where `go` is drawn, in pixels (y up).
inline engine::Rect DrawnRect(engine::GameObject* go) {
    engine::Vector2 q[4];
    engine::RectTransformUtility::ScreenCorners(go->transformAs<engine::RectTransform>(), UiCamera(), q);
    const float x0 = std::min({q[0].x, q[1].x, q[2].x, q[3].x}),
                x1 = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    const float y0 = std::min({q[0].y, q[1].y, q[2].y, q[3].y}),
                y1 = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether two drawn rectangles share more than an edge (half a pixel of slack).
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kSlack = 0.5f;
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
           b.y + kSlack < a.y + a.height;
}

// Whether `inner` lies whole within `outer` (half a pixel of slack).
inline bool Within(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y >= outer.y - kSlack && inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// The object the screen's hit test finds first at a point.
inline engine::GameObject* TopHit(engine::Vector2 at) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return nullptr;
    engine::PointerEventData data(events);
    data.position = at;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

inline bool Under(engine::GameObject* hit, engine::GameObject* go) {
    for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == go) return true;
    return false;
}

// Whether a press at the centre of `go` lands on it (or on something inside it).
inline bool Reachable(engine::GameObject* go) {
    return go && go->activeInHierarchy() && Under(TopHit(DrawnAt(go)), go);
}

// A press and release at `at`, one frame each.
inline void PressAt(engine::Vector2 at) {
    engine::Input::QueueMouseMove(at);
    engine::Input::QueueMouseButton(0, true);
    engine::Runtime::Current().RunFrames(1, 1.0 / 60.0);
    engine::Input::QueueMouseMove(at);
    engine::Input::QueueMouseButton(0, false);
    engine::Runtime::Current().RunFrames(1, 1.0 / 60.0);
}

// A press where `go` is drawn; false (and nothing pressed) when something else lies over it there.
inline bool PressWhereDrawn(engine::GameObject* go) {
    if (!Reachable(go)) return false;
    PressAt(DrawnAt(go));
    return true;
}

}  // namespace testsupport

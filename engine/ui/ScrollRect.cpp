/*
 * Scrolls a content rectangle inside a view by drag, wheel, inertia and elastic return. The input
 * handlers and LateUpdate work out a wanted anchored position, correct it with CalculateOffset as
 * the movement type asks, and pass it to SetContentAnchoredPosition, which holds locked axes
 * still. Offsets rest on viewBounds_ and contentBounds_, both in the view's local space, so
 * UpdateBounds has to run after a move and before an offset is computed. LateUpdate also turns
 * dragging into velocity and reports changes against the values UpdatePrevData saved.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

// How far content shows past its edge for a given overdrag: it grows ever more slowly towards
// viewSize. An overdrag of 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5; the sign
// is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    float s = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * s;
}

}  // namespace

// One step of a damped spring towards target. The caller keeps `velocity` between steps, as it is
// both read and updated.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) for the decay: x = 1 gives 1 / 2.715, about 0.368.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // The step reached or passed the target: stop on it, with velocity 0, rather than swing back.
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : 0;
    }
    return output;
}

RectTransform* ScrollRect::viewRect() const {
    if (viewport_) return viewport_.get();
    return rectTransform();
}

void ScrollRect::EnsureLayoutHasRebuilt() {
    Canvas::ForceUpdateCanvases();
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content_.get();
    RectTransform* view = viewRect();
    if (!c || !view) return {};
    auto corners = c->GetWorldCorners();
    Bounds b;
    bool first = true;
    for (Vector3 w : corners) {
        Vector3 l = view->InverseTransformPoint(w);
        Vector2 p{l.x, l.y};
        // Starts from a real corner; starting from zero would always take the view's origin into
        // the bounds.
        if (first) {
            b.min = b.max = p;
            first = false;
        } else {
            b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
            b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
        }
    }
    return b;
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    if (!view) return;
    Rect vr = view->rect();
    viewBounds_ = {{vr.x, vr.y}, {vr.x + vr.width, vr.y + vr.height}};
    contentBounds_ = ContentBounds();
    if (!content_) return;
    // Content smaller than the view sits where its pivot puts it, as if it filled the view.
    Vector2 size = contentBounds_.size();
    Vector2 center = contentBounds_.center();
    Vector2 pivot = content_->pivot();
    Vector2 excess = viewBounds_.size() - size;
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0) {
            // Grows the bounds about the pivot. Content from -30 to 30 in a view from -50 to 50
            // with pivot 1 becomes -70 to 30: its upper edge stays, and that edge is then aligned
            // with the view's.
            center[a] -= excess[a] * (pivot[a] - 0.5f);
            size[a] = viewBounds_.size()[a];
        }
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// The correction that closes a gap between content and view edges once the content has moved by
// delta; zero when there is none. UpdateBounds makes the content at least as large as the view, so
// only one side of an axis can show a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 mn = contentBounds_.min, mx = contentBounds_.max;
    if (horizontal_) {
        mn.x += delta.x;
        mx.x += delta.x;
        float maxOffset = viewBounds_.max.x - mx.x;
        float minOffset = viewBounds_.min.x - mn.x;
        // View from 0 to 100 and content from 10 to 210 give -10, which pulls the content back.
        // The small tolerance ignores rounding.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        mn.y += delta.y;
        mx.y += delta.y;
        float maxOffset = viewBounds_.max.y - mx.y;
        float minOffset = viewBounds_.min.y - mn.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    if (!horizontal_) position.x = c->anchoredPosition().x;
    if (!vertical_) position.y = c->anchoredPosition().y;
    if (position != c->anchoredPosition()) {
        c->anchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    // Pressing stops a glide even if no drag follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
    UpdateBounds();
    pointerStartLocalCursor_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(),
                                                             pointerStartLocalCursor_);
    // OnDrag measures from these two starting points, not from the last event, so the overdrag
    // resistance doesn't build up from event to event.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position,
                                                                  e.pressEventCamera(), local))
        return;
    UpdateBounds();
    Vector2 pointerDelta = local - pointerStartLocalCursor_;
    Vector2 position = contentStartPosition_ + pointerDelta;
    // The bounds belong to the current position, so the offset is asked for the distance from
    // there.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        // The offset has put the content on its edge; this lets it out again by the damped amount.
        if (offset.x != 0) position.x = position.x - RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y = position.y - RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!IsActive() || !content_) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    // Wheel up is positive; content moves down for it.
    delta.y *= -1;
    if (vertical_ && !horizontal_) {
        // With one scroll direction, the stronger wheel axis drives it, so a sideways wheel
        // scrolls a vertical list too.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (e.IsScrolling()) scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Other movement types may pass the edge here; for Elastic, LateUpdate springs the content
    // back.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnEnable() {
    // Makes LateUpdate take fresh values first, so changes made while disabled aren't reported as
    // scrolling.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!hasPrev_) UpdatePrevData();
    if (dt > 0 && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType_ == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                float smooth = elasticity_;
                // A longer spring time in a frame with wheel input, so the return fights the wheel
                // less.
                if (scrolling_) smooth *= 3.0f;
                position[a] = SmoothDamp(c->anchoredPosition()[a], c->anchoredPosition()[a] + offset[a],
                                         speed, smooth, dt);
                // Cuts off the slow tail, so the movement comes to rest.
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else if (inertia_) {
                // The rate is the share of speed left after one second; as a power of dt, two
                // steps of 0.5 s slow as much as one of 1 s.
                velocity_[a] *= std::pow(decelerationRate_, dt);
                if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            // Inertia may have carried the content past its edge in this step.
            offset = CalculateOffset(position - c->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends over several frames, so one jerky frame doesn't decide the release speed: at dt
        // 0.02 the new value weighs 20%, from 0.1 on it replaces the old.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
    }
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        c->anchoredPosition() != prevPosition_) {
        onValueChanged_.Invoke(normalizedPosition());
        // Saved after the listeners ran, so a position they set is not reported again next frame.
        UpdatePrevData();
    }
    scrolling_ = false;
}

float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    float cs = contentBounds_.size().x, vs = viewBounds_.size().x;
    // Nothing to scroll: answer 0 or 1 instead of dividing by zero or almost zero.
    if (cs <= vs || std::fabs(cs - vs) < 1e-4f) return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    // Content 300 wide starting at -50 in a view of 100 starting at 0 gives 50 / 200 = 0.25.
    return (viewBounds_.min.x - contentBounds_.min.x) / (cs - vs);
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    float cs = contentBounds_.size().y, vs = viewBounds_.size().y;
    if (cs <= vs || std::fabs(cs - vs) < 1e-4f) return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / (cs - vs);
}

Vector2 ScrollRect::normalizedPosition() {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::normalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The inverse of the getters: 0 aligns the lower edges, 1 the upper ones; 0.25 with 200 hidden
    // puts the content's edge 50 below the view's.
    float contentMin = viewBounds_.min[axis] - value * hidden;
    Vector3 local = c->localPosition();
    float current = axis == 0 ? local.x : local.y;
    float target = current + contentMin - contentBounds_.min[axis];
    if (std::fabs(current - target) > 0.01f) {
        (axis == 0 ? local.x : local.y) = target;
        c->localPosition(local);
        // Leftover inertia would carry the content away from the position just set.
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

}  // namespace engine

/*
 * Maps a pointer position along the track to a value and the value back to the anchors of the fill
 * and the handle. A press or drag goes through UpdateDrag to normalizedValue and on to Set, which
 * clamps, stores, redraws and notifies. The anchors are always derived from the stored value, so
 * input and code that sets the value share one path.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::ClampValue(float v) const {
    // The bounds are sorted first because std::clamp needs low <= high, while minValue may be
    // above maxValue. Such a range runs backwards: from 10 to 0, the value 2.5 is at 0.75.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::value() const {
    return wholeNumbers_ ? std::round(value_) : value_;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as the start.
    if (std::fabs(maxValue_ - minValue_) < 1e-6f) return 0;
    return std::clamp((value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::normalizedValue(float v) {
    value(minValue_ + (maxValue_ - minValue_) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::Set(float input, bool send) {
    float v = ClampValue(input);
    if (value_ == v) return;
    // Stored before listeners run, so they read the new value, and setting the same value again
    // from a listener ends at the test above.
    value_ = v;
    UpdateVisuals();
    if (send) onValueChanged_.Invoke(v);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly instead of through Set, so bringing the value into range here does not
    // notify listeners.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::OnValidate() {
    Selectable::OnValidate();
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    int a = axis();
    float nv = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        auto* image = fill->gameObject()->GetComponent<Image>();
        Vector2 mn{0, 0}, mx{1, 1};
        if (image && image->type() == Image::Type::Filled) {
            // A filled image keeps the full anchors and shows the value by its fill amount; the
            // reversed directions are not applied to it.
            image->fillAmount(nv);
        } else if (reverseValue()) {
            mn[a] = 1 - nv;
        } else {
            mx[a] = nv;
        }
        fill->anchorMin(mn);
        fill->anchorMax(mx);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        // Both anchors meet in one point along the axis and span the full track across it. At 0.25
        // the handle is at 0.25, or at 0.75 when reversed.
        mn[a] = mx[a] = reverseValue() ? 1 - nv : nv;
        handle->anchorMin(mn);
        handle->anchorMax(mx);
    }
}

bool Slider::MayDrag(const PointerEventData& e) const {
    return IsActive() && IsInteractable() && e.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e, const Camera* cam) {
    RectTransform* handle = handleRect_.get();
    RectTransform* fill = fillRect_.get();
    auto* clickRect = handle && handle->parent()
                          ? dynamic_cast<RectTransform*>(handle->parent())
                          : (fill && fill->parent() ? dynamic_cast<RectTransform*>(fill->parent()) : nullptr);
    if (!clickRect) return;
    Rect r = clickRect->rect();
    int a = axis();
    float size = a == 0 ? r.width : r.height;
    if (size <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, e.position, cam, local)) return;
    // Moves the origin from the pivot to the lower left corner. On a track 200 wide with r.x =
    // -100, a local x of 50 becomes 150, which gives 0.75, or 0.25 when reversed.
    local -= Vector2{r.x, r.y};
    float v = std::clamp((local - offset_)[a] / size, 0.0f, 1.0f);
    normalizedValue(reverseValue() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    offset_ = {};
    RectTransform* handle = handleRect_.get();
    Vector2 pressAt = e.pointerPressRaycast.screenPosition;
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, pressAt, e.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, pressAt, e.pressEventCamera(),
                                                                     local))
            offset_ = local;
    } else {
        UpdateDrag(e, e.pressEventCamera());
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (!MayDrag(e)) return;
    UpdateDrag(e, e.pressEventCamera());
}

}  // namespace engine

// A value between a minimum and a maximum, set by pressing or dragging along its track; its
// fill rectangle (or filled image) and handle follow the value.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Releasing, hovering and selection are left to Selectable; pressing is extended to move the
// value, and dragging is added.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    static constexpr const char* kTypeName = "engine.UI.Slider";
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    RectTransform* fillRect() const { return fillRect_.get(); }
    void fillRect(RectTransform* r) {
        fillRect_ = r;
        UpdateVisuals();
    }
    RectTransform* handleRect() const { return handleRect_.get(); }
    void handleRect(RectTransform* r) {
        handleRect_ = r;
        UpdateVisuals();
    }
    Direction direction() const { return direction_; }
    // Moves only the visuals; the value stays the same and listeners are not called.
    void direction(Direction d) {
        direction_ = d;
        UpdateVisuals();
    }
    float minValue() const { return minValue_; }
    // Set pulls the value into the new range and notifies if it changed: raising the minimum from
    // 0 to 3 turns a value of 1 into 3. UpdateVisuals is still needed because Set returns early on
    // an unchanged value, whose place on the track has moved: with a maximum raised from 1 to 2,
    // 0.5 goes from the middle to a quarter.
    void minValue(float v) {
        minValue_ = v;
        Set(value_, true);
        UpdateVisuals();
    }
    float maxValue() const { return maxValue_; }
    void maxValue(float v) {
        maxValue_ = v;
        Set(value_, true);
        UpdateVisuals();
    }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Turning this on rounds the stored value and notifies, so 2.6 becomes 3. Turning it off does
    // not bring the fraction back.
    void wholeNumbers(bool v) {
        wholeNumbers_ = v;
        Set(value_, true);
        UpdateVisuals();
    }
    float value() const;
    void value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void normalizedValue(float v);
    Event<float>& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    // Without the threshold the handle follows the pointer from the first movement, which small
    // adjustments need.
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        eventData.useDragThreshold = false;
    }
    void OnEnable() override;
    void OnValidate() override;

    ENGINE_UI_FIELDS(Slider, Selectable, fillRect, handleRect, direction, minValue, maxValue, wholeNumbers,
                     value)

private:
    void Set(float input, bool send);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e, const Camera* cam);
    // Tested on each drag event too, so a slider made non-interactable during a drag stops
    // following the pointer.
    bool MayDrag(const PointerEventData& e) const;
    // The index into Vector2 for the direction of travel: 0 for x, 1 for y.
    int axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    // Positions are measured from the left or lower edge, so the directions that start at the
    // right or the top are the reversed ones.
    bool reverseValue() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0, maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    // Where the handle was grabbed, relative to its pivot; zero after a press elsewhere on the
    // track. UpdateDrag subtracts it.
    Vector2 offset_;
    Event<float> onValueChanged_;
};

}  // namespace engine

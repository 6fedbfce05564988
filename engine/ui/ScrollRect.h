// A scroll view: dragging or the wheel moves its content inside the viewport; released, the
// content keeps its velocity (decelerating) and springs back inside the bounds (elastic) or
// stops at them (clamped). Motion runs on unscaled time, so it scrolls while the game is paused.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// A critically damped step from current towards target over dt, with no speed limit; velocity is
// kept by the caller between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static constexpr const char* kTypeName = "engine.UI.ScrollRect";
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    RectTransform* content() const { return content_.get(); }
    void content(RectTransform* c) { content_ = c; }
    RectTransform* viewport() const { return viewport_.get(); }
    void viewport(RectTransform* v) { viewport_ = v; }
    bool horizontal() const { return horizontal_; }
    void horizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void vertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void movementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void elasticity(float v) { elasticity_ = v; }
    bool inertia() const { return inertia_; }
    void inertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }  ///< velocity kept after one second
    void decelerationRate(float v) { decelerationRate_ = v; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void scrollSensitivity(float v) { scrollSensitivity_ = v; }
    Vector2 velocity() const { return velocity_; }
    void velocity(Vector2 v) { velocity_ = v; }
    Event<Vector2>& onValueChanged() { return onValueChanged_; }

    // 0 shows the start (left, bottom), 1 the end (right, top).
    Vector2 normalizedPosition();
    void normalizedPosition(Vector2 v);
    float horizontalNormalizedPosition();
    void horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition();
    void verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void StopMovement() { velocity_ = {}; }
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    ENGINE_UI_FIELDS(ScrollRect, UIBehaviour, content, horizontal, vertical, movementType, elasticity,
                     inertia, decelerationRate, scrollSensitivity, viewport)

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
        bool operator==(const Bounds&) const = default;
    };
    void UpdateBounds();
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void EnsureLayoutHasRebuilt();
    void UpdatePrevData();

    Ref<RectTransform> content_;
    bool horizontal_ = true, vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1;
    Ref<RectTransform> viewport_;

    Vector2 velocity_;
    bool dragging_ = false, scrolling_ = false;
    Vector2 pointerStartLocalCursor_, contentStartPosition_;
    Bounds viewBounds_, contentBounds_, prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_;
    bool hasPrev_ = false;
    Event<Vector2> onValueChanged_;
};

}  // namespace engine

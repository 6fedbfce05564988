// The placement of a UI object: a rectangle anchored to its parent's rectangle. The local
// position follows from the anchors, the pivot and the anchored position, and is kept up to date
// when the parent's rectangle changes size.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiFields.h"

namespace engine {

class RectTransform : public Transform {
public:
    static constexpr const char* kTypeName = "engine.RectTransform";
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 anchorMin() const { return anchorMin_; }
    void anchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void anchorMax(Vector2 v);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void anchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const {
        return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z};
    }
    void anchoredPosition3D(Vector3 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void sizeDelta(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void pivot(Vector2 v);
    // The lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    void offsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void offsetMax(Vector2 v);

    // The rectangle in local space: x, y the lower-left corner relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return size_; }
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Recomputes the placement from the parent's rectangle (normally automatic).
    void ForceUpdateRectTransforms();

    // Bumped whenever the rectangle's size or pivot changes; graphics and layouts compare it.
    unsigned dimensionsVersion() const { return dimensionsVersion_; }

    ENGINE_UI_ABSTRACT_FIELDS(RectTransform, Transform, anchorMin, anchorMax, anchoredPosition, sizeDelta,
                              pivot)
    std::unique_ptr<Component> NewSameType() const override { return std::make_unique<RectTransform>(); }
    void CopyFieldsFrom(const Component& src, CloneMap& map) override;

protected:
    void OnTransformChanged() override;
    void OnParentChanged() override;

private:
    Rect ParentRect() const;
    // Recomputes size and local position from the parent; children follow when the size changed.
    void Resolve(bool propagate = true);
    void ResolveChildren();
    void SetLocalXY(Vector2 p);
    // The rectangle's size or pivot changed: what is drawn of it too.
    void Resized() {
        ++dimensionsVersion_;
        NoteDrawChange();
    }

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 size_{100, 100};
    Vector3 syncedLocal_;  ///< the local position last derived here; a different one came from outside
    unsigned dimensionsVersion_ = 0;
};

}  // namespace engine

// Places children in a row or a column: each gets its min, preferred or flexible share of the
// space along the axis, and the cross axis is filled or aligned.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Shared state and algorithm for the two concrete groups below, which add only their orientation
// and the order of the passes. The setters mark the layout dirty even when the value does not
// change.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    // Not range-checked; a negative value makes neighbours overlap.
    void spacing(float s) {
        spacing_ = s;
        SetDirty();
    }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void childForceExpandWidth(bool v) {
        childForceExpandWidth_ = v;
        SetDirty();
    }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void childForceExpandHeight(bool v) {
        childForceExpandHeight_ = v;
        SetDirty();
    }
    bool childControlWidth() const { return childControlWidth_; }
    void childControlWidth(bool v) {
        childControlWidth_ = v;
        SetDirty();
    }
    bool childControlHeight() const { return childControlHeight_; }
    void childControlHeight(bool v) {
        childControlHeight_ = v;
        SetDirty();
    }
    bool childScaleWidth() const { return childScaleWidth_; }
    void childScaleWidth(bool v) {
        childScaleWidth_ = v;
        SetDirty();
    }
    bool childScaleHeight() const { return childScaleHeight_; }
    void childScaleHeight(bool v) {
        childScaleHeight_ = v;
        SetDirty();
    }
    bool reverseArrangement() const { return reverseArrangement_; }
    void reverseArrangement(bool v) {
        reverseArrangement_ = v;
        SetDirty();
    }

    ENGINE_UI_ABSTRACT_FIELDS(HorizontalOrVerticalLayoutGroup, LayoutGroup, spacing, childForceExpandWidth,
                              childForceExpandHeight, childControlWidth, childControlHeight, childScaleWidth,
                              childScaleHeight, reverseArrangement)

protected:
    // The flag isVertical describes the group, not the axis, so a column passes true for both
    // axes. The result is stored as the layout input of that axis.
    void CalcAlongAxis(int axis, bool isVertical);
    // Relies on the totals CalcAlongAxis stored for the same axis, so stale totals give wrong
    // shares.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    // Returns sizes before any scale is applied; callers multiply by the child's scale themselves.
    void GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float spacing_ = 0;
    // Force expand gives each child a flexible weight of at least 1, so surplus space is spread
    // over the children instead of being left to alignment.
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    // When off, children on that axis are only positioned and keep the size they have.
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    // When on, a child's local scale counts towards the room it takes; when off, a child scaled to
    // 2 still occupies its unscaled size.
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    // Changes the order of placement only; the measured totals do not depend on it.
    bool reverseArrangement_ = false;
};

// A row: widths add up on axis 0, and on axis 1 the tallest child sets the height.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static constexpr const char* kTypeName = "engine.UI.HorizontalLayoutGroup";
    void CalculateLayoutInputHorizontal() override {
        // The base pass runs before the children are read for measuring. The vertical pass does
        // not repeat it, so the horizontal one has to come first.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
    ENGINE_UI_FIELDS(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
};

// A column: heights add up on axis 1, and on axis 0 the widest child sets the width.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    static constexpr const char* kTypeName = "engine.UI.VerticalLayoutGroup";
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
    ENGINE_UI_FIELDS(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
};

}  // namespace engine

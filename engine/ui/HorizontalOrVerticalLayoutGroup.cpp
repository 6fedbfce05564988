/*
 * Measures and places the children of rows and columns with one pair of routines, steered by the
 * axis and the group's orientation. Measuring stores totals for an axis and placing reads them
 * back, so each axis must be measured before it is placed. Both take child sizes from
 * GetChildSizes, which keeps the two passes in agreement. Along the stacking axis sizes add up;
 * across it the largest child counts.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace engine {
namespace {

float At(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(Vector3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // An uncontrolled child keeps its own size, so minimum and preferred are the same and it
    // offers nothing to shrink.
    if (!controlSize) {
        min = At(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises the weight to at least 1 but keeps a larger one, so a child with 3 still gets three
    // times the share of a child with 1. For an uncontrolled child only its slot grows, not the
    // child.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True on the cross axis: the width of a column or the height of a row.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = rectChildren();
    for (const RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Scaled here so that the totals are in the group's own units.
        if (useScale) {
            float s = At(child->localScale(), axis);
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            // Padding is added to each child before taking the maximum, because children lie side
            // by side on this axis and do not add up.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap per child, one too many: two children of 50 with spacing 10 and padding
    // 20 give 20 + 60 + 60 - 10 = 130. An empty group has no gap to remove.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = At(rectTransform()->size(), axis);
    bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    float innerSize = size - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    // A copy, so that reversing does not reorder the group's own list.
    std::vector<RectTransform*> children = rectChildren();
    if (reverseArrangement_) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scale = useScale ? At(child->localScale(), axis) : 1.0f;
            // The child fills the inner size but never goes below its minimum, nor past its
            // preferred size unless it is flexible. With size 200, inner size 180, minimum 20 and
            // preferred 100, it gets 100, or 180 if flexible.
            float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                // Aligns the child within its slot: a slot of 180, a child of 100 and alignment
                // 0.5 give an offset of 40.
                float offsetInCell = (required - At(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexibleMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nothing flexible to absorb the surplus, the whole block is shifted by the
        // alignment. The size is passed without padding, as on the cross axis.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(
                axis, GetTotalPreferredSize(axis) -
                          static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Blends from minimum (0) to preferred (1): totals of 100 and 300 in a size of 200 give 0.5.
    // Equal totals skip the division and leave 0.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scale = useScale ? At(child->localScale(), axis) : 1.0f;
        // At most one of the last two terms is partial: flexible space is handed out only once the
        // size exceeds the preferred total, when the blend has reached preferred.
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            float offsetInCell = (childSize - At(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // The sizes in this loop are unscaled, so the scale is applied here to make the advance
        // match the scaled totals.
        pos += childSize * scale + spacing_;
    }
}

}  // namespace engine

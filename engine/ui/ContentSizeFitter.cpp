/*
 * Sets the rectangle's size on each constrained axis from the layout sizes reported for it, and
 * requests a rebuild when its settings or enabled state change.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = rectTransform();
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

void ContentSizeFitter::SetDirty() {
    if (auto* rt = rectTransform(); rt && isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::OnEnable() {
    // Watches the rectangle's dimensions version. The callback captures this, so OnDisable has to
    // unwatch it.
    LayoutRebuilder::Watch(this, rectTransform(),
                           [this] { return static_cast<size_t>(rectTransform()->dimensionsVersion()); });
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unwatch(this);
    // Marks directly, because SetDirty skips a component that is no longer enabled.
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace engine

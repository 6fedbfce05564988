// Base of the layout groups: the children it places (active, not ignoring layout), its padding
// and alignment, and the sizes it reports to its own parent.
#pragma once

#include <vector>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const { return padding_; }
    void padding(RectOffset p) {
        padding_ = p;
        SetDirty();
    }
    TextAnchor childAlignment() const { return childAlignment_; }
    void childAlignment(TextAnchor a) {
        childAlignment_ = a;
        SetDirty();
    }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    void OnEnable() override;
    void OnDisable() override;
    void OnValidate() override { SetDirty(); }

    ENGINE_UI_ABSTRACT_FIELDS(LayoutGroup, UIBehaviour, padding, childAlignment)

protected:
    void SetDirty();
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the upper-left corner and places it `pos` in from it along `axis`.
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scale = 1);
    static void SetChildAlongAxis(RectTransform* rect, int axis, float pos);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

}  // namespace engine

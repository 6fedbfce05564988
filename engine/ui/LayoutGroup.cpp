/*
 * Gives layout groups their shared steps: collecting the children to place, storing the totals per
 * axis (0 horizontal, 1 vertical), and turning alignment and padding into positions. The child
 * list is refilled in the horizontal calculation, so that must run before anything that uses
 * rectChildren, the vertical pass included.
 */
#include "engine/ui/LayoutGroup.h"

#include <functional>

#include "engine/core/CachedCast.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {

bool IgnoresLayout(const GameObject* go) {
    for (auto& c : go->components()) {
        auto* i = CachedCast<const ILayoutIgnorer>(c.get());
        if (!i || c->IsDestroyed()) continue;
        // A disabled behaviour has no say; one enabled ignorer that returns true is enough.
        if (auto* b = CachedCast<const Behaviour>(c.get()); b && !b->enabled()) continue;
        if (i->ignoreLayout()) return true;
    }
    return false;
}

}  // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* t : transform()->children()) {
        auto* rt = CachedCast<RectTransform>(t);
        if (!rt || rt->IsDestroyed() || !rt->gameObject()->activeInHierarchy()) continue;
        if (IgnoresLayout(rt->gameObject())) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Reads the anchor as a cell in rows of three: value 5 is column 2, row 1, giving 1
    // horizontally and 0.5 vertically.
    int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    Vector2 size = rectTransform()->size();
    float available = axis == 0 ? size.x : size.y;
    // With 200 available, 100 of content and 10 of padding on each side, the surplus is 80, so
    // centring starts at 10 + 40 = 50. A negative surplus moves centred content out over both
    // edges.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scale) {
    if (!rect) return;
    rect->anchorMin({0, 1});
    rect->anchorMax({0, 1});
    Vector2 sd = rect->sizeDelta();
    (axis == 0 ? sd.x : sd.y) = size;
    rect->sizeDelta(sd);
    Vector2 p = rect->anchoredPosition();
    Vector2 pivot = rect->pivot();
    // Positions run down from the top while y points up, hence the signs: pos 10, size 40 and a
    // pivot of 0.5 give x = 30 or y = -30. The other axis keeps its value for its own pass.
    if (axis == 0)
        p.x = pos + size * pivot.x * scale;
    else
        p.y = -pos - size * (1 - pivot.y) * scale;
    rect->anchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    if (!rect) return;
    rect->anchorMin({0, 1});
    rect->anchorMax({0, 1});
    Vector2 p = rect->anchoredPosition();
    Vector2 sd = rect->sizeDelta();
    Vector2 pivot = rect->pivot();
    if (axis == 0)
        p.x = pos + sd.x * pivot.x;
    else
        p.y = -pos - sd.y * (1 - pivot.y);
    rect->anchoredPosition(p);
}

void LayoutGroup::SetDirty() {
    if (auto* rt = rectTransform(); rt && isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnEnable() {
    RectTransform* rt = rectTransform();
    LayoutRebuilder::Watch(this, rt, [this] {
        const RectTransform* r = rectTransform();
        size_t h = r->dimensionsVersion();
        for (const Transform* t : r->children()) {
            // Chaining the hash makes the order of the children count, not just which ones there
            // are.
            h = h * 1000003u ^ std::hash<const void*>()(t);
            h = h * 31u + (t->gameObject()->activeSelf() ? 1u : 0u);
        }
        return h;
    });
    SetDirty();
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unwatch(this);
    // Marks directly because SetDirty does nothing once the group no longer counts as enabled.
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace engine

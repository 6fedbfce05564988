/*
 * Answers size queries by scanning the components of the rectangle's object and merging what its
 * active layout elements report. The public functions choose a getter by axis, 0 for width and
 * otherwise height, and Property does the merging.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {
namespace {

// The value of the highest-priority elements (the largest among them); `fallback` when none.
float Property(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& get,
               float fallback) {
    // A null rectangle gives 0, whatever the fallback.
    if (!rect) return 0;
    float best = fallback;
    int bestPriority = -2147483647;
    for (auto& c : rect->gameObject()->components()) {
        auto* e = CachedCast<const ILayoutElement>(c.get());
        if (!e || c->IsDestroyed()) continue;
        // Only a Behaviour can be switched off; a layout element that isn't one always counts.
        if (auto* b = CachedCast<const Behaviour>(c.get()); b && !b->isActiveAndEnabled()) continue;
        float v = get(*e);
        int p = e->layoutPriority();
        // Skipped before priorities are compared, so an unset value can't hide a lower priority:
        // -1 at priority 5, 40 and 60 at priority 1 give 60.
        if (v < 0) continue;  // this element doesn't set the property
        if (p > bestPriority) {
            best = v;
            bestPriority = p;
        } else if (p == bestPriority && v > best) {
            best = v;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* r, int axis) {
    return axis == 0 ? Property(
                           r, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : Property(
                           r, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* r, int axis) {
    float min = GetMinSize(r, axis);
    float pref = axis == 0 ? Property(
                                 r, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                           : Property(
                                 r, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    // Minimum and preferred may come from different elements, so the larger wins: minimum 50 and
    // preferred 30 give 50.
    return std::max(min, pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* r, int axis) {
    return axis == 0 ? Property(
                           r, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : Property(
                           r, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

}  // namespace engine

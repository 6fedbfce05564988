/*
 * Queues a layout rebuild for the element's rectangle while its object is active.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutElement::SetDirty() {
    if (auto* rt = rectTransform(); rt && gameObject()->activeInHierarchy())
        LayoutRebuilder::MarkLayoutForRebuild(rt);
}

}  // namespace engine

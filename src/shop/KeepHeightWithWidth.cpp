/*
 * Starts a coroutine that forces a layout pass, waits while the width is still zero, then writes
 * the width to both axes. An object without a RectTransform is left as it is.
 */
#include "shop/KeepHeightWithWidth.h"

#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

void KeepHeightWithWidth::ReBuild() {
    StartCoroutine(Square());
}

engine::Routine KeepHeightWithWidth::Square() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) co_return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    while (rect->rect().width == 0) co_yield nullptr;
    const float width = rect->rect().width;
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, width);
}

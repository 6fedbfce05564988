/*
 * Walks the batches from last to first, and the items of each likewise, so that hits are found
 * front to back. The cheaper rejections run before the graphic's own Raycast, and each survivor is
 * appended to the caller's vector, which is not cleared first.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = GetComponent<Canvas>();
    return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::RaycastAll(const std::vector<UiCanvasBatch>& batches, Vector2 sp,
                                  std::vector<RaycastResult>& results) {
    // Each canvas's raycaster, looked up once.
    std::vector<std::pair<const Canvas*, GraphicRaycaster*>> raycasters;
    auto raycasterOf = [&](const Canvas* c) -> GraphicRaycaster* {
        for (auto& [canvas, r] : raycasters)
            if (canvas == c) return r;
        auto* r = c->GetComponent<GraphicRaycaster>();
        if (r && !r->isActiveAndEnabled()) r = nullptr;
        // Null is stored too, so a canvas whose raycaster is absent or disabled is not looked up
        // again for its next item.
        raycasters.emplace_back(c, r);
        return r;
    };
    // The test compares before it decrements, so the body sees size - 1 down to 0 and an empty
    // list is skipped despite the unsigned index.
    for (size_t b = batches.size(); b-- > 0;) {
        const UiCanvasBatch& batch = batches[b];
        for (size_t i = batch.items.size(); i-- > 0;) {
            const UiDrawItem& item = batch.items[i];
            Graphic* g = item.graphic;
            if (!g->raycastTarget() || !item.canvas) continue;
            if (item.clipped && !item.clip.Contains(sp)) continue;
            GraphicRaycaster* raycaster = raycasterOf(item.canvas);
            if (!raycaster) continue;
            if (raycaster->ignoreReversedGraphics_ && item.facesAway) continue;
            if (!item.Contains(sp)) continue;
            if (!g->Raycast(sp, item.canvas)) continue;
            const Camera* cam = batch.camera;
            RaycastResult r;
            r.gameObject = g->gameObject();
            r.module = raycaster;
            // Position within this batch only; values from different batches are not comparable.
            r.depth = static_cast<int>(i);
            r.sortingOrder = batch.canvas->sortingOrder();
            r.screenPosition = sp;
            Vector3 world;
            if (RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), sp, cam, world))
                r.worldPosition = world;
            // Distance runs along the camera's forward axis, not straight to the point.
            if (cam)
                r.distance = Vector3::Dot(world - cam->transform()->position(), cam->transform()->forward());
            // Counts whatever the vector held before the call.
            r.index = static_cast<int>(results.size());
            results.push_back(r);
        }
    }
}

}  // namespace engine

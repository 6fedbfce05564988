/*
 * Draws a rectangle with an opening over the target and refuses hits that fall on the target. The
 * mesh build records the opening it used, and LateUpdate compares that with the current one to
 * decide whether the mesh must be rebuilt.
 */
#include "engine/ui/HollowOutMask.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Rect HollowOutMask::Hole() const {
    RectTransform* self = rectTransform();
    if (!target_ || !self) return {};
    const Rect bounds = self->rect();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    for (const Vector3& corner : target_->GetWorldCorners()) {
        Vector3 p = self->InverseTransformPoint(corner);
        // The box is seeded from the first corner, since starting from zeros would always pull the
        // origin into it.
        if (first) {
            x0 = x1 = p.x;
            y0 = y1 = p.y;
            first = false;
            continue;
        }
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Clamping both edges collapses a target that lies wholly outside: with bounds from 0 to 100,
    // edges at 120 and 150 both become 100 and the width is 0.
    x0 = std::clamp(x0, bounds.x, bounds.x + bounds.width);
    x1 = std::clamp(x1, bounds.x, bounds.x + bounds.width);
    y0 = std::clamp(y0, bounds.y, bounds.y + bounds.height);
    y1 = std::clamp(y1, bounds.y, bounds.y + bounds.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool HollowOutMask::Raycast(Vector2 screenPoint, const Canvas* canvas) const {
    if (!Graphic::Raycast(screenPoint, canvas)) return false;
    // Without an active target the whole mask takes the hit.
    if (!target_ || !target_->gameObject()->activeInHierarchy()) return true;
    return !RectTransformUtility::RectangleContainsScreenPoint(target_.get(), screenPoint,
                                                               canvas ? canvas->eventCamera() : nullptr);
}

void HollowOutMask::LateUpdate() {
    // Comparing the resulting geometry also catches changes made through a parent of the target or
    // to the mask itself.
    if (Hole() != builtHole_) SetVerticesDirty();
}

void HollowOutMask::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Rect h = Hole();
    // Recorded before the early return, so an empty hole counts as built too; otherwise LateUpdate
    // would dirty the mesh again and again.
    builtHole_ = h;
    const Vector2 uv0{0, 0}, uv1{1, 1};
    if (h.width <= 0 || h.height <= 0) {
        AddQuad(vh, {r.x, r.y}, {r.x + r.width, r.y + r.height}, color_, uv0, uv1);
        return;
    }
    // A ring of eight corners, outer then inner (lower-left, upper-left, upper-right,
    // lower-right), whose bands share their edges so that no seam shows between them.
    const Vector2 corners[8] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y},
        {h.x, h.y}, {h.x, h.y + h.height}, {h.x + h.width, h.y + h.height}, {h.x + h.width, h.y}};
    const int start = vh.currentVertCount();
    for (const Vector2& c : corners) {
        // Coordinates follow the position in the full rectangle, so a texture runs across the ring
        // as it would across the undivided quad. An axis of zero size gets 0 instead of a
        // division.
        const Vector2 uv{r.width > 0 ? (c.x - r.x) / r.width : 0, r.height > 0 ? (c.y - r.y) / r.height : 0};
        vh.AddVert({c.x, c.y, 0}, color_, uv);
    }
    // Two triangles per side, in the order bottom, left, top, right, all wound clockwise with y
    // pointing up.
    const int bands[8][3] = {{0, 4, 7}, {7, 3, 0}, {0, 1, 5}, {5, 4, 0},
                             {1, 2, 6}, {6, 5, 1}, {2, 3, 7}, {7, 6, 2}};
    for (const auto& t : bands) vh.AddTriangle(start + t[0], start + t[1], start + t[2]);
}

}  // namespace engine

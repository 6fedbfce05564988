/*
 * Draws the uvRect_ part of a texture as one quad.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::SetNativeSize() {
    if (!texture_) return;
    if (auto* rt = rectTransform()) {
        // With the anchors together, sizeDelta is the whole size: 256 pixels at uv width 0.5 give
        // 128.
        rt->anchorMax(rt->anchorMin());
        rt->sizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
    }
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    Rect r = GetPixelAdjustedRect();
    AddQuad(vh, {r.x, r.y}, {r.x + r.width, r.y + r.height}, color_, {uvRect_.x, uvRect_.y},
            {uvRect_.x + uvRect_.width, uvRect_.y + uvRect_.height});
}

}  // namespace engine

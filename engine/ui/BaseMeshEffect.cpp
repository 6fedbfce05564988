/*
 * Puts tinted, shifted copies of a graphic's triangles ahead of the originals in the vertex
 * stream, so they are drawn underneath. Each ApplyShadow pass leaves the originals as the last
 * block, which Outline relies on to chain its four passes.
 */
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

void Shadow::ApplyShadow(std::vector<UIVertex>& stream, size_t start, size_t end, float x, float y) const {
    for (size_t i = start; i < end; ++i) {
        UIVertex v = stream[i];
        stream.push_back(v);
        v.position.x += x;
        v.position.y += y;
        Color c = effectColor_;
        // stream[i] still holds the original colour here; it is overwritten last.
        if (useGraphicAlpha_) c.a *= stream[i].color.a;
        v.color = c;
        stream[i] = v;
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ApplyShadow(stream, 0, stream.size(), effectDistance_.x, effectDistance_.y);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    float x = effectDistance_.x, y = effectDistance_.y;
    size_t start = 0, end = stream.size();
    ApplyShadow(stream, start, end, x, y);
    // The next pass works on the originals just appended: 6 vertices give ranges 0-6, 6-12, 12-18
    // and 18-24, and 30 vertices in the end.
    start = end;
    end = stream.size();
    ApplyShadow(stream, start, end, x, -y);
    start = end;
    end = stream.size();
    ApplyShadow(stream, start, end, -x, y);
    start = end;
    end = stream.size();
    ApplyShadow(stream, start, end, -x, -y);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace engine

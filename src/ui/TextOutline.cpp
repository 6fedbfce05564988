/*
 * Enlarges glyph triangles in the mesh pass and packs the outline data into their spare vertex
 * channels. Disabling moves the graphic's material into mCachedMat and clears it from the graphic;
 * enabling puts it back.
 */
#include "ui/TextOutline.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/VertexHelper.h"

namespace Game {

void TextOutline::OnEnable() {
    if (engine::Graphic* g = graphic(); g && mCachedMat) {
        g->material(mCachedMat);
        mCachedMat = nullptr;
    }
    BaseMeshEffect::OnEnable();
}

void TextOutline::OnDisable() {
    if (engine::Graphic* g = graphic(); g && g->material()) {
        mCachedMat = g->material();
        g->material(nullptr);
    }
    BaseMeshEffect::OnDisable();
}

void TextOutline::OnDestroy() {
    if (engine::Graphic* g = graphic()) g->material(nullptr);
    mCachedMat = nullptr;
}

void TextOutline::ModifyMesh(engine::VertexHelper& vh) {
    if (!enabled()) return;
    std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const float dx = OutlineDistance.x, dy = OutlineDistance.y;
    // Three corners of a rectangle already span its whole box, so both triangles of a glyph get
    // the same bounds and grow alike. Testing i + 2 instead of size() - 2 keeps an empty stream
    // from wrapping around.
    for (size_t i = 0; i + 2 < stream.size(); i += 3) {
        engine::UIVertex* v = &stream[i];
        engine::Vector2 posMin{std::min({v[0].position.x, v[1].position.x, v[2].position.x}),
                               std::min({v[0].position.y, v[1].position.y, v[2].position.y})};
        engine::Vector2 posMax{std::max({v[0].position.x, v[1].position.x, v[2].position.x}),
                               std::max({v[0].position.y, v[1].position.y, v[2].position.y})};
        engine::Vector2 uvMin{std::min({v[0].uv0.x, v[1].uv0.x, v[2].uv0.x}),
                              std::min({v[0].uv0.y, v[1].uv0.y, v[2].uv0.y})};
        engine::Vector2 uvMax{std::max({v[0].uv0.x, v[1].uv0.x, v[2].uv0.x}),
                              std::max({v[0].uv0.y, v[1].uv0.y, v[2].uv0.y})};
        const engine::Vector2 centerPos = (posMin + posMax) * 0.5f, centerUV = (uvMin + uvMax) * 0.5f;
        const float w = posMax.x - posMin.x, h = posMax.y - posMin.y;
        // Texture units per position unit, so the glyph keeps its scale as the quad grows: a width
        // of 20 over u 0.1 to 0.3 gives 0.01, and dx = 1 widens u to 0.09 to 0.31. A triangle
        // without width gives 0 instead of a division by zero.
        const float perU = w != 0 ? (uvMax.x - uvMin.x) / w : 0;
        const float perV = h != 0 ? (uvMax.y - uvMin.y) / h : 0;
        for (int k = 0; k < 3; ++k) {
            engine::UIVertex& u = v[k];
            u.position.x += u.position.x > centerPos.x ? dx : -dx;
            u.position.y += u.position.y > centerPos.y ? dy : -dy;
            const float su = u.uv0.x > centerUV.x ? 1.0f : -1.0f, sv = u.uv0.y > centerUV.y ? 1.0f : -1.0f;
            u.uv0 = {u.uv0.x + su * dx * perU, u.uv0.y + sv * dy * perV, 0, 0};
            // The bounds were taken before the growth, so they still mark the glyph's own texture
            // area.
            u.uv1 = {uvMin.x, uvMin.y, 0, 0};
            u.uv2 = {uvMax.x, uvMax.y, 0, 0};
            u.uv3 = {dx, dy, 0, 0};
            u.tangent = {OutlineColor.r, OutlineColor.g, OutlineColor.b, OutlineColor.a};
        }
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

}  // namespace Game

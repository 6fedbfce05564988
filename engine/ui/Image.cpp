/*
 * Turns a sprite into a mesh: one quad, a grid of nine, or a part of the rectangle cut by the fill
 * amount. OnPopulateMesh chooses the builder from the image type, and the builders take the sprite
 * from overrideSprite(), falling back to the full texture range where a sprite is optional. Sprite
 * measurements are in pixels and are divided by pixelsPerUnit() to get layout units. Setters dirty
 * the image only when the value really changes.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The vector holds the lower corner in x and y and the upper one in z and w, so t = (0.5, 0.5)
// gives the middle of the region.
Vector2 LerpUV(const Vector4& uv, Vector2 t) {
    return {uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y};
}

}  // namespace

void Image::sprite(std::shared_ptr<Sprite> s) {
    // Compares pointers, so changes made inside the same sprite object are not noticed here.
    if (sprite_ == s) return;
    sprite_ = std::move(s);
    SetAllDirty();
}

void Image::overrideSprite(std::shared_ptr<Sprite> s) {
    if (overrideSprite_ == s) return;
    overrideSprite_ = std::move(s);
    SetAllDirty();
}

void Image::fillAmount(float v) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
    v = std::clamp(v, 0.0f, 1.0f);
    if (fillAmount_ == v) return;
    fillAmount_ = v;
    SetVerticesDirty();
}

// Sprite pixels per layout unit: a sprite at 200 on a canvas with reference 100 gives 2, so 64
// pixels span 32 units. Both values default to 100 when there is no sprite or canvas.
float Image::pixelsPerUnit() const {
    float spritePpu = overrideSprite() ? overrideSprite()->pixelsPerUnit() : 100;
    float reference = 100;
    if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
    return spritePpu / reference;
}

bool Image::hasBorder() const {
    const auto& s = overrideSprite();
    if (!s) return false;
    Vector4 b = s->border();
    return b.x + b.y + b.z + b.w > 0;
}

std::shared_ptr<Texture2D> Image::mainTexture() const {
    const auto& s = overrideSprite();
    return s ? s->texture() : nullptr;
}

void Image::SetNativeSize() {
    const auto& s = overrideSprite();
    if (!s) return;
    float ppu = pixelsPerUnit();
    Rect r = s->rect();
    if (auto* rt = rectTransform()) {
        // Bringing the anchors together makes the size delta the full size, independent of the
        // parent.
        rt->anchorMax(rt->anchorMin());
        rt->sizeDelta({r.width / ppu, r.height / ppu});
    }
    SetAllDirty();
}

float Image::preferredWidth() const {
    const auto& s = overrideSprite();
    if (!s) return 0;
    // These types can stretch their middle, so only the borders ask for room: left and right
    // borders of 10 pixels at a ratio of 1 give 20.
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (s->border().x + s->border().z) / pixelsPerUnit();
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const auto& s = overrideSprite();
    if (!s) return 0;
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (s->border().y + s->border().w) / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

// Shrinks one dimension to keep the sprite's proportions and splits the freed space by the pivot.
// A square sprite in a 200 by 100 rectangle with pivot 0.5 becomes 100 wide and moves right by 50.
Rect Image::DrawingRect() const {
    Rect r = GetPixelAdjustedRect();
    const auto& s = overrideSprite();
    // Zero or negative sizes are returned untouched, as the ratios below would divide by them.
    if (!preserveAspect_ || !s || s->rect().width <= 0 || s->rect().height <= 0 || r.width <= 0 ||
        r.height <= 0)
        return r;
    float spriteRatio = s->rect().width / s->rect().height;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2{0.5f, 0.5f};
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    switch (type_) {
        case Type::Simple:
            SimpleMesh(vh);
            break;
        case Type::Sliced:
        case Type::Tiled:
            if (hasBorder())
                SlicedMesh(vh);
            else
                SimpleMesh(vh);
            break;
        case Type::Filled:
            FilledMesh(vh);
            break;
    }
}

void Image::SimpleMesh(VertexHelper& vh) const {
    Rect r = DrawingRect();
    Vector4 uv = overrideSprite() ? overrideSprite()->outerUV() : Vector4{0, 0, 1, 1};
    AddQuad(vh, {r.x, r.y}, {r.x + r.width, r.y + r.height}, color_, {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::SlicedMesh(VertexHelper& vh) const {
    const auto& s = overrideSprite();
    Rect r = GetPixelAdjustedRect();
    Vector4 outer = s->outerUV();
    Vector4 border = s->border();
    float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
    Vector4 b{border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu};
    // Borders wider than the rectangle shrink together.
    float sx = b.x + b.z, sy = b.y + b.w;
    if (sx > r.width && sx > 0) {
        // Both borders scale by one factor, so they meet instead of crossing: 30 and 10 in a width
        // of 20 become 15 and 5, leaving a middle of zero width.
        float k = r.width / sx;
        b.x *= k;
        b.z *= k;
    }
    if (sy > r.height && sy > 0) {
        float k = r.height / sy;
        b.y *= k;
        b.w *= k;
    }
    Rect sr = s->rect();
    // Uses the sprite's original border in pixels, not the shrunken one, so squeezed corners still
    // show their whole artwork.
    Vector4 inner{outer.x + (outer.z - outer.x) * (sr.width > 0 ? border.x / sr.width : 0),
                  outer.y + (outer.w - outer.y) * (sr.height > 0 ? border.y / sr.height : 0),
                  outer.z - (outer.z - outer.x) * (sr.width > 0 ? border.z / sr.width : 0),
                  outer.w - (outer.w - outer.y) * (sr.height > 0 ? border.w / sr.height : 0)};
    // Four cuts on each axis, paired by index with the texture cuts below, bound the three columns
    // and three rows.
    float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    float us[4] = {outer.x, inner.x, inner.z, outer.z};
    float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, color_, {us[x], vs[y]},
                    {us[x + 1], vs[y + 1]});
        }
}

void Image::FilledMesh(VertexHelper& vh) const {
    if (fillAmount_ < 0.001f) return;
    Rect r = DrawingRect();
    Vector4 uv = overrideSprite() ? overrideSprite()->outerUV() : Vector4{0, 0, 1, 1};
    Vector2 lo{r.x, r.y}, hi{r.x + r.width, r.y + r.height};
    // Positions and texture coordinates are both linear in the rectangle.
    auto vert = [&](Vector2 p) {
        Vector2 t{r.width != 0 ? (p.x - r.x) / r.width : 0, r.height != 0 ? (p.y - r.y) / r.height : 0};
        UIVertex v;
        v.position = {p.x, p.y, 0};
        v.color = color_;
        v.uv0 = LerpUV(uv, t);
        return v;
    };
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        // Origin 1 fills from the right or the top; other values fill from the left or the bottom.
        bool fromEnd = fillOrigin_ == 1;
        if (fillMethod_ == FillMethod::Horizontal) {
            if (fromEnd)
                lo.x = hi.x - r.width * fillAmount_;
            else
                hi.x = lo.x + r.width * fillAmount_;
        } else {
            if (fromEnd)
                lo.y = hi.y - r.height * fillAmount_;
            else
                hi.y = lo.y + r.height * fillAmount_;
        }
        UIVertex q[4] = {vert(lo), vert({lo.x, hi.y}), vert(hi), vert({hi.x, lo.y})};
        vh.AddUIVertexQuad(q);
        return;
    }

    // Radial: a fan from the centre (a corner, an edge's middle or the middle) over the swept part.
    float sweepTotal = fillMethod_ == FillMethod::Radial90    ? 90.0f
                       : fillMethod_ == FillMethod::Radial180 ? 180.0f
                                                              : 360.0f;
    // The tables below give, for each origin, the fan's centre and the angle where its range
    // begins, in degrees counterclockwise from the positive x axis. Out-of-range origins are
    // clamped to the nearest entry.
    Vector2 center;
    float ccwStart = 0;
    int o = fillOrigin_;
    if (fillMethod_ == FillMethod::Radial360) {
        center = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
        // For a full turn the origins 0 to 3 start at the bottom, right, top and left.
        static const float starts[4] = {-90, 0, 90, 180};
        ccwStart = starts[std::clamp(o, 0, 3)];
    } else if (fillMethod_ == FillMethod::Radial180) {
        // Origins run bottom, left, top, right, and each start angle makes the half turn face into
        // the rectangle: from the left edge's middle it covers -90 to 90.
        static const float starts[4] = {0, -90, 180, 90};
        ccwStart = starts[std::clamp(o, 0, 3)];
        Vector2 mids[4] = {{(lo.x + hi.x) / 2, lo.y},
                           {lo.x, (lo.y + hi.y) / 2},
                           {(lo.x + hi.x) / 2, hi.y},
                           {hi.x, (lo.y + hi.y) / 2}};
        center = mids[std::clamp(o, 0, 3)];
    } else {
        // Origins run lower-left, upper-left, upper-right, lower-right; the quarter turn from the
        // upper-left corner covers -90 to 0.
        static const float starts[4] = {0, -90, 180, 90};
        ccwStart = starts[std::clamp(o, 0, 3)];
        Vector2 corners[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
        center = corners[std::clamp(o, 0, 3)];
    }
    float sweep = sweepTotal * fillAmount_;
    float start = ccwStart, end = ccwStart + sweep;
    if (fillClockwise_) {
        // Clockwise fills begin at the other end of a partial range (the same origin for 360).
        float cwStart = sweepTotal < 360 ? ccwStart + sweepTotal : ccwStart;
        // The angles stay in ascending order and only the anchored end changes: a half-filled
        // quarter from the lower-left corner covers 45 to 90 clockwise, and 0 to 45 otherwise.
        start = cwStart - sweep;
        end = cwStart;
    }
    // Follows a ray from the centre to the nearest side of the rectangle it points at.
    auto boundary = [&](float deg) {
        float a = deg * kDeg2Rad;
        Vector2 d{std::cos(a), std::sin(a)};
        float t = 1e30f;
        // The thresholds ignore a component that is zero but for rounding. At 180 degrees from the
        // bottom edge's middle, a tiny negative sine would otherwise hit that same edge at
        // distance 0 and collapse the point onto the centre.
        if (d.x > 1e-6f) t = std::min(t, (hi.x - center.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (lo.x - center.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (hi.y - center.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (lo.y - center.y) / d.y);
        if (t > 1e29f) t = 0;
        return center + d * t;
    };
    std::vector<float> angles{start};
    Vector2 cornerPts[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
    // A straight edge between two boundary points would cut off a corner lying between them, so
    // each corner strictly inside the sweep gets its own vertex.
    for (Vector2 c : cornerPts) {
        Vector2 d = c - center;
        // The centre may itself be a corner, which then has no direction.
        if (d.sqrMagnitude() < 1e-8f) continue;
        float a = std::atan2(d.y, d.x) * kRad2Deg;
        // atan2 returns -180 to 180 while a sweep may lie outside that, so whole turns are tried:
        // a corner at -135 is found at 225 in a sweep from 180 to 540.
        for (float k = -720; k <= 720; k += 360)
            if (a + k > start && a + k < end) angles.push_back(a + k);
    }
    angles.push_back(end);
    // Corners were added in list order; the fan needs neighbouring angles next to each other.
    std::sort(angles.begin(), angles.end());
    // The helper may already hold vertices, so indices are offset from its current count.
    int c = vh.currentVertCount();
    vh.AddVert(vert(center));
    for (float a : angles) vh.AddVert(vert(boundary(a)));
    // Neighbouring rim points share the centre, so n angles give n - 1 triangles: a full quarter
    // has its two ends and the opposite corner, hence two triangles.
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        vh.AddTriangle(c, c + 1 + static_cast<int>(i), c + 2 + static_cast<int>(i));
}

}  // namespace engine

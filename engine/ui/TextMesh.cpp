/*
 * Lays out a world label with the same generator as UI text, then scales the result to world
 * units. Nothing is cached: each query for the layout, rectangle or bounds generates the text
 * again from the current fields.
 */
#include "engine/ui/TextMesh.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

TextGenerationSettings TextMesh::Settings() const {
    TextGenerationSettings s;
    s.fontSize = fontSize_;
    s.richText = true;
    s.wrap = false;
    s.truncate = false;
    s.alignment = alignment_ == TextAlignment::Center  ? TextAnchor::UpperCenter
                  : alignment_ == TextAlignment::Right ? TextAnchor::UpperRight
                                                       : TextAnchor::UpperLeft;
    // Comes after the font size and rich-text flag, which the measurement reads. Using the widest
    // line as the box makes shorter lines align against it.
    s.width = TextGenerator::PreferredWidth(text_, s);
    s.height = 1e6f;
    return s;
}

TextLayout TextMesh::Layout() const {
    return TextGenerator::Generate(text_, Settings());
}

Rect TextMesh::LocalRect() const {
    const TextLayout layout = Layout();
    const float unit = characterSize_ / 10;
    const float w = layout.width * unit, h = layout.height * unit;
    // With a width of 4 the box starts at -2 when centred, at -4 when right-aligned and at 0
    // otherwise.
    const float x = alignment_ == TextAlignment::Center  ? -w / 2
                    : alignment_ == TextAlignment::Right ? -w
                                                         : 0;
    return {x, -h / 2, w, h};
}

Bounds TextMesh::bounds() const {
    const Rect r = LocalRect();
    const Transform* t = transform();
    Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    // All four corners are transformed, since under rotation two opposite ones would not give the
    // extremes.
    for (Vector3 c : {Vector3{r.x, r.y, 0}, Vector3{r.x + r.width, r.y, 0}, Vector3{r.x, r.y + r.height, 0},
                      Vector3{r.x + r.width, r.y + r.height, 0}}) {
        const Vector3 p = t->TransformPoint(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    Bounds b;
    b.SetMinMax(lo, hi);
    return b;
}

}  // namespace engine

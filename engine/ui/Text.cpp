/*
 * Turns a label's string and style fields into settings for TextGenerator, caches what comes back
 * and emits one quad per laid-out run. The drawing layout and the preferred sizes have separate
 * caches. Both are checked on read against the text, the settings for the current rectangle and
 * the font metrics generation, so a change in one of these is noticed without an explicit reset.
 * Mesh building reads through the layout cache.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::text(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    SetAllDirty();
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    s.width = extents.x;
    s.height = extents.y;
    s.fontSize = fontSize_;
    s.fontStyle = fontStyle_;
    s.lineSpacing = lineSpacing_;
    s.richText = supportRichText_;
    s.alignment = alignment_;
    s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    s.bestFit = resizeTextForBestFit_;
    s.minSize = resizeTextMinSize_;
    s.maxSize = resizeTextMaxSize_;
    return s;
}

const TextLayout& Text::layout() {
    const RectTransform* rt = rectTransform();
    Vector2 size = rt ? rt->size() : Vector2{};
    TextGenerationSettings s = GetGenerationSettings(size);
    unsigned gen = FontMetrics::Generation();
    if (!hasLayout_ || layoutText_ != text_ || !(layoutSettings_ == s) || layoutGeneration_ != gen) {
        layout_ = TextGenerator::Generate(text_, s);
        layoutText_ = text_;
        layoutSettings_ = s;
        layoutGeneration_ = gen;
        hasLayout_ = true;
        // Counts regenerations, so a holder of an earlier layout can tell that it has been
        // replaced.
        ++layoutVersion_;
    }
    return layout_;
}

const Text::Preferred& Text::PreferredSizes() const {
    const RectTransform* rt = rectTransform();
    TextGenerationSettings s = GetGenerationSettings(rt ? rt->size() : Vector2{});
    unsigned gen = FontMetrics::Generation();
    Preferred& p = preferred_;
    // A negative width means nothing has been measured yet.
    if (p.width < 0 || p.text != text_ || !(p.settings == s) || p.generation != gen) {
        p.text = text_;
        p.settings = s;
        p.generation = gen;
        p.width = TextGenerator::PreferredWidth(text_, s);
        p.height = TextGenerator::PreferredHeight(text_, s);
    }
    return p;
}

float Text::preferredWidth() const {
    return PreferredSizes().width;
}

float Text::preferredHeight() const {
    return PreferredSizes().height;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    const TextLayout& l = layout();
    if (l.runs.empty()) return;
    Rect r = GetPixelAdjustedRect();
    Rect b = l.bounds;
    float top = r.y + r.height;
    // Each run is a quad sampling its part of the label's picture (the runs drawn into one box).
    for (const TextRun& run : l.runs) {
        Color c = run.color ? *run.color : color_;
        // Layout y grows down from the top edge and the rectangle's y grows up, hence the
        // subtraction: with top 100, a run at y 10 and height 20 spans 70 to 90.
        Vector2 min{r.x + run.x, top - run.y - run.height};
        Vector2 max{r.x + run.x + run.width, top - run.y};
        // Texture coordinates are relative to the bounds of all runs, with v flipped too. Empty
        // bounds take the full 0 to 1 range instead of dividing by zero.
        Vector2 uvMin{b.width > 0 ? (run.x - b.x) / b.width : 0,
                      b.height > 0 ? 1 - (run.y + run.height - b.y) / b.height : 0};
        Vector2 uvMax{b.width > 0 ? (run.x + run.width - b.x) / b.width : 1,
                      b.height > 0 ? 1 - (run.y - b.y) / b.height : 1};
        AddQuad(vh, min, max, c, uvMin, uvMax);
    }
}

}  // namespace engine

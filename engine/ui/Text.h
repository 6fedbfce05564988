// A label: its text (rich-text tags stay in `text` and style the drawing), font size, style,
// alignment, line spacing and overflow rules. It reports its preferred size to layouts.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic, public ILayoutElement {
public:
    static constexpr const char* kTypeName = "engine.UI.Text";
    // color_ belongs to the base class, so it is assigned in the body rather than initialised. The
    // default is an opaque dark grey, about 0.196 per channel.
    Text() { color_ = Color{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }

    const std::string& text() const { return text_; }
    // Virtual so that a derived label can step in when the text is assigned.
    virtual void text(std::string value);
    const std::shared_ptr<Font>& font() const { return font_; }
    void font(std::shared_ptr<Font> f) {
        font_ = std::move(f);
        SetAllDirty();
    }
    int fontSize() const { return fontSize_; }
    void fontSize(int s) {
        // Setting the size it already has does not dirty the label.
        if (s != fontSize_) {
            fontSize_ = s;
            SetAllDirty();
        }
    }
    FontStyle fontStyle() const { return fontStyle_; }
    void fontStyle(FontStyle s) {
        fontStyle_ = s;
        SetAllDirty();
    }
    float lineSpacing() const { return lineSpacing_; }
    void lineSpacing(float v) {
        lineSpacing_ = v;
        SetAllDirty();
    }
    bool supportRichText() const { return supportRichText_; }
    void supportRichText(bool v) {
        supportRichText_ = v;
        SetAllDirty();
    }
    TextAnchor alignment() const { return alignment_; }
    void alignment(TextAnchor a) {
        alignment_ = a;
        SetAllDirty();
    }
    bool alignByGeometry() const { return alignByGeometry_; }
    void alignByGeometry(bool v) { alignByGeometry_ = v; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void horizontalOverflow(HorizontalWrapMode m) {
        horizontalOverflow_ = m;
        SetAllDirty();
    }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void verticalOverflow(VerticalWrapMode m) {
        verticalOverflow_ = m;
        SetAllDirty();
    }
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void resizeTextForBestFit(bool v) {
        resizeTextForBestFit_ = v;
        SetAllDirty();
    }
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void resizeTextMinSize(int v) {
        resizeTextMinSize_ = v;
        SetAllDirty();
    }
    int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void resizeTextMaxSize(int v) {
        resizeTextMaxSize_ = v;
        SetAllDirty();
    }

    // The settings for laying out in a rectangle of `extents`.
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    // The layout in the current rectangle (cached until the text, settings or size change).
    const TextLayout& layout();
    // Advances only when layout() regenerates. Changing a property does not move it by itself, so
    // call layout() before comparing versions.
    unsigned layoutVersion() const { return layoutVersion_; }

    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

    // Each name listed here matches a getter and setter pair of that name above, so keep the list
    // and the accessors in step when adding or renaming a property.
    ENGINE_UI_FIELDS(Text, Graphic, text, font, fontSize, fontStyle, lineSpacing, supportRichText, alignment,
                     alignByGeometry, horizontalOverflow, verticalOverflow, resizeTextForBestFit,
                     resizeTextMinSize, resizeTextMaxSize)

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    // A derived class that writes this directly skips SetAllDirty. The layout caches still notice,
    // since they compare the string itself.
    std::string text_;

private:
    std::shared_ptr<Font> font_ = Font::Default();
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1;
    bool supportRichText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool alignByGeometry_ = false;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit_ = false;
    // The two size limits matter only while best fit is on. The generator raises a minimum below 1
    // to 1 and a maximum below the minimum to the minimum.
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;

    TextLayout layout_;
    // The text, settings and generation that layout_ was built from. They must be stored together
    // with it, or a stale layout would pass as current.
    std::string layoutText_;
    TextGenerationSettings layoutSettings_;
    unsigned layoutGeneration_ = 0;
    unsigned layoutVersion_ = 0;
    // Needed because the default keys can match a real label: an empty text in a 0 by 0 rectangle
    // with default properties and generation 0 would otherwise never be laid out.
    bool hasLayout_ = false;
    // The measured sizes with the inputs they were measured from.
    struct Preferred {
        std::string text;
        TextGenerationSettings settings;
        unsigned generation = 0;
        // Measured widths start at 0 and only grow, so -1 cannot be mistaken for a result.
        float width = -1, height = -1;
    };
    // Mutable because the const preferred size getters fill it on demand. Reading them therefore
    // writes to the label.
    mutable Preferred preferred_;
    const Preferred& PreferredSizes() const;
};

}  // namespace engine

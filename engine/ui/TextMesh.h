// Text drawn in the world (a rich-text mesh label): its text keeps rich-text tags as the UI text
// does, laid out on one line per line break in the UI text's fonts. Layout units are font pixels;
// `characterSize` / 10 world units each. The text is centred on its object vertically and by its
// alignment horizontally (left: begins at the object; right: ends there).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class TextMesh : public Behaviour {
public:
    static constexpr const char* kTypeName = "engine.TextMesh";

    const std::string& text() const { return text_; }
    void text(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void fontSize(int s) { fontSize_ = s; }
    Color color() const { return color_; }
    void color(Color c) { color_ = c; }
    TextAlignment alignment() const { return alignment_; }
    void alignment(TextAlignment a) { alignment_ = a; }
    float characterSize() const { return characterSize_; }
    void characterSize(float s) { characterSize_ = s; }
    int sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int o) { sortingOrder_ = o; }
    const std::shared_ptr<Font>& font() const { return font_; }
    void font(std::shared_ptr<Font> f) { font_ = std::move(f); }

    // The laid-out runs, in layout units from the text box's upper-left corner.
    TextLayout Layout() const;
    // The text box's world rectangle before the transform's rotation: lower-left corner and size.
    Rect LocalRect() const;
    Bounds bounds() const;

    ENGINE_COMPONENT_MEMBERS(TextMesh, Behaviour, text, fontSize, color, alignment, characterSize,
                             sortingOrder)

private:
    TextGenerationSettings Settings() const;
    std::string text_;
    int fontSize_ = 14;
    Color color_ = Color::white();
    TextAlignment alignment_ = TextAlignment::Left;
    float characterSize_ = 1;
    int sortingOrder_ = 0;
    std::shared_ptr<Font> font_;
};

}  // namespace engine

// Lays out a label's text in a rectangle: rich-text tags (<b>, <i>, <size=n>, <color=...>)
// become styled runs, lines wrap at spaces and between CJK characters (never at a no-break
// space), and lines are aligned. Positions are in canvas units from the rectangle's upper-left
// corner, y growing downwards.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextGenerationSettings {
    float width = 0, height = 0;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;      ///< horizontal overflow Wrap (else Overflow)
    bool truncate = true;  ///< vertical overflow Truncate: lines that don't fit are dropped
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    bool operator==(const TextGenerationSettings&) const = default;
};

struct TextRun {
    std::string text;             ///< UTF-8, tags removed
    float x = 0, y = 0;           ///< upper-left corner of the run's line box
    float width = 0, height = 0;  ///< advance width and the line's height
    float ascent = 0;             ///< of the line, from y to the baseline
    int size = 14;
    FontStyle style = FontStyle::Normal;
    std::optional<Color> color;  ///< from a <color> tag
};

struct TextLayout {
    std::vector<TextRun> runs;
    int lineCount = 0;
    int fontSizeUsed = 14;
    float width = 0, height = 0;  ///< widest line and total height
    // The box around every run, in the same coordinates.
    Rect bounds;
};

class TextGenerator {
public:
    static TextLayout Generate(std::string_view text, const TextGenerationSettings& settings);
    // The width of the widest line without wrapping, and the height when wrapped at the width.
    static float PreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    static float PreferredHeight(std::string_view text, const TextGenerationSettings& settings);
    // The text without its rich-text tags.
    static std::string StripTags(std::string_view text);
};

}  // namespace engine

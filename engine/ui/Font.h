// A font by name, and the glyph metrics that text layout measures with. Every font name draws
// with the one CJK face the renderer found; without a renderer an approximation measures
// (CJK and full-width characters one em wide, others half).
#pragma once

#include <memory>
#include <string>

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Font {
public:
    explicit Font(std::string name) : name_(std::move(name)) {}
    // The shared font of that name.
    static std::shared_ptr<Font> Named(const std::string& name);
    static std::shared_ptr<Font> Default() { return Named("Arial"); }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// Glyph measures in pixels for a font size in pixels.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t codepoint, int size, FontStyle style) const;
    virtual float LineHeight(int size) const;
    virtual float Ascent(int size) const;
    virtual bool HasGlyph(char32_t codepoint) const;

    // The metrics text layout uses in this runtime (the renderer installs the real face's).
    static const FontMetrics& Current();
    static void Install(std::shared_ptr<FontMetrics> metrics);
    // Bumped by Install, so cached layouts know to redo themselves.
    static unsigned Generation();
};

// Whether a character lays out one em wide and can break a line on either side.
bool IsWideCharacter(char32_t c);

}  // namespace engine

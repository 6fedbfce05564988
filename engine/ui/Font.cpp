/*
 * Shares named fonts and the current glyph metrics within one runtime. Both live in a single state
 * object, which starts with approximate metrics that need no font face. Installing other metrics
 * raises a generation number, which cached layouts compare to notice that their measurements are
 * stale.
 */
#include "engine/ui/Font.h"

#include <map>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct FontState {
    std::map<std::string, std::shared_ptr<Font>> fonts;
    std::shared_ptr<FontMetrics> metrics = std::make_shared<FontMetrics>();
    unsigned generation = 1;
};

FontState& CurrentFontState() {
    return Runtime::Current().Module<FontState>();
}

}  // namespace

std::shared_ptr<Font> Font::Named(const std::string& name) {
    auto& fonts = CurrentFontState().fonts;
    auto it = fonts.find(name);
    if (it != fonts.end()) return it->second;
    auto f = std::make_shared<Font>(name);
    // The map keeps a share, so a font stays alive and later calls with the same name get the same
    // object.
    fonts.emplace(name, f);
    return f;
}

bool IsWideCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// At size 20 a space or no-break space advances 6, a wide character 20 and others 10; the style
// makes no difference here.
float FontMetrics::Advance(char32_t c, int size, FontStyle) const {
    if (c == U' ' || c == 0xA0) return size * 0.3f;
    return IsWideCharacter(c) ? static_cast<float>(size) : size * 0.5f;
}

float FontMetrics::LineHeight(int size) const {
    return size * 1.45f;
}
float FontMetrics::Ascent(int size) const {
    return size * 1.16f;
}
bool FontMetrics::HasGlyph(char32_t) const {
    return true;
}

const FontMetrics& FontMetrics::Current() {
    return *CurrentFontState().metrics;
}

void FontMetrics::Install(std::shared_ptr<FontMetrics> metrics) {
    FontState& s = CurrentFontState();
    // Null brings back the approximation, so `metrics` is never null and Current can dereference
    // it unchecked.
    s.metrics = metrics ? std::move(metrics) : std::make_shared<FontMetrics>();
    ++s.generation;
}

unsigned FontMetrics::Generation() {
    return CurrentFontState().generation;
}

}  // namespace engine

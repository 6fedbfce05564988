// The text face the renderer draws with: a Noto Sans CJK face found through fontconfig, opened
// with SDL_ttf at the pixel sizes asked for. It also measures text for layout.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ui/Font.h"

struct _TTF_Font;
struct SDL_Surface;

namespace engine {

class FontLibrary : public std::enable_shared_from_this<FontLibrary> {
public:
    // Finds and opens the face; null (with an error logged) when no usable font exists.
    static std::shared_ptr<FontLibrary> Open();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    const std::string& family() const { return family_; }
    const std::string& file() const { return file_; }
    // The face at a pixel size (cached); null when it can't be opened.
    _TTF_Font* At(int pixelSize, FontStyle style = FontStyle::Normal);
    bool HasGlyph(char32_t c);
    // White text with alpha, or null for empty text.
    SDL_Surface* Render(const std::string& utf8, int pixelSize, FontStyle style);
    // Metrics for text layout, measured on this face.
    std::shared_ptr<FontMetrics> Metrics();

private:
    FontLibrary() = default;
    std::string file_, family_;
    int index_ = 0;
    bool ttfStarted_ = false;
    std::map<std::pair<int, int>, _TTF_Font*> fonts_;
};

}  // namespace engine

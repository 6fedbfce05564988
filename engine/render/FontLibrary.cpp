/*
 * Finds a font file through fontconfig, opens it with SDL_ttf at the sizes and styles asked for,
 * and keeps the handles until the library is destroyed. Rendering, glyph checks and measuring all
 * get their font from At(), which does the caching. TtfMetrics measures at one reference size and
 * scales the result; it shares ownership of the library, so the fonts stay open as long as a
 * metrics object lives.
 */
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <unordered_map>

#include "engine/base/Debug.h"

namespace engine {
namespace {

constexpr int kReferenceSize = 100;

struct Found {
    std::string file, family;
    int index = 0;
};

bool FindFace(const char* pattern, Found& out) {
    // A configuration of our own, released after the lookup: fontconfig keeps no state of ours.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return false;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) {
        FcConfigDestroy(config);
        return false;
    }
    // Both substitutions must run before the match: they apply the configuration's rules and fill
    // in the properties the pattern leaves unset.
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    // This gives the closest font, not necessarily the one named, which is why Open looks at the
    // family afterwards.
    FcPattern* match = FcFontMatch(config, pat, &result);
    FcPatternDestroy(pat);
    if (!match) {
        FcConfigDestroy(config);
        return false;
    }
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) != FcResultMatch) family = nullptr;
    // The index selects a face within a collection file; without one, the first face is used.
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    if (ok) {
        // Both strings belong to the match, so they are copied before it is destroyed.
        out.file = reinterpret_cast<const char*>(file);
        out.family = family ? reinterpret_cast<const char*>(family) : "";
        out.index = index;
    }
    FcPatternDestroy(match);
    FcConfigDestroy(config);
    return ok;
}

int TtfStyle(FontStyle s) {
    switch (s) {
        case FontStyle::Bold:
            return TTF_STYLE_BOLD;
        case FontStyle::Italic:
            return TTF_STYLE_ITALIC;
        case FontStyle::BoldAndItalic:
            return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        case FontStyle::Normal:
            break;
    }
    return TTF_STYLE_NORMAL;
}

// Measures on the face at a reference size, scaled linearly to the size asked for.
class TtfMetrics : public FontMetrics {
public:
    explicit TtfMetrics(std::shared_ptr<FontLibrary> lib) : lib_(std::move(lib)) {
        TTF_Font* f = lib_->At(kReferenceSize);
        // Stored per pixel of font size: a line skip of 145 at size 100 becomes 1.45, so text at
        // size 20 gets lines of 29. The constants serve when the font cannot be opened.
        lineSkip_ = f ? static_cast<float>(TTF_FontLineSkip(f)) / kReferenceSize : 1.45f;
        ascent_ = f ? static_cast<float>(TTF_FontAscent(f)) / kReferenceSize : 1.16f;
    }
    // The cache is keyed by character alone because it holds the regular advance per pixel; style
    // and size are applied afterwards. An advance of 60 at size 100 is cached as 0.6, and bold at
    // size 20 gives (0.6 + 0.02) * 20 = 12.4.
    float Advance(char32_t c, int size, FontStyle style) const override {
        auto it = cache_.find(c);
        float a;
        if (it != cache_.end()) {
            a = it->second;
        } else {
            int adv = 0;
            TTF_Font* f = lib_->At(kReferenceSize);
            // A character that cannot be measured counts as half the font size wide, and that 0.5
            // is cached like a real advance.
            if (!f || c > 0xFFFFFFu ||
                TTF_GlyphMetrics32(f, static_cast<Uint32>(c), nullptr, nullptr, nullptr, nullptr, &adv) != 0)
                adv = kReferenceSize / 2;
            a = static_cast<float>(adv) / kReferenceSize;
            cache_.emplace(c, a);
        }
        // Synthesized bold is about a pixel wider per glyph at the reference size.
        if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) a += 0.02f;
        return a * static_cast<float>(size);
    }
    float LineHeight(int size) const override { return lineSkip_ * static_cast<float>(size); }
    float Ascent(int size) const override { return ascent_ * static_cast<float>(size); }
    bool HasGlyph(char32_t c) const override { return lib_->HasGlyph(c); }

private:
    std::shared_ptr<FontLibrary> lib_;
    float lineSkip_ = 1.45f, ascent_ = 1.16f;
    mutable std::unordered_map<char32_t, float> cache_;
};

}  // namespace

std::shared_ptr<FontLibrary> FontLibrary::Open() {
    Found found;
    if (!FindFace("Noto Sans CJK SC:lang=zh-cn", found)) {
        Debug::LogError("FontLibrary: fontconfig found no font; texts will not be drawn");
        return nullptr;
    }
    if (found.family.find("CJK") == std::string::npos)
        Debug::LogWarning("FontLibrary: no Noto Sans CJK face; Chinese texts may not show (using " +
                          found.family + ")");
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("FontLibrary: TTF_Init failed: ") + TTF_GetError());
        return nullptr;
    }
    // The constructor is private, so make_shared could not call it.
    auto lib = std::shared_ptr<FontLibrary>(new FontLibrary());
    // Set right after TTF_Init succeeded, so that the destructor balances it with TTF_Quit even
    // when the check below gives up.
    lib->ttfStarted_ = true;
    lib->file_ = found.file;
    lib->family_ = found.family;
    lib->index_ = found.index;
    // Opening the reference size now makes an unreadable file fail here instead of at the first
    // text.
    if (!lib->At(kReferenceSize)) return nullptr;
    return lib;
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit. Entries can be null, since At() also caches failed
    // opens.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* FontLibrary::At(int pixelSize, FontStyle style) {
    // Clamped before the key is built, so sizes 600 and 512 share one entry.
    if (pixelSize < 1) pixelSize = 1;
    if (pixelSize > 512) pixelSize = 512;
    auto key = std::make_pair(pixelSize, static_cast<int>(style));
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(file_.c_str(), pixelSize, index_);
    if (!f) {
        Debug::LogError("FontLibrary: can't open " + file_ + ": " + TTF_GetError());
    } else {
        TTF_SetFontStyle(f, TtfStyle(style));
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    // A failed open is cached as null, so its error is logged once per size and style and not on
    // every call.
    fonts_.emplace(key, f);
    return f;
}

bool FontLibrary::HasGlyph(char32_t c) {
    TTF_Font* f = At(kReferenceSize);
    return f && c <= 0xFFFFFFu && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0;
}

// The returned surface is new and belongs to the caller, who frees it. It is also null when the
// font cannot be opened or SDL_ttf fails to render.
SDL_Surface* FontLibrary::Render(const std::string& utf8, int pixelSize, FontStyle style) {
    if (utf8.empty()) return nullptr;
    TTF_Font* f = At(pixelSize, style);
    if (!f) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    return s;
}

std::shared_ptr<FontMetrics> FontLibrary::Metrics() {
    // shared_from_this needs a library already owned by a shared_ptr, which Open provides. Each
    // call returns a new object with its own empty advance cache, so callers gain by keeping it.
    return std::make_shared<TtfMetrics>(shared_from_this());
}

}  // namespace engine

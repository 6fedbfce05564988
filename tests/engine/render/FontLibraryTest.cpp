// The CJK face: found through fontconfig, and a Chinese glyph draws as itself, not as the box the
// font draws for characters it lacks.
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace font_library_test {

namespace {

using namespace engine;

class FontLibrary : public testsupport::EngineTest {};

// Alpha of every pixel of a surface, cropped to the glyph's size.
std::vector<Uint8> Coverage(SDL_Surface* s) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<Uint8> out;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            out.push_back(static_cast<Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]);
    SDL_FreeSurface(rgba);
    return out;
}

TEST_F(FontLibrary, FindsNotoSansCjkAndDrawsChineseGlyphs) {
    auto lib = engine::FontLibrary::Open();
    ASSERT_NE(lib, nullptr);
    EXPECT_NE(lib->family().find("Noto Sans CJK"), std::string::npos) << lib->family();
    EXPECT_TRUE(lib->HasGlyph(U'中'));
    EXPECT_TRUE(lib->HasGlyph(U'ä'));
    EXPECT_FALSE(lib->HasGlyph(0x10FFFD));

    SDL_Surface* zhong = lib->Render("中", 48, FontStyle::Normal);
    SDL_Surface* wen = lib->Render("文", 48, FontStyle::Normal);
    SDL_Surface* missing = lib->Render("\xF4\x8F\xBF\xBD", 48, FontStyle::Normal);  // U+10FFFD
    ASSERT_NE(zhong, nullptr);
    ASSERT_NE(wen, nullptr);
    ASSERT_NE(missing, nullptr);
    auto a = Coverage(zhong), b = Coverage(wen), box = Coverage(missing);
    long inked = 0;
    for (Uint8 v : a) inked += v > 128;
    EXPECT_GT(inked, 100);  // something is drawn
    EXPECT_NE(a, box);      // and it isn't the missing-glyph box
    EXPECT_NE(a, b);        // and different characters look different
    SDL_FreeSurface(zhong);
    SDL_FreeSurface(wen);
    SDL_FreeSurface(missing);

    // Layout measures on the same face: a CJK character is about one em wide.
    auto metrics = lib->Metrics();
    EXPECT_NEAR(metrics->Advance(U'中', 30, FontStyle::Normal), 30, 1.0f);
    EXPECT_LT(metrics->Advance(U'i', 30, FontStyle::Normal), 15);
    EXPECT_GT(metrics->LineHeight(30), 30);
}

}  // namespace

}  // namespace font_library_test

// Vector pictures: an SVG's root declares its size (and a nine-slice border); it loads as a
// sprite of that size, lays out like any picture, and is rasterised when drawn. A picture that
// can't be read is reported once and drawn, like a missing one, as a plain box without text.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "ScreenTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/PictureDecoder.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"

namespace svg_picture_test {

namespace {

using namespace engine;

TEST(SvgHeader, ReadsTheDeclaredSizeAndBorder) {
    struct Case {
        const char* text;
        std::optional<SvgHeader> want;
    };
    // Sizes come out whole, 24.5px giving 25. A viewBox supplies the size when width and height
    // are absent or percentages: "-5 -5 30 40" gives 30 by 40, its last two numbers. A data-border
    // of one number applies to all four sides and four numbers are taken in order, while two leave
    // the border empty without spoiling the size.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="24"></svg>)", SvgHeader{48, 24, {}}},
        {R"(<svg width='48px' height = "24.5px"/>)", SvgHeader{48, 25, {}}},
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- drawn by hand -->\n<!DOCTYPE svg>\n"
         "<svg viewBox=\"0 0 120,60\"><rect/></svg>",
         SvgHeader{120, 60, {}}},
        {R"(<svg width="100%" height="100%" viewBox="-5 -5 30 40"/>)", SvgHeader{30, 40, {}}},
        {R"(<svg width="64" height="32" data-border="8"/>)", SvgHeader{64, 32, {8, 8, 8, 8}}},
        {R"(<svg width="64" height="32" data-border="1 2 3 4"/>)", SvgHeader{64, 32, {1, 2, 3, 4}}},
        {R"(<svg width="64" height="32" data-border="1 2"/>)", SvgHeader{64, 32, {}}},
        // No size at all, units the engine can't measure, a broken tag, not an SVG.
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)", std::nullopt},
        {R"(<svg width="2em" height="3em"/>)", std::nullopt},
        {R"(<svg viewBox="0 0 0 10"/>)", std::nullopt},
        {R"(<svg width="48" height="48)", std::nullopt},
        {R"(<html><svg width="4" height="4"/></html>)", std::nullopt},
        {"\x89PNG\r\n\x1a\n", std::nullopt},
        {R"(<svg width="9000" height="10"/>)", std::nullopt},
    };
    for (const Case& c : cases) {
        auto got = Texture2D::ReadSvgHeader(c.text);
        // Stops the test on a mismatch, so past the next line both optionals hold a value and
        // c.want can be dereferenced.
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.text;
        if (!got) continue;
        EXPECT_EQ(got->width, c.want->width) << c.text;
        EXPECT_EQ(got->height, c.want->height) << c.text;
        EXPECT_EQ(got->border, c.want->border) << c.text;
    }
}

// Puts its own SVG files in a temporary directory that serves as the assets root, and renders at
// 540 by 960 into a surface the tests read back.
class SvgPicture : public uitest::ScreenTest {
protected:
    // The pictures are written before the options naming their directory are returned, so they are
    // in place before a runtime built from these options looks for them. The nosize picture is
    // well-formed but declares neither a size nor a viewBox.
    engine::RuntimeOptions Options() override {
        std::filesystem::create_directories(dir.path() / "Sprites/Pic");
        Write("Sprites/Pic/red.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                     R"(<rect x="0" y="0" width="40" height="20" fill="#FF0000"/></svg>)");
        Write("Sprites/Pic/frame.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30" data-border="10 10 10 10">)"
              R"(<rect width="30" height="30" fill="#0000FF"/></svg>)");
        Write("Sprites/Pic/nosize.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)");
        engine::RuntimeOptions options;
        options.assetsRoot = dir.str();
        return options;
    }
    void SetUp() override {
        ScreenTest::SetUp();
        auto backend = std::make_unique<engine::OffscreenRenderer>(540, 960);
        // The pointer is taken before ownership moves into Install(); the fixture only borrows the
        // renderer.
        renderer = backend.get();
        ASSERT_TRUE(RenderBackend::Install(std::move(backend)));
    }
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(dir.path() / rel, std::ios::binary) << text;
    }
    // Surface rows run from the top, so a height of 0 reads row h - 1, the last one. A pixel is
    // four bytes in the order red, green, blue, alpha, and x and yFromBottom must lie inside the
    // surface.
    SDL_Color At(int x, int yFromBottom) {
        SDL_Surface* s = renderer->surface();
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + (s->h - 1 - yFromBottom) * s->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Turns a canvas position measured from the centre into pixels from the bottom left. The
    // canvas is 750 units across 540 pixels, 0.72 pixels a unit: (190, 90) becomes (270 + 136.8,
    // 480 + 64.8).
    static Vector2 Px(Vector2 canvasPos) { return Vector2{270, 480} + canvasPos * (540.0f / 750.0f); }

    testsupport::TempDir dir;
    engine::OffscreenRenderer* renderer = nullptr;
};

TEST_F(SvgPicture, LoadsAtItsDeclaredSizeAndDrawsItsPixels) {
    // Starts as false, so the check below shows that the loader set it.
    bool picture = false;
    auto red = Sprite::LoadOrPlaceholder("Sprites/Pic/red", &picture);
    ASSERT_TRUE(picture);
    EXPECT_EQ(red->rect().width, 40);
    EXPECT_EQ(red->rect().height, 20);
    EXPECT_TRUE(red->texture()->isVector());
    EXPECT_EQ(Resources::Load<Texture2D>("Sprites/Pic/red")->width(), 40);

    GameObject* go = Box("Red", canvas(), {0, 0}, {300, 300});
    auto* image = go->GetComponent<Image>();
    image->sprite(red);
    // The box is 300 * 0.72 = 216 pixels square, so a 2:1 picture in it is 108 high and ends 54
    // above the middle. The sample 80 above is thus inside the box but outside the picture.
    image->preserveAspect(true);
    Frames(1);
    // Kept at 2:1 inside the square box: red across the middle, the background above and below.
    SDL_Color mid = At(270, 480), above = At(270, 480 + 80);
    EXPECT_GT(mid.r, 250);
    EXPECT_LT(mid.g, 5);
    EXPECT_LT(above.r, 60);
    // Drops the 300 by 300 box for the declared size, one canvas unit to a pixel here.
    image->SetNativeSize();
    EXPECT_EQ(go->transformAs<RectTransform>()->sizeDelta(), (Vector2{40, 20}));
}

TEST_F(SvgPicture, ASlicedPictureKeepsItsDeclaredBorder) {
    auto frame = Resources::Load<Sprite>("Sprites/Pic/frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->border(), (Vector4{10, 10, 10, 10}));
    GameObject* go = Box("Frame", canvas(), {0, 0}, {200, 100});
    auto* image = go->GetComponent<Image>();
    image->sprite(frame);
    image->type(Image::Type::Sliced);
    Frames(1);
    // Nine quads; the corners stay 10 units wide however wide the box is.
    const auto& verts = image->mesh().vertices();
    // Each quad has four vertices of its own, so 9 * 4 = 36.
    ASSERT_EQ(verts.size(), 36u);
    std::set<float> xs;
    // The set folds the 36 vertices into the distinct column edges. A box 200 wide about 0 has its
    // sides at -100 and 100, and the 10-unit borders put the inner edges at -90 and 90.
    for (const UIVertex& v : verts) xs.insert(v.position.x);
    EXPECT_EQ(xs, (std::set<float>{-100, -90, 90, 100}));
    // A sliced picture prefers the width of its two side borders, 10 + 10, not its declared 30.
    EXPECT_FLOAT_EQ(image->preferredWidth(), 20);
}

TEST_F(SvgPicture, AnUnreadablePictureIsReportedOnceAndDrawnAsAPlainBox) {
    Debug::ClearCapture();
    // Starts as true, so the false expected below has to come from the loader.
    bool picture = true;
    std::shared_ptr<Sprite> sprite;
    for (int i = 0; i < 3; ++i) sprite = Sprite::LoadOrPlaceholder("Sprites/Pic/nosize", &picture);
    // The typed load fails on the same file, so six attempts by two routes must still leave a
    // single report.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Resources::Load<Sprite>("Sprites/Pic/nosize"));
    EXPECT_FALSE(picture);
    ASSERT_TRUE(sprite);
    size_t reports = 0;
    for (const LogEntry& e : Debug::Captured())
        reports += e.type == LogType::Error && e.message.find("nosize.svg") != std::string::npos;
    EXPECT_EQ(reports, 1u);

    // The box spans 200 units to each side and 100 up and down; the area sampled below stays 10
    // units inside it to miss the outline.
    GameObject* go = Box("Broken", canvas(), {0, 0}, {400, 200});
    go->GetComponent<Image>()->sprite(sprite);
    Frames(1);
    // One flat neutral tone inside the outline: no name, no second colour.
    Vector2 lo = Px({-190, -90}), hi = Px({190, 90});
    std::set<int> tones;
    for (int y = static_cast<int>(lo.y); y < hi.y; ++y)
        for (int x = static_cast<int>(lo.x); x < hi.x; ++x) {
            SDL_Color c = At(x, y);
            // Packs the three channels into one number so that the set counts distinct colours;
            // alpha is left out.
            tones.insert(c.r << 16 | c.g << 8 | c.b);
        }
    ASSERT_EQ(tones.size(), 1u);
    int tone = *tones.begin();
    // Shifts bind tighter than &, so each channel is moved down first and then masked to its 8
    // bits.
    int r = tone >> 16, g = tone >> 8 & 255, b = tone & 255;
    EXPECT_GT(r, 150);
    EXPECT_LT(std::abs(r - b), 20) << "grey, not a colour of its own";
    EXPECT_LT(std::abs(r - g), 20);
}

TEST_F(SvgPicture, DecodesAtTheSizeAsked) {
    auto red = Resources::Load<Texture2D>("Sprites/Pic/red");
    ASSERT_TRUE(red);
    // With no size given the picture is decoded at its declared 40 by 20; the second call asks for
    // four times that each way.
    SDL_Surface* own = DecodePicture(*red);
    SDL_Surface* big = DecodePicture(*red, 160, 80);
    ASSERT_TRUE(own && big);
    EXPECT_EQ(own->w, 40);
    EXPECT_EQ(own->h, 20);
    EXPECT_EQ(big->w, 160);
    EXPECT_EQ(big->h, 80);
    // Row 40, column 80 is the middle of the 160 by 80 surface, where the fill must be full red
    // and opaque.
    const Uint8* p = static_cast<const Uint8*>(big->pixels) + 40 * big->pitch + 80 * 4;
    EXPECT_GT(p[0], 250);
    EXPECT_GT(p[3], 250);
    // The surfaces returned by DecodePicture belong to the caller, who frees them.
    SDL_FreeSurface(own);
    SDL_FreeSurface(big);
}

}  // namespace

}  // namespace svg_picture_test

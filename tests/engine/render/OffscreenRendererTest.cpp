// The software renderer draws the UI into a picture: images in their colour and alpha, masks that
// clip, placeholders for missing pictures, texts; and writes it as PNG. The null renderer draws
// nothing but keeps the layout going.
#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace offscreen_renderer_test {

namespace {

using namespace engine;

struct Rgba {
    int r, g, b, a;
};

Rgba Pixel(SDL_Surface* s, int x, int yFromBottom) {
    int y = s->h - 1 - yFromBottom;
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

class OffscreenRenderer : public uitest::OffscreenTest {
protected:
    // A box's centre in pixels, from its canvas position (the canvas is 750 wide on 540 pixels).
    static Vector2 Px(Vector2 canvasPos) { return Vector2{270, 480} + canvasPos * (540.0f / 750.0f); }
    Rgba At(Vector2 canvasPos) {
        Vector2 p = Px(canvasPos);
        return Pixel(renderer->surface(), static_cast<int>(p.x), static_cast<int>(p.y));
    }
};

TEST_F(OffscreenRenderer, DrawsColoursAlphaAndMasks) {
    Box("Red", canvas(), {-200, 300}, {100, 100})->GetComponent<Image>()->color(Color::red());
    GameObject* half = Box("Half", canvas(), {0, 300}, {100, 100});
    half->GetComponent<Image>()->color(Color::white());
    half->AddComponent<CanvasGroup>()->alpha(0.5f);
    GameObject* view = Box("View", canvas(), {0, -200}, {200, 200});
    view->GetComponent<Image>()->color(Color::blue());
    view->AddComponent<Mask>();
    Box("Green", view->transform(), {150, 0}, {200, 100})->GetComponent<Image>()->color(Color::green());
    Frames(1);

    Rgba red = At({-200, 300});
    EXPECT_GT(red.r, 250);
    EXPECT_LT(red.g, 5);
    Rgba grey = At({0, 300});  // half white over the dark background
    EXPECT_GT(grey.r, 120);
    EXPECT_LT(grey.r, 160);
    Rgba inside = At({80, -200});
    EXPECT_GT(inside.g, 250);
    Rgba clipped = At({200, -200});  // the green box goes on past the mask, unseen
    EXPECT_LT(clipped.g, 60);
    EXPECT_LT(clipped.b, 60);
}

// Each frame is painted afresh from the kept draw list: a change of colour shows at once without
// a new list, a move works out the moved placement again, a new box builds a new list, quiet
// frames build none.
TEST_F(OffscreenRenderer, RedrawsChangesFromTheKeptDrawList) {
    GameObject* box = Box("Box", canvas(), {-200, 300}, {100, 100});
    auto* image = box->GetComponent<Image>();
    image->color(Color::red());
    Frames(1);
    EXPECT_GT(At({-200, 300}).r, 250);
    const int builds = UiSystem::Get().drawListBuilds();
    Frames(3);
    EXPECT_EQ(UiSystem::Get().drawListBuilds(), builds);
    EXPECT_GT(At({-200, 300}).r, 250);

    image->color(Color::green());
    Frames(1);
    EXPECT_EQ(UiSystem::Get().drawListBuilds(), builds);
    EXPECT_GT(At({-200, 300}).g, 250);
    EXPECT_LT(At({-200, 300}).r, 5);

    const int refreshes = UiSystem::Get().drawListRefreshes();
    box->transformAs<RectTransform>()->anchoredPosition({200, -300});
    Frames(1);
    EXPECT_EQ(UiSystem::Get().drawListBuilds(), builds);
    EXPECT_EQ(UiSystem::Get().drawListRefreshes(), refreshes + 1);
    EXPECT_GT(At({200, -300}).g, 250);
    EXPECT_LT(At({-200, 300}).g, 60);

    Box("Blue", canvas(), {0, 0}, {100, 100})->GetComponent<Image>()->color(Color::blue());
    Frames(1);
    EXPECT_EQ(UiSystem::Get().drawListBuilds(), builds + 1);
    EXPECT_GT(At({0, 0}).b, 250);
    Frames(2);
    EXPECT_EQ(UiSystem::Get().drawListBuilds(), builds + 1);
    EXPECT_EQ(UiSystem::Get().drawListRefreshes(), refreshes + 1);
}

TEST_F(OffscreenRenderer, DrawsPlaceholdersForMissingPicturesAndTexts) {
    GameObject* icon = Box("Icon", canvas(), {0, 200}, {300, 150});
    icon->GetComponent<Image>()->sprite(Sprite::LoadOrPlaceholder("Sprites/None/coin_big"));
    GameObject* label = GameObject::CreateWith<RectTransform>("Label", canvas());
    auto* text = label->AddComponent<Text>();
    text->text("中文");
    text->fontSize(60);
    text->color(Color::white());
    auto* fit = label->AddComponent<ContentSizeFitter>();
    fit->horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fit->verticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frames(1);

    Rgba tone = At({0, 200});
    EXPECT_GT(tone.r + tone.g + tone.b, 3 * 100);  // a light flat tone
    // The label is drawn with the real face's size: two ems wide.
    EXPECT_NEAR(label->transformAs<RectTransform>()->rect().width, 120, 3);
    long lit = 0;
    SDL_Surface* s = renderer->surface();
    Vector2 c = Px({0, 0});
    for (int y = static_cast<int>(c.y) - 20; y < c.y + 20; ++y)
        for (int x = static_cast<int>(c.x) - 43; x < c.x + 43; ++x) lit += Pixel(s, x, y).r > 200;
    EXPECT_GT(lit, 200);
}

// A one-line label in a box exactly as wide as its layout, at sizes where the face drawn at its
// rounded pixel size runs wider than the layout's advances: the last glyph still shows in its own
// slot (told apart from the others by a stroke they lack), and nothing is drawn past the box.
TEST_F(OffscreenRenderer, DrawsTheLastGlyphOfALineThatFillsItsBox) {
    struct Case {
        const char* name;
        std::string text;
        char32_t last;
        int size;
        FontStyle style;
    };
    auto repeat = [](const std::string& glyph, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += glyph;
        return out;
    };
    // Low glyphs then a tall one; flat strokes then an upright one.
    const Case cases[] = {
        {"latin", repeat("m", 30) + "l", U'l', 23, FontStyle::Normal},
        {"two_runs", "<color=#ffffff>" + repeat("m", 15) + "</color>" + repeat("m", 15) + "l", U'l', 23,
         FontStyle::Normal},
        {"cjk", repeat("一", 30) + "丨", U'丨', 23, FontStyle::Normal},
    };
    std::vector<GameObject*> labels;
    float y = 200;
    for (const Case& c : cases) {
        GameObject* label = GameObject::CreateWith<RectTransform>(c.name, canvas());
        label->transformAs<RectTransform>()->anchoredPosition({0, y -= 100});
        auto* text = label->AddComponent<Text>();
        text->text(c.text);
        text->fontSize(c.size);
        text->fontStyle(c.style);
        text->color(Color::white());
        auto* fit = label->AddComponent<ContentSizeFitter>();
        fit->horizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        fit->verticalFit(ContentSizeFitter::FitMode::PreferredSize);
        labels.push_back(label);
    }
    Frames(1);

    const float k = 540.0f / 750.0f;  // pixels a canvas unit
    SDL_Surface* s = renderer->surface();
    auto lit = [&](float x0, float x1, float y0, float y1) {
        int n = 0;
        for (int py = std::max(0, static_cast<int>(y0)); py <= static_cast<int>(y1) && py < s->h; ++py)
            for (int px = std::max(0, static_cast<int>(x0)); px <= static_cast<int>(x1) && px < s->w; ++px)
                n += Pixel(s, px, py).r > 120;
        return n;
    };
    for (size_t i = 0; i < labels.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(labels[i]->GetComponent<Text>()->layout().lineCount, 1);
        Vector2 q[4];
        RectTransformUtility::ScreenCorners(labels[i]->transformAs<RectTransform>(), root.camera, q);
        float left = std::min(q[0].x, q[2].x), right = std::max(q[0].x, q[2].x);
        float top = std::max(q[0].y, q[2].y), bottom = std::min(q[0].y, q[2].y);
        const FontMetrics& m = FontMetrics::Current();
        float em = static_cast<float>(c.size) * k;
        float baseline = top - m.Ascent(c.size) * k;
        float slot = m.Advance(c.last, c.size, c.style) * k;
        // Between the low glyphs' top and the last glyph's.
        EXPECT_GT(lit(right - slot, right, baseline + 0.74f * em, baseline + 0.8f * em), 0);
        EXPECT_EQ(lit(right + 2, right + 20, bottom, top), 0);
        EXPECT_GT(lit(left, right, bottom, top), 0);
    }
    Shot("text_last_glyph");
}

TEST_F(OffscreenRenderer, WritesThePictureAsPng) {
    Box("Red", canvas(), {0, 0}, {750, 2000})->GetComponent<Image>()->color(Color::red());
    Frames(1);
    testsupport::TempDir dir;
    std::string path = (dir.path() / "shot.png").string();
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    SDL_FreeSurface(png);
    Debug::ClearCapture();
    EXPECT_FALSE(renderer->SaveScreenshot((dir.path() / "no/such/dir.png").string()));
    EXPECT_TRUE(Debug::CaptureContains("can't write", LogType::Error));
}

TEST_F(OffscreenRenderer, DrawsWorldSpritesThroughTheMainCamera) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag("MainCamera");
    camGo->transform()->position({0, 0, -10});
    camGo->AddComponent<Camera>()->backgroundColor(Color::black());
    root.canvas->gameObject()->SetActive(false);
    GameObject* unit = GameObject::Create("Unit");
    unit->transform()->position({2, 0, 0});
    auto* sr = unit->AddComponent<SpriteRenderer>();
    sr->sprite(Sprite::LoadOrPlaceholder("Sprites/Soldiers/archer"));
    sr->color(Color::red());
    Frames(1);
    // 96 pixels a unit on 960: the sprite (1 x 1 unit) is centred 192 pixels right of the middle.
    Rgba on = Pixel(renderer->surface(), 270 + 192, 480);
    Rgba off = Pixel(renderer->surface(), 270 - 192, 480);
    EXPECT_GT(on.r, 100);
    EXPECT_LT(on.g, on.r);
    EXPECT_LT(off.r, 10);
}

TEST_F(OffscreenRenderer, TheNullRendererLaysOutButDrawsNothing) {
    auto backend = std::make_unique<NullRenderer>();
    NullRenderer* null = backend.get();
    ASSERT_TRUE(RenderBackend::Install(std::move(backend)));
    Frames(3);
    EXPECT_EQ(null->framesRendered(), 3);
    Debug::ClearCapture();
    EXPECT_FALSE(null->SaveScreenshot("/tmp/never.png"));
    EXPECT_TRUE(Debug::CaptureContains("null backend", LogType::Error));
}

}  // namespace

namespace {

using namespace engine;

// A picture under assets/ is loaded as a sprite and drawn with its own pixels.
TEST(OffscreenRendererAssets, DrawsASpritesPictureFromTheAssets) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Sprites/Common");
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pic, nullptr, SDL_MapRGBA(pic->format, 255, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(pic, (dir.path() / "Sprites/Common/magenta.png").c_str()), 0);
    SDL_FreeSurface(pic);

    Runtime rt({"", dir.str()});
    auto backend = std::make_unique<engine::OffscreenRenderer>(540, 960);
    engine::OffscreenRenderer* r = backend.get();
    ASSERT_TRUE(RenderBackend::Install(std::move(backend)));
    UiRoot root = UiRoot::Create();
    bool picture = false;
    auto sprite = Sprite::LoadOrPlaceholder("Sprites/Common/magenta", &picture);
    ASSERT_TRUE(picture);
    EXPECT_EQ(sprite->rect().width, 8);
    EXPECT_EQ(sprite->name(), "magenta");
    GameObject* go = GameObject::CreateWith<RectTransform>("Icon", root.canvas->transform());
    go->transformAs<RectTransform>()->sizeDelta({200, 200});
    go->AddComponent<Image>()->sprite(sprite);
    rt.RunFrames(1);
    Rgba c = Pixel(r->surface(), 270, 480);
    EXPECT_GT(c.r, 250);
    EXPECT_LT(c.g, 5);
    EXPECT_GT(c.b, 250);
}

}  // namespace

}  // namespace offscreen_renderer_test

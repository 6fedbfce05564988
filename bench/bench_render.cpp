// Drawing a frame of a busy screen with the offscreen software renderer at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"

namespace {

using namespace engine;

// 50 cards of 10 nodes: a card, a picture, a placeholder icon, a filled bar, texts, a button and
// a masked strip; 501 nodes with the screen's root.
void BuildScreen(Transform* canvas) {
    // All 50 cards share this one texture, through a single sprite, as their background picture.
    auto picture = std::make_shared<Texture2D>("card", 64, 64);
    std::vector<std::uint8_t> px(64 * 64 * 4);
    // i steps over whole texels of four bytes, so only the first byte of each texel varies: it
    // climbs by 4 and wraps at 251. The last texel of the first row, at i = 252, gets 1.
    for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<std::uint8_t>(i % 251);
        px[i + 1] = 120;
        px[i + 2] = 200;
        px[i + 3] = 255;
    }
    picture->SetPixels(std::move(px));
    auto sprite = Sprite::Create(picture, {0, 0, 64, 64}, {0.5f, 0.5f}, 100, {8, 8, 8, 8});
    auto placeholder = Sprite::Placeholder("icon_missing");
    // Returns the RectTransform, not the object, so callers go through gameObject() to add
    // components. The parent has to exist first, which is why each card is built from the outside
    // in.
    auto node = [](const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
        auto* rt = GameObject::CreateWith<RectTransform>(name, parent)->transformAs<RectTransform>();
        rt->anchoredPosition(pos);
        rt->sizeDelta(size);
        return rt;
    };
    RectTransform* screen = node("UI_Bench", canvas, {0, 0}, {0, 0});
    screen->anchorMin({0, 0});
    screen->anchorMax({1, 1});
    screen->gameObject()->AddComponent<Image>()->color({0.1f, 0.15f, 0.2f, 1});
    for (int i = 0; i < 50; ++i) {
        // Four columns 180 apart and rows 120 apart leave gaps of 10 around cards of 170 x 110. i
        // / 4 is an integer division: card 49 is in column 1 of row 12, at x = -90 and y = 600 -
        // 1440 = -840.
        Vector2 at{-270.0f + 180.0f * static_cast<float>(i % 4), 600.0f - 120.0f * static_cast<float>(i / 4)};
        RectTransform* card = node("Card", screen, at, {170, 110});
        auto* bg = card->gameObject()->AddComponent<Image>();
        bg->sprite(sprite);
        bg->type(Image::Type::Sliced);
        node("Icon", card, {-55, 10}, {50, 50})->gameObject()->AddComponent<Image>()->sprite(placeholder);
        auto* bar = node("Bar", card, {0, -40}, {150, 12})->gameObject()->AddComponent<Image>();
        bar->type(Image::Type::Filled);
        bar->fillMethod(Image::FillMethod::Horizontal);
        // Fills run from 0 to 0.9 in steps of a tenth and repeat every ten cards: card 37 gets
        // 0.7, card 40 an empty bar.
        bar->fillAmount(static_cast<float>(i % 10) / 10);
        auto* title = node("Title", card, {25, 25}, {110, 30})->gameObject()->AddComponent<Text>();
        title->text("城堡 Lv." + std::to_string(i));
        title->fontSize(20);
        auto* value = node("Value", card, {25, 0}, {110, 24})->gameObject()->AddComponent<Text>();
        value->text("<color=#FFD700>" + std::to_string(i * 1234) + "</color>/秒");
        value->fontSize(16);
        RectTransform* btn = node("Btn", card, {55, -15}, {50, 24});
        btn->gameObject()->AddComponent<Image>()->color({0.3f, 0.8f, 0.4f, 1});
        node("Label", btn, {0, 0}, {50, 24})->gameObject()->AddComponent<Text>()->text("升级");
        RectTransform* strip = node("Strip", card, {0, 50}, {160, 10});
        strip->gameObject()->AddComponent<Image>();
        strip->gameObject()->AddComponent<Mask>();
        // Reaches past the strip on purpose of the mask: from the strip's centre it spans -20 to
        // 100, while the strip ends at 80, so the last 20 units are there to be cut off.
        node("Glow", strip, {40, 0}, {120, 10})
            ->gameObject()
            ->AddComponent<Image>()
            ->color({1, 1, 0.5f, 0.5f});
    }
}

void BM_Offscreen500NodeScreenAt1080x1920(benchmark::State& state) {
    Debug::SetEcho(false);
    Runtime runtime;
    // The renderer goes in before the screen is built. A failed install ends the benchmark here,
    // so the code below can use Current() without a check.
    if (!RenderBackend::Install(std::make_unique<OffscreenRenderer>(1080, 1920))) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    UiRoot root = UiRoot::Create();
    BuildScreen(root.canvas->transform());
    runtime.RunFrames(2);  // pictures and labels made once
    RenderBackend* backend = RenderBackend::Current();
    // Only Render() is timed. No frame runs between rounds, so the same unchanged screen is drawn
    // each time.
    for (auto _ : state) backend->Render();
}
BENCHMARK(BM_Offscreen500NodeScreenAt1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

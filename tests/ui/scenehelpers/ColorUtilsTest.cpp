/*
 * Checks colour conversion between HTML text, RGBA and HSV, then the mapping of a world point to
 * canvas units. The colour tests are plain tables of inputs and expected values that need no
 * engine. The camera tests run in an engine fixture and compare the helper's answer with one
 * worked out from the camera's own projections.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Camera3DUtils.h"
#include "core/ColorUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "support/EngineFixture.h"
#include "ui/UIMgr.h"

namespace color_utils_test {

namespace {

// The tolerance is finer than one 8-bit step (1/255 is about 0.0039), so a channel that is off by
// one still fails.
void ExpectColor(engine::Color got, engine::Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-3f);
    EXPECT_NEAR(got.g, want.g, 1e-3f);
    EXPECT_NEAR(got.b, want.b, 1e-3f);
    EXPECT_NEAR(got.a, want.a, 1e-3f);
}

// Shares its name with the class under test, so the tests must write ::Camera3DUtils to reach the
// real one.
class Camera3DUtils : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIMgr::ResetForTests();
    }
    void TearDown() override {
        UIMgr::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST(ColorUtils, HtmlTexts) {
    // Malformed text, such as five digits or a G among the digits, gives opaque white instead of
    // an error.
    const struct {
        const char* text;
        engine::Color color;
    } cases[] = {
        {"#F6EECE", {246 / 255.f, 238 / 255.f, 206 / 255.f, 1}},
        {"F6EECE", {246 / 255.f, 238 / 255.f, 206 / 255.f, 1}},  // the shop's tabs leave out "#"
        {"#ff000080", {1, 0, 0, 128 / 255.f}},
        {"#12345", {1, 1, 1, 1}},
        {"#GG0000", {1, 1, 1, 1}},
        {"", {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectColor(ColorUtils::Html2RGBA(c.text), c.color);
    }
    EXPECT_EQ(ColorUtils::RGB2Html({246 / 255.f, 238 / 255.f, 206 / 255.f, 0.5f}), "F6EECE");
    // 0.5 * 255 is 127.5 and the expected byte is 80 hex (128), so channels are rounded and not
    // cut off.
    EXPECT_EQ(ColorUtils::RGBA2Html({1, 0, 0.5f, 0.5f}), "FF008080");
    // Out-of-range channels are clamped before they are written: 2 becomes FF and -1 becomes 00.
    EXPECT_EQ(ColorUtils::RGBA2Html({2, -1, 0, 1}), "FF0000FF");
}

TEST(ColorUtils, HsvRoundTrips) {
    // Hue is a fraction of a full turn. In the last row the largest channel is green 0.4 and the
    // spread is 0.2, so hue is (2 + (0.3 - 0.2) / 0.2) / 6 = 5/12 and saturation is 0.2 / 0.4.
    const struct {
        engine::Color rgb;
        float h, s, v;
    } cases[] = {
        {{1, 0, 0, 1}, 0, 1, 1},
        {{0, 1, 0, 1}, 1 / 3.f, 1, 1},
        {{0, 0, 1, 1}, 2 / 3.f, 1, 1},
        {{1, 0, 1, 1}, 5 / 6.f, 1, 1},
        {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
        {{0.2f, 0.4f, 0.3f, 1}, 5 / 12.f, 0.5f, 0.4f},
    };
    for (const auto& c : cases) {
        // Starts outside the valid range, so an output that is left unwritten fails.
        float h = -1, s = -1, v = -1;
        ColorUtils::RGBA2HSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-4f);
        EXPECT_NEAR(s, c.s, 1e-4f);
        EXPECT_NEAR(v, c.v, 1e-4f);
        ExpectColor(ColorUtils::HSV2RGBA(c.h, c.s, c.v), c.rgb);
    }
    ExpectColor(ColorUtils::HSV2RGBA(0, 0, 2), {2, 2, 2, 1});  // not clamped
}

TEST_F(Camera3DUtils, WithoutAMainCameraThereIsNoAnchor) {
    EXPECT_EQ(::Camera3DUtils::GetCanvasPos({1, 2, 3}), nullptr);
    EXPECT_EQ(::Camera3DUtils::GetViewportPos({1, 2, 3}), engine::Vector2(0, 0));
}

TEST_F(Camera3DUtils, AnchorSitsOverTheWorldPointInCanvasUnits) {
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->tag("MainCamera");
    auto* camera = camGo->AddComponent<engine::Camera>();
    UIMgr* ui = UIMgr::Instance();
    ui->canvasWidth = 1500;  // twice the reference width
    const engine::Vector3 world(1, -0.5f, 10);
    engine::GameObject* anchor = ::Camera3DUtils::GetCanvasPos(world);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->name(), "anchor");
    engine::Vector3 screen = camera->WorldToScreenPoint(world);
    engine::Vector3 local = anchor->transform()->localPosition();
    // The anchor is measured from the screen's centre and divided by the canvas scale of 2: a
    // point 100 pixels right of centre is expected at x = 50.
    EXPECT_NEAR(local.x, (screen.x - engine::Screen::width() / 2) / 2, 1e-3f);
    EXPECT_NEAR(local.y, (screen.y - engine::Screen::height() / 2) / 2, 1e-3f);
    EXPECT_EQ(local.z, 0);

    engine::Vector3 vp = camera->WorldToViewportPoint(world);
    engine::Vector2 got = ::Camera3DUtils::GetViewportPos(world);
    // Viewport fractions are scaled by the canvas size, so 0.5 across gives 750.
    EXPECT_NEAR(got.x, vp.x * 1500, 1e-2f);
    EXPECT_NEAR(got.y, vp.y * ui->canvasHeight, 1e-2f);
}

}  // namespace

}  // namespace color_utils_test

/*
 * Checks that a white flash rises, falls and then hides its object while the time scale is zero.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/UiTestSupport.h"
#include "ui/UI_BeginWhite.h"

namespace ui_begin_white_test {

namespace {

class UI_BeginWhite : public uitest::UiTest {};

TEST_F(UI_BeginWhite, FlashRunsOnRealTimeAtTimeScaleZero) {
    auto* go = Box("flash", canvas(), {0, 0}, {1080, 1920});
    auto* img = go->GetComponent<engine::Image>();
    auto* flash = go->AddComponent<::UI_BeginWhite>();
    flash->image.reset(img);
    EXPECT_FALSE(go->activeSelf());
    engine::Time::timeScale(0);
    flash->Begin(0.5f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FLOAT_EQ(img->color().a, 0);
    Frames(6, 0.025);  // 0.15 s: rising
    // The 0.5 s flash peaks at half time, so 0.15 / 0.25 gives 0.6.
    EXPECT_NEAR(img->color().a, 0.6f, 0.01f);
    Frames(6, 0.025);  // 0.3 s: falling
    // On the way down, (0.5 - 0.3) / 0.25 gives 0.8.
    EXPECT_NEAR(img->color().a, 0.8f, 0.01f);
    // That makes 22 frames, 0.55 s, which is past the end.
    Frames(10, 0.025);
    EXPECT_FALSE(flash->begin);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(img->enabled());
}

}  // namespace

}  // namespace ui_begin_white_test

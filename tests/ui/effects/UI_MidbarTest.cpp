/*
 * Checks that a bar sets its fill's width from a clamped value, optionally reversed, and leaves
 * the height alone.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTestSupport.h"
#include "ui/UI_Midbar.h"

namespace ui_midbar_test {

namespace {

class UI_Midbar : public uitest::UiTest {};

TEST_F(UI_Midbar, WidthFollowsClampedValue) {
    auto* bg = Box("bg", canvas(), {0, 0}, {400, 30});
    auto* fill = Box("fill", bg->transform(), {0, 0}, {0, 20});
    auto* bar = bg->AddComponent<::UI_Midbar>();
    bar->bg.reset(bg->transformAs<engine::RectTransform>());
    bar->slider.reset(fill->transformAs<engine::RectTransform>());
    struct Row {
        float value;
        bool revert;
        float stored, width;
    };
    // The background is 400 wide: 0.25 gives 100, and reversed (1 - 0.25) * 400 = 300. 1.5 is
    // clamped to 1, and -2 to 0, which reversed is the full 400.
    for (Row r : {Row{0.25f, false, 0.25f, 100}, Row{0.25f, true, 0.25f, 300}, Row{1.5f, false, 1, 400},
                  Row{-2, true, 0, 400}}) {
        bar->value = r.value;
        bar->revert = r.revert;
        Frames(1);
        // The clamped number is written back to the public field.
        EXPECT_FLOAT_EQ(bar->value, r.stored);
        EXPECT_FLOAT_EQ(fill->transformAs<engine::RectTransform>()->sizeDelta().x, r.width) << r.value;
        EXPECT_FLOAT_EQ(fill->transformAs<engine::RectTransform>()->sizeDelta().y, 20);
    }
}

}  // namespace

}  // namespace ui_midbar_test

// Sliders: a press on the track jumps there, dragging follows, the fill and handle follow the value.
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace slider_test {

namespace {

using namespace engine;

class Slider : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        track = Box("Slider", canvas(), {0, 0}, {400, 40});
        auto* area = GameObject::CreateWith<RectTransform>("Fill Area", track->transform());
        auto* art = area->transformAs<RectTransform>();
        art->anchorMin({0, 0});
        art->anchorMax({1, 1});
        art->sizeDelta({0, 0});
        // A zero size delta makes the fill exactly as large as its anchor span, so the anchors the
        // slider writes are all that sizes it.
        fill = Box("Fill", area->transform(), {0, 0}, {0, 0});
        auto* handleArea = GameObject::CreateWith<RectTransform>("Handle Area", track->transform());
        auto* hrt = handleArea->transformAs<RectTransform>();
        hrt->anchorMin({0, 0});
        hrt->anchorMax({1, 1});
        hrt->sizeDelta({0, 0});
        handle = Box("Handle", handleArea->transform(), {0, 0}, {20, 0});
        slider = track->AddComponent<engine::Slider>();
        slider->fillRect(fill->transformAs<RectTransform>());
        slider->handleRect(handle->transformAs<RectTransform>());
    }
    // The screen point at a share of the track's width.
    Vector2 At(float share) {
        // The canvas is 750 units across 1080 pixels, so one unit is 1.44 pixels. A share of 0.25
        // lies 0.25 * 400 * 1.44 = 144 pixels left of the centre; shares above 1 fall beyond the
        // right end.
        Vector2 c = Center(track);
        float px = 1080.0f / 750.0f;
        return c + Vector2{(share - 0.5f) * 400 * px, 0};
    }
    GameObject *track = nullptr, *fill = nullptr, *handle = nullptr;
    engine::Slider* slider = nullptr;
};

TEST_F(Slider, PressAndDragSetTheValue) {
    std::vector<float> seen;
    slider->onValueChanged().AddListener([&](float v) { seen.push_back(v); });
    Press(At(0.25f));
    EXPECT_NEAR(slider->value(), 0.25f, 1e-3f);
    EXPECT_NEAR(fill->transformAs<RectTransform>()->anchorMax().x, 0.25f, 1e-3f);
    Input::QueueMouseMove(At(0.75f));
    Frames(1);
    Release(At(0.75f));
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
    EXPECT_NEAR(handle->transformAs<RectTransform>()->anchorMin().x, 0.75f, 1e-3f);
    Input::QueueMouseMove(At(1.5f));  // no longer pressed: nothing moves
    Frames(1);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
    // One call for the press and one for the drag. The release at the same point and the later
    // move without a button add none.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Slider, ValuesAreClampedAndRoundedToWholeNumbers) {
    slider->minValue(10);
    slider->maxValue(20);
    slider->wholeNumbers(true);
    struct Case {
        float in, out;
    };
    // 5 and 99 are held to the ends of the range, 10 and 20, while 14.4 and 14.6 fall on either
    // side of the rounding point.
    for (Case c : {Case{5, 10}, Case{14.4f, 14}, Case{14.6f, 15}, Case{99, 20}}) {
        slider->value(c.in);
        EXPECT_EQ(slider->value(), c.out) << c.in;
    }
    // The last case left the value at 20, the top of the range.
    EXPECT_NEAR(slider->normalizedValue(), 1.0f, 1e-6f);
    slider->direction(engine::Slider::Direction::RightToLeft);
    slider->value(12);
    // 12 is a share of (12 - 10) / (20 - 10) = 0.2, and from right to left the fill covers the
    // last fifth of the track, starting at 1 - 0.2 = 0.8.
    EXPECT_NEAR(fill->transformAs<RectTransform>()->anchorMin().x, 0.8f, 1e-4f);
}

}  // namespace

}  // namespace slider_test

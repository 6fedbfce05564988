// Scroll views: dragging moves the content, released content glides on real time and springs
// back inside the view, the wheel scrolls, and the normalized position reads and sets it.
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/Mask.h"

namespace scroll_rect_test {

namespace {

using namespace engine;

class ScrollRect : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = Box("View", canvas(), {0, 0}, {400, 400});
        view->AddComponent<Mask>();
        content =
            GameObject::CreateWith<RectTransform>("Content", view->transform())->transformAs<RectTransform>();
        content->anchorMin({0, 1});
        content->anchorMax({1, 1});
        content->pivot({0.5f, 1});
        content->sizeDelta({0, 2000});
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content(content);
        scroll->horizontal(false);
        Frames(1);
    }
    float Y() const { return content->anchoredPosition().y; }
    static constexpr float kPx = 1080.0f / 750.0f;  // screen pixels per canvas unit

    GameObject* view = nullptr;
    RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRect, DragMovesTheContentAndItGlidesOnRealTimeAfterRelease) {
    Time::timeScale(0);  // the game is paused; the list still scrolls
    Vector2 c = Center(view);
    Press(c);
    for (int i = 1; i <= 10; ++i) {
        Input::QueueMouseMove(c + Vector2{0, 20.0f * i * kPx});
        Frames(1);
    }
    // The drag begins at the first move past the threshold and follows from there.
    EXPECT_NEAR(Y(), 180, 0.01f);
    Release(c + Vector2{0, 200 * kPx});
    float released = Y();
    EXPECT_GT(scroll->velocity().y, 100);
    Frames(1);
    EXPECT_GT(Y(), released);
    Frames(600);
    EXPECT_EQ(scroll->velocity().y, 0);
    float stopped = Y();
    Frames(10);
    EXPECT_EQ(Y(), stopped);
    EXPECT_LE(stopped, 1600.001f);  // never past the end once settled
}

TEST_F(ScrollRect, ElasticContentSpringsBackAndClampedContentStops) {
    Vector2 c = Center(view);
    Drag(c, c + Vector2{0, -150 * kPx}, 10);  // pulling down past the top
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -150);  // rubber band: less than the pointer moved
    Frames(120);
    EXPECT_NEAR(Y(), 0, 0.5f);

    scroll->movementType(engine::ScrollRect::MovementType::Clamped);
    Drag(c, c + Vector2{0, -150 * kPx}, 10);
    EXPECT_NEAR(Y(), 0, 0.01f);
}

TEST_F(ScrollRect, NormalizedPositionGoesFromBottomToTop) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
    scroll->verticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 1600, 0.01f);
    scroll->normalizedPosition({0, 0.5f});
    EXPECT_NEAR(Y(), 800, 0.01f);
    std::vector<float> seen;
    scroll->onValueChanged().AddListener([&](Vector2 v) { seen.push_back(v.y); });
    scroll->verticalNormalizedPosition(0.25f);
    Frames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.25f, 1e-3f);
}

TEST_F(ScrollRect, TheWheelScrollsBySensitivity) {
    scroll->scrollSensitivity(40);
    Input::QueueMouseMove(Center(view));
    Input::QueueScroll({0, -2});  // towards the user: further down the list
    Frames(1);
    EXPECT_NEAR(Y(), 80, 0.01f);
}

}  // namespace

}  // namespace scroll_rect_test

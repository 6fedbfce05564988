// The hollow-out mask: presses outside its hole are swallowed, presses inside reach what lies
// beneath, and its mesh leaves the hole open as the target moves.
#include "engine/ui/HollowOutMask.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"

namespace hollow_out_mask_test {

class HollowOutMask : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        inside = Box("Inside", canvas(), {-150, 200}, {200, 120});
        inside->AddComponent<engine::Button>()->onClick().AddListener([this] { ++insideClicks; });
        outside = Box("Outside", canvas(), {150, -300}, {200, 120});
        outside->AddComponent<engine::Button>()->onClick().AddListener([this] { ++outsideClicks; });
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Mask", canvas());
        auto* rt = go->transformAs<engine::RectTransform>();
        rt->anchorMin({0, 0});
        rt->anchorMax({1, 1});
        rt->sizeDelta({0, 0});
        mask = go->AddComponent<engine::HollowOutMask>();
        mask->color({0, 0, 0, 0.6f});
        mask->target(inside->transformAs<engine::RectTransform>());
        Frames(1);
    }
    engine::GameObject* inside = nullptr;
    engine::GameObject* outside = nullptr;
    engine::HollowOutMask* mask = nullptr;
    int insideClicks = 0, outsideClicks = 0;
};

TEST_F(HollowOutMask, APressOutsideTheHoleIsSwallowedAndOneInsideReachesTheButton) {
    Click(outside);
    EXPECT_EQ(outsideClicks, 0);
    Click(inside);
    EXPECT_EQ(insideClicks, 1);
    // Without a target it covers everything.
    mask->target(nullptr);
    Click(inside);
    EXPECT_EQ(insideClicks, 1);
}

TEST_F(HollowOutMask, TheMeshLeavesTheHoleOpenWhereverTheTargetGoes) {
    // A ring around a hole inside the mask.
    EXPECT_EQ(mask->mesh().vertices().size(), 8u);
    EXPECT_EQ(mask->mesh().indices().size(), 24u);
    const engine::Rect hole = mask->Hole();
    EXPECT_NEAR(hole.width, 200, 1e-3);
    EXPECT_NEAR(hole.height, 120, 1e-3);
    EXPECT_NEAR(hole.center().x, -150, 1e-3);
    EXPECT_NEAR(hole.center().y, 200, 1e-3);

    inside->transformAs<engine::RectTransform>()->anchoredPosition({100, -100});
    Frames(1);
    EXPECT_NEAR(mask->Hole().center().x, 100, 1e-3);
    // The mesh followed: the hole's lower-left corner moved.
    bool bandAtNewEdge = false;
    for (const auto& v : mask->mesh().vertices())
        if (std::abs(v.position.y - -160) < 1e-3f && std::abs(v.position.x - 0) < 1e-3f) bandAtNewEdge = true;
    EXPECT_TRUE(bandAtNewEdge);

    // A target off the mask leaves no hole: one quad.
    inside->transformAs<engine::RectTransform>()->anchoredPosition({5000, 0});
    Frames(1);
    EXPECT_EQ(mask->mesh().vertices().size(), 4u);
    mask->target(nullptr);
    EXPECT_EQ(mask->mesh().vertices().size(), 4u);
}

}  // namespace hollow_out_mask_test

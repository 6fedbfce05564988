// Rectangles anchored to their parents: placement, resizing, re-parenting and copies.
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace rect_transform_test {

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using RT = engine::RectTransform;

class RectTransform : public testsupport::EngineTest {
protected:
    RT* Make(const char* name, RT* parent = nullptr) {
        return GameObject::CreateWith<RT>(name, parent)->transformAs<RT>();
    }
    void SetUp() override {
        EngineTest::SetUp();
        parent = Make("Parent");
        parent->sizeDelta({400, 200});
    }
    RT* parent = nullptr;
};

void ExpectRect(Rect r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST_F(RectTransform, PlacementFromAnchorsPivotAndAnchoredPosition) {
    struct Case {
        const char* what;
        Vector2 amin, amax, pivot, pos, size;
        Vector2 local;   // expected local position
        Vector2 extent;  // expected rect size
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {10, 20}, {100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {100, 50}, {-195, 95}, {100, 50}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {0, 0}, {380, 160}},
        {"bottom edge stretched", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}, {0, -90}, {400, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RT* r = Make("Child", parent);
        r->anchorMin(c.amin);
        r->anchorMax(c.amax);
        r->pivot(c.pivot);
        r->sizeDelta(c.size);
        r->anchoredPosition(c.pos);
        EXPECT_NEAR(r->localPosition().x, c.local.x, 1e-3f);
        EXPECT_NEAR(r->localPosition().y, c.local.y, 1e-3f);
        EXPECT_NEAR(r->rect().width, c.extent.x, 1e-3f);
        EXPECT_NEAR(r->rect().height, c.extent.y, 1e-3f);
    }
}

TEST_F(RectTransform, ParentResizeMovesAndResizesAnchoredDescendants) {
    RT* panel = Make("Panel", parent);
    panel->anchorMin({0, 0});
    panel->anchorMax({1, 1});
    panel->sizeDelta({0, 0});
    RT* corner = Make("Corner", panel);
    corner->anchorMin({1, 1});
    corner->anchorMax({1, 1});
    corner->anchoredPosition({-10, -10});
    parent->sizeDelta({600, 300});
    ExpectRect(panel->rect(), -300, -150, 600, 300);
    EXPECT_NEAR(corner->localPosition().x, 290, 1e-3f);
    EXPECT_NEAR(corner->localPosition().y, 140, 1e-3f);
    EXPECT_NEAR(corner->position().x, 290, 1e-3f);
    // The pivot moves the rectangle, and children anchored to it follow.
    panel->pivot({0, 0});
    EXPECT_NEAR(corner->localPosition().x, 590, 1e-3f);
    EXPECT_NEAR(corner->position().x, 290, 1e-3f);
    parent->anchoredPosition3D({5, 0, 3});
    EXPECT_NEAR(corner->position().x, 295, 1e-3f);
    EXPECT_NEAR(corner->position().z, 3, 1e-3f);
}

TEST_F(RectTransform, LocalPositionWrittenDirectlyBecomesTheAnchoredPosition) {
    RT* r = Make("Child", parent);
    r->anchorMin({0, 0});
    r->anchorMax({0, 0});
    r->localPosition({-150, -50, 7});
    EXPECT_EQ(r->anchoredPosition(), (Vector2{50, 50}));
    EXPECT_EQ(r->anchoredPosition3D().z, 7);
    r->position({0, 0, 0});  // world position through the parent
    EXPECT_EQ(r->anchoredPosition(), (Vector2{200, 100}));
}

TEST_F(RectTransform, OffsetsAndEdgeHelpers) {
    RT* r = Make("Child", parent);
    r->anchorMin({0, 0});
    r->anchorMax({1, 1});
    r->offsetMin({10, 20});
    r->offsetMax({-30, -40});
    ExpectRect(r->rect(), -180, -70, 360, 140);
    EXPECT_EQ(r->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(r->offsetMax(), (Vector2{-30, -40}));

    r->SetSizeWithCurrentAnchors(RT::Axis::Horizontal, 100);
    EXPECT_NEAR(r->rect().width, 100, 1e-3f);
    r->SetInsetAndSizeFromParentEdge(RT::Edge::Top, 5, 50);
    EXPECT_NEAR(r->rect().height, 50, 1e-3f);
    EXPECT_NEAR(r->localPosition().y + r->rect().y + r->rect().height, 100 - 5, 1e-3f);
}

TEST_F(RectTransform, WorldCornersFollowScaleAndRotation) {
    RT* r = Make("Child", parent);
    r->sizeDelta({100, 50});
    r->localScale({2, 2, 1});
    auto c = r->GetWorldCorners();
    EXPECT_TRUE(engine::Approximately(c[0], {-100, -50, 0}));
    EXPECT_TRUE(engine::Approximately(c[2], {100, 50, 0}));
    r->localEulerAngles({0, 0, 90});
    c = r->GetWorldCorners();
    EXPECT_TRUE(engine::Approximately(c[0], {50, -100, 0}, 1e-3f));
}

TEST_F(RectTransform, ReparentingKeepsAnchoredPlacementOrWorldPosition) {
    RT* other = Make("Other");
    other->sizeDelta({1000, 1000});
    other->localPosition({500, 0, 0});
    RT* r = Make("Child", parent);
    r->anchorMin({0, 0});
    r->anchorMax({0, 0});
    r->anchoredPosition({10, 10});

    r->SetParent(other, false);
    EXPECT_EQ(r->anchoredPosition(), (Vector2{10, 10}));
    EXPECT_NEAR(r->localPosition().x, -490, 1e-3f);

    Vector3 world = r->position();
    r->SetParent(parent, true);
    EXPECT_TRUE(engine::Approximately(r->position(), world, 1e-3f));
    EXPECT_NEAR(r->anchoredPosition().x, world.x + 200, 1e-3f);
}

TEST_F(RectTransform, InstantiateCopiesTheRectangleAndResolvesInItsNewParent) {
    RT* r = Make("Stretch", parent);
    r->anchorMin({0, 0});
    r->anchorMax({1, 1});
    r->sizeDelta({-10, -10});
    RT* other = Make("Other");
    other->sizeDelta({100, 100});
    GameObject* copy = Instantiate(r->gameObject(), other, false);
    auto* c = copy->transformAs<RT>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->anchorMax(), (Vector2{1, 1}));
    EXPECT_NEAR(c->rect().width, 90, 1e-3f);
    EXPECT_NEAR(r->rect().width, 390, 1e-3f);
}

}  // namespace

}  // namespace rect_transform_test

// Rectangles anchored to their parents: placement, resizing, re-parenting and copies.
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/ui/PrefabLoader.h"
#include "support/EngineFixture.h"

namespace rect_transform_test {

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using RT = engine::RectTransform;

// The fixture takes the name RectTransform for the test names, which hides the engine's class of
// that name in here, so the tests write RT for the engine's type.
class RectTransform : public testsupport::EngineTest {
protected:
    RT* Make(const char* name, RT* parent = nullptr) {
        return GameObject::CreateWith<RT>(name, parent)->transformAs<RT>();
    }
    void SetUp() override {
        EngineTest::SetUp();
        parent = Make("Parent");
        // With the pivot at its centre this parent spans -200 to 200 across and -100 to 100 up.
        // The expected numbers in the tests below are worked out from those edges.
        parent->sizeDelta({400, 200});
    }
    RT* parent = nullptr;
};

// The x and y of a rect are its lower-left corner measured from the pivot, not from the parent: a
// centred 600 x 300 rectangle starts at -300, -150.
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
    // The size is the anchor span plus the size delta, and the position is counted from the
    // pivot's place within the anchors. For the bottom edge case the anchors span the full 400 at
    // y = -100, so the rectangle is 400 + 0 wide and 0 + 30 high, and its pivot sits at -100 + 10
    // = -90.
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
    // Only the topmost size changes, and it has to reach two levels down: the panel stretches to
    // 600 x 300, and the corner, 10 in from the panel's upper right, lands at 300 - 10 = 290 and
    // 150 - 10 = 140.
    parent->sizeDelta({600, 300});
    ExpectRect(panel->rect(), -300, -150, 600, 300);
    EXPECT_NEAR(corner->localPosition().x, 290, 1e-3f);
    EXPECT_NEAR(corner->localPosition().y, 140, 1e-3f);
    EXPECT_NEAR(corner->position().x, 290, 1e-3f);
    // The pivot moves the rectangle, and children anchored to it follow.
    panel->pivot({0, 0});
    // With its pivot at the lower left the panel's own rectangle runs from 0 to 600, so the
    // corner's local x is 600 - 10 = 590. The panel's position moved to -300 at the same time,
    // which leaves the world x at 590 - 300 = 290.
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
    // The anchor is the parent's lower-left corner at -200, -100, so the anchored position comes
    // out as -150 + 200 = 50 and -50 + 100 = 50. The z has no anchor and passes through unchanged.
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
    // Each offset runs from an anchor to the matching corner of the rectangle. The width is 400 -
    // 10 - 30 = 360 and the height 200 - 20 - 40 = 140, and the centred pivot puts the lower-left
    // corner at -180, -70.
    r->offsetMin({10, 20});
    r->offsetMax({-30, -40});
    ExpectRect(r->rect(), -180, -70, 360, 140);
    EXPECT_EQ(r->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(r->offsetMax(), (Vector2{-30, -40}));

    // The anchors still span 400 across, so a width of 100 has to come from a size delta of 100 -
    // 400 = -300.
    r->SetSizeWithCurrentAnchors(RT::Axis::Horizontal, 100);
    EXPECT_NEAR(r->rect().width, 100, 1e-3f);
    r->SetInsetAndSizeFromParentEdge(RT::Edge::Top, 5, 50);
    EXPECT_NEAR(r->rect().height, 50, 1e-3f);
    // Position plus the rect's y and height gives the top edge in the parent's space, whatever the
    // pivot is. The parent's top is at 100, so an inset of 5 puts it at 95.
    EXPECT_NEAR(r->localPosition().y + r->rect().y + r->rect().height, 100 - 5, 1e-3f);
}

TEST_F(RectTransform, WorldCornersFollowScaleAndRotation) {
    RT* r = Make("Child", parent);
    r->sizeDelta({100, 50});
    r->localScale({2, 2, 1});
    auto c = r->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right. Scale 2 doubles the half extents of
    // 50 and 25.
    EXPECT_TRUE(engine::Approximately(c[0], {-100, -50, 0}));
    EXPECT_TRUE(engine::Approximately(c[2], {100, 50, 0}));
    r->localEulerAngles({0, 0, 90});
    c = r->GetWorldCorners();
    // A quarter turn takes x, y to -y, x, so -100, -50 becomes 50, -100: the corners keep their
    // index and turn with the rectangle. The tolerance is given because the turn brings in
    // rounding.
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

    // Without keeping the world placement the anchored position stays at 10, 10 and the local one
    // is worked out anew: the new parent's left edge is at -500, so x becomes -490.
    r->SetParent(other, false);
    EXPECT_EQ(r->anchoredPosition(), (Vector2{10, 10}));
    EXPECT_NEAR(r->localPosition().x, -490, 1e-3f);

    Vector3 world = r->position();
    r->SetParent(parent, true);
    EXPECT_TRUE(engine::Approximately(r->position(), world, 1e-3f));
    // Keeping the world placement works the other way round: the world x of 500 - 490 = 10 is held
    // and the anchored x becomes 10 + 200 = 210, counted from the parent's left edge at -200.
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
    // The copy keeps the size delta of -10 and not the finished size, so it is 100 - 10 = 90 wide
    // in its new parent while the source stays at 400 - 10 = 390.
    EXPECT_NEAR(c->rect().width, 90, 1e-3f);
    EXPECT_NEAR(r->rect().width, 390, 1e-3f);
}

// The world placement worked out afresh from the local fields, by the transform's own sums.
Vector3 FreshPoint(const engine::Transform* t, Vector3 p) {
    // Past the root there is nothing left to apply, so the point is already in world space.
    if (!t) return p;
    // Scale, then rotation, then translation, one level at a time from the inside out. The results
    // are compared exactly, so regrouping these sums could change the last bits and fail the test.
    return FreshPoint(t->parent(),
                      t->localRotation() * Vector3::Scale(p, t->localScale()) + t->localPosition());
}
engine::Quaternion FreshRotation(const engine::Transform* t) {
    return t->parent() ? FreshRotation(t->parent()) * t->localRotation() : t->localRotation();
}
// Scales are multiplied by component and rotations between the levels are left out, which is what
// the lossy scale is compared with.
Vector3 FreshScale(const engine::Transform* t) {
    return t->parent() ? Vector3::Scale(FreshScale(t->parent()), t->localScale()) : t->localScale();
}

// A chain parent > mid > child > leaf whose world placements are read (and kept) before a
// change: after it every read gives, to the bit, what the local fields give afresh.
TEST_F(RectTransform, KeptWorldPlacementsFollowEveryChangeAbove) {
    // Passed to the change by reference, because a case may point its members at other objects for
    // the second round of checks.
    struct Chain {
        RT *mid, *child, *leaf;
        RT* other;
    };
    struct Case {
        const char* what;
        void (*change)(RT* parent, Chain& c);
    };
    const Case cases[] = {
        {"parent's local position set",
         [](RT* p, Chain&) {
             p->localPosition({30, -20, 1});
         }},
        {"parent turned and scaled",
         [](RT* p, Chain&) {
             p->localEulerAngles({0, 0, 30});
             p->localScale({2, 0.5f, 1});
         }},
        {"parent's anchored position",
         [](RT* p, Chain&) {
             p->anchoredPosition({-70, 15});
         }},
        {"parent resized: the stretched mid is laid out again",
         [](RT* p, Chain&) {
             p->sizeDelta({600, 300});
         }},
        {"mid's anchors and pivot",
         [](RT*, Chain& c) {
             c.mid->anchorMin({0, 0});
             c.mid->pivot({0, 1});
         }},
        {"mid moved under another parent keeping its world placement",
         [](RT*, Chain& c) { c.mid->SetParent(c.other, true); }},
        {"mid moved under another parent keeping its local placement",
         [](RT*, Chain& c) { c.mid->SetParent(c.other, false); }},
        {"child made a root", [](RT*, Chain& c) { c.child->SetParent(nullptr, false); }},
        {"parent moved while the mid is switched off, then switched on",
         [](RT* p, Chain& c) {
             // A move made while the branch is inactive must still outdate what was read from it,
             // or the leaf would show its old place once switched on again.
             c.mid->gameObject()->SetActive(false);
             (void)c.leaf->position();  // read while off
             p->localPosition({-5, 44, 0});
             c.mid->gameObject()->SetActive(true);
         }},
        {"a template's copy put in the chain's place",
         [](RT* p, Chain& c) {
             GameObject* original = engine::PrefabLoader::Parse(
                 R"({ "rect": { "anchor": "stretch", "margin": [5, 5, 5, 5], "rotation": 15 },
                      "children": [ { "name": "Kid", "rect": { "pos": [12, -7], "size": [20, 20] } } ] })",
                 "Prefabs/UI/Kept.json");
             GameObject* copy = engine::Instantiate(original, p, false);
             // The second pass now checks the copy. The chain built for this case stays under the
             // parent and is destroyed with the parent's other children.
             c.mid = copy->transformAs<RT>();
             c.child = c.mid->Find("Kid")->gameObject()->transformAs<RT>();
             (void)c.child->position();  // kept, then the parent moves
             p->localPosition({9, 9, 0});
             c.leaf = c.child;
         }},
    };
    // The parent is shared by the cases. Its position and rotation are set again here, but its
    // scale and size stay as earlier cases left them, so the checks compare with freshly computed
    // values and not with fixed numbers.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        parent->localPosition({100, 50, 0});
        parent->localEulerAngles({0, 0, 10});
        Chain c{};
        c.mid = Make("Mid", parent);
        c.mid->anchorMin({0, 0});
        c.mid->anchorMax({1, 1});
        c.mid->sizeDelta({-40, -20});
        c.child = Make("Child", c.mid);
        c.child->anchorMin({1, 1});
        c.child->anchorMax({1, 1});
        c.child->anchoredPosition({-10, -10});
        c.leaf = Make("Leaf", c.child);
        c.leaf->anchoredPosition({3, 4});
        c.leaf->localScale({1.5f, 1.5f, 1});
        c.other = Make("Other");
        c.other->localPosition({-300, 0, 0});
        c.other->localEulerAngles({0, 0, -45});
        for (int pass = 0; pass < 2; ++pass) {  // before the change (reads kept), then after it
            for (RT* t : {c.mid, c.child, c.leaf}) {
                // The local position is already in the parent's space, so the fresh sum starts at
                // the parent. EXPECT_EQ is meant: a kept value has to match to the bit.
                EXPECT_EQ(t->position(), FreshPoint(t->parent(), t->localPosition())) << t->name() << pass;
                EXPECT_EQ(t->rotation(), FreshRotation(t)) << t->name() << pass;
                EXPECT_EQ(t->lossyScale(), FreshScale(t)) << t->name() << pass;
            }
            if (pass == 0) k.change(parent, c);
        }
        // The objects are collected before the first is destroyed, since immediate destruction
        // would change the list of children during the loop. A child made a root is found neither
        // under the parent nor under the other object, so it is added by itself.
        std::vector<GameObject*> gone{c.other->gameObject()};
        if (!c.child->parent()) gone.push_back(c.child->gameObject());
        for (engine::Transform* kid : parent->children()) gone.push_back(kid->gameObject());
        for (GameObject* go : gone) engine::Object::DestroyImmediate(go);
    }
}

}  // namespace

}  // namespace rect_transform_test

// The canvas covers the screen through its camera, 750 units wide in portrait; what it draws is
// listed in drawing order with group alpha, mask clips and nested sorting.
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

namespace canvas_test {

namespace {

using namespace engine;

// The fixture shares its name with the component, and inside this namespace the fixture's name
// hides the other, so the tests write engine::Canvas when they mean the component. The canvas, its
// camera and the event system are reached through root, and canvas() is the parent handed to Box.
class Canvas : public uitest::UiTest {};

TEST_F(Canvas, ScalesToTheReferenceWidthAndIsFoundByName) {
    struct Case {
        int w, h;
        float scale, height;
    };
    // The scale is the screen width over 750 and the height is the screen height over that scale:
    // 1080 / 750 = 1.44 and 1920 / 1.44 = 1333.33; 1125 / 750 = 1.5 and 2436 / 1.5 = 1624. A new
    // case has to keep both relations.
    const Case cases[] = {{1080, 1920, 1.44f, 1333.333f},
                          {750, 1334, 1, 1334},
                          {1125, 2436, 1.5f, 1624},
                          {540, 960, 0.72f, 1333.333f}};
    for (const Case& c : cases) {
        Screen::SetResolution(c.w, c.h);
        // The scale and the rect are read after a frame has run at the new resolution.
        Frames(1);
        auto* rt = root.canvas->rectTransform();
        EXPECT_NEAR(root.canvas->scaleFactor(), c.scale, 1e-4f) << c.w;
        EXPECT_NEAR(rt->rect().width, 750, 1e-2f) << c.w;
        EXPECT_NEAR(rt->rect().height, c.height, 1e-2f) << c.w;
        // The canvas's corners are the screen's corners through the UI camera.
        auto corners = rt->GetWorldCorners();
        // Corner 0 is the lower left and corner 2 the upper right, so together they must land on
        // (0, ...) and (w, h) in pixels.
        Vector3 ll = root.camera->WorldToScreenPoint(corners[0]);
        Vector3 ur = root.camera->WorldToScreenPoint(corners[2]);
        EXPECT_NEAR(ll.x, 0, 0.05f);
        EXPECT_NEAR(ur.x, c.w, 0.05f);
        EXPECT_NEAR(ur.y, c.h, 0.05f);
    }
    EXPECT_EQ(GameObject::Find("Canvas"), root.canvas->gameObject());
    EXPECT_EQ(GameObject::Find("UICamera"), root.camera->gameObject());
    // A path with a slash names a child below its parent, so this also pins the event system as a
    // child of the canvas.
    EXPECT_EQ(GameObject::Find("Canvas/EventSystem"), root.eventSystem->gameObject());
}

TEST_F(Canvas, ScreenPointsAndCanvasPointsRoundTrip) {
    Vector2 p{123, 456};
    Vector3 w = root.canvas->ScreenToWorld(p);
    Vector2 back = root.canvas->WorldToScreen(w);
    EXPECT_NEAR(back.x, p.x, 1e-2f);
    EXPECT_NEAR(back.y, p.y, 1e-2f);
    Vector2 local;
    // (540, 960) is the middle of a 1080 x 1920 screen, and it maps to (0, 0): the canvas's local
    // origin lies at its centre, not in a corner.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(root.canvas->rectTransform(),
                                                                         {540, 960}, root.camera, local));
    EXPECT_NEAR(local.x, 0, 1e-2f);
    EXPECT_NEAR(local.y, 0, 1e-2f);
}

TEST_F(Canvas, TheDrawListHasGroupAlphaMaskClipsAndNestedSorting) {
    GameObject* panel = Box("Panel", canvas(), {0, 0}, {400, 400});
    panel->AddComponent<CanvasGroup>()->alpha(0.5f);
    // Hiding the mask's graphic leaves its clipping at work: Panel stays in the list as an item
    // that isn't visible, and Inner is still clipped.
    panel->AddComponent<Mask>()->showMaskGraphic(false);
    GameObject* inner = Box("Inner", panel->transform(), {0, 0}, {100, 100});
    inner->AddComponent<CanvasGroup>()->alpha(0.5f);
    GameObject* popup = Box("Popup", canvas(), {0, 0}, {50, 50});
    auto* nested = popup->AddComponent<engine::Canvas>();
    // With its own sorting the popup leaves the root canvas's batch. Popup is a sibling between
    // Panel and Last, yet it's missing from the first batch's names and drawn after Last.
    nested->overrideSorting(true);
    nested->sortingOrder(10);
    GameObject* last = Box("Last", canvas(), {0, 0}, {50, 50});
    Frames(1);

    auto batches = UiDrawList::Build();
    ASSERT_EQ(batches.size(), 2u);
    std::vector<std::string> names;
    for (auto& item : batches[0].items) names.push_back(item.graphic->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Inner", "Last"}));
    EXPECT_FALSE(batches[0].items[0].visible);  // the mask's own graphic is hidden
    // Group alphas multiply down the tree: 0.5 on Panel times 0.5 on Inner gives 0.25.
    EXPECT_FLOAT_EQ(batches[0].items[1].alpha, 0.25f);
    EXPECT_TRUE(batches[0].items[1].clipped);
    // The clip is in screen pixels, not canvas units: the mask is 400 units wide, and at 1.44
    // pixels a unit that makes 576.
    EXPECT_NEAR(batches[0].items[1].clip.width, 400 * 1.44f, 0.1f);
    EXPECT_FALSE(batches[0].items[2].clipped);
    EXPECT_EQ(batches[1].canvas, nested);  // drawn after the root canvas
    EXPECT_EQ(batches[1].items[0].graphic->gameObject(), popup);
    (void)last;
}

// The graphics of a list in order, with where each lands on screen.
std::vector<std::string> Listed(const std::vector<UiCanvasBatch>& batches) {
    // Lists are turned into text so that two of them compare with one == and a failure prints what
    // differs. std::to_string keeps six decimals, so smaller differences don't count. A change
    // shows up here only through the fields written below, so a new case has to alter at least one
    // of them.
    std::vector<std::string> out;
    for (const UiCanvasBatch& b : batches) {
        out.push_back("batch of " + b.canvas->name());
        for (const UiDrawItem& i : b.items)
            out.push_back(i.graphic->name() + " " + std::to_string(i.origin.x) + "," +
                          std::to_string(i.origin.y) + " " + std::to_string(i.axisX.x) + "," +
                          std::to_string(i.axisY.y) + " a" + std::to_string(i.alpha) +
                          (i.visible ? "" : " hidden") +
                          (i.clipped ? " clip" + std::to_string(i.clip.width) : ""));
    }
    return out;
}

// The kept list is built again after each change that alters what is drawn (after a move only the
// moved placements are worked out again), and then equals a fresh build; frames and hit tests
// without a change build nothing.
TEST_F(Canvas, TheKeptDrawListIsBuiltAgainOnlyAfterAChange) {
    struct Scene {
        GameObject *panel, *a, *b, *hidden;
    };
    struct Case {
        const char* what;
        // A plain function pointer takes lambdas without captures, so a change reaches its objects
        // through the Scene argument.
        void (*change)(Scene& s);
        // When set, the refresh count must rise and the build count stay; when not set, the other
        // way round.
        bool move = false;  ///< worked out again without a walk
    };
    const Case cases[] = {
        {"activated", [](Scene& s) { s.hidden->SetActive(true); }},
        {"deactivated", [](Scene& s) { s.a->SetActive(false); }},
        {"moved",
         [](Scene& s) {
             s.a->transformAs<RectTransform>()->anchoredPosition({30, 40});
         },
         true},
        {"parent moved",
         [](Scene& s) {
             s.panel->transform()->localPosition({-50, 10, 0});
         },
         true},
        {"parent turned",
         [](Scene& s) {
             // Turning shows in the axes as well as the origins: a horizontal axis turned by 20
             // degrees keeps about 0.94 of its x part.
             s.panel->transform()->localEulerAngles({0, 0, 20});
         },
         true},
        {"mask resized",
         [](Scene& s) {
             // A mask's size sets the clip of what lies under it, here from 400 to 300 units (576
             // to 432 pixels), so this counts as a rebuild and not as a move.
             s.panel->transformAs<RectTransform>()->sizeDelta({300, 400});
         }},
        {"parent resized under a stretched child",
         [](Scene& s) {
             // B's anchors run from 0 to 1 across the panel, so its width follows the panel's
             // although B itself isn't touched.
             s.panel->transformAs<RectTransform>()->sizeDelta({500, 100});
         }},
        {"graphic disabled", [](Scene& s) { s.a->GetComponent<Image>()->enabled(false); }},
        {"graphic added",
         [](Scene& s) {
             GameObject::CreateWith<RectTransform>("New", s.panel->transform())->AddComponent<Image>();
         }},
        {"destroyed", [](Scene& s) { Object::Destroy(s.a); }},
        {"reordered", [](Scene& s) { s.b->transform()->SetAsFirstSibling(); }},
        {"reparented", [](Scene& s) { s.b->transform()->SetParent(s.a->transform(), false); }},
        {"group alpha", [](Scene& s) { s.panel->GetComponent<CanvasGroup>()->alpha(0.25f); }},
        {"mask hides its graphic", [](Scene& s) { s.panel->GetComponent<Mask>()->showMaskGraphic(false); }},
        {"nested canvas sorted apart",
         [](Scene& s) {
             // B gets a batch of its own, so both the batch headings and the order of the items
             // change.
             auto* c = s.b->AddComponent<engine::Canvas>();
             c->overrideSorting(true);
             c->sortingOrder(3);
         }},
        {"screen resized", [](Scene&) { Screen::SetResolution(750, 1334); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Set again for each case because one of the changes resizes the screen; no case depends
        // on what ran before it.
        Screen::SetResolution(1080, 1920);
        Scene s;
        s.panel = Box("Panel", canvas(), {0, 0}, {400, 400});
        s.panel->AddComponent<CanvasGroup>()->alpha(0.5f);
        s.panel->AddComponent<Mask>();
        s.a = Box("A", s.panel->transform(), {-100, 0}, {100, 100});
        s.b = Box("B", s.panel->transform(), {100, 0}, {100, 100});
        auto* brt = s.b->transformAs<RectTransform>();
        brt->anchorMin({0, 0});
        brt->anchorMax({1, 0});
        s.hidden = Box("Hidden", s.panel->transform(), {0, 100}, {50, 50});
        // Inactive from the start, so that the "activated" case has something to bring into the
        // list.
        s.hidden->SetActive(false);
        Frames(1);
        // Asking for the list brings it up to date first; the counters are read after that, so
        // this work isn't counted against the quiet stretch below.
        const auto before = Listed(UiSystem::Get().DrawList());
        const int builds = UiSystem::Get().drawListBuilds();
        const int refreshes = UiSystem::Get().drawListRefreshes();
        Frames(2);
        // The click lands in the middle of the screen, over the panel, so hit tests run against
        // the kept list and must not cause a build.
        Click(Vector2{540, 960});
        s.a->SetActive(false);  // and on again before the list is asked for
        s.a->SetActive(true);
        s.hidden->transform()->SetAsLastSibling();  // already last
        Frames(1);
        EXPECT_EQ(UiSystem::Get().drawListBuilds(), builds) << "no change";
        EXPECT_EQ(UiSystem::Get().drawListRefreshes(), refreshes) << "no change";
        EXPECT_EQ(Listed(UiSystem::Get().DrawList()), before);

        k.change(s);
        Frames(1);
        const auto after = Listed(UiSystem::Get().DrawList());
        // Compared with > and not with an exact number: what counts is which of the two kinds of
        // work ran, not how often.
        EXPECT_EQ(UiSystem::Get().drawListBuilds() > builds, !k.move);
        EXPECT_EQ(UiSystem::Get().drawListRefreshes() > refreshes, k.move);
        // Guards the case itself: a change that left the text as it was would make the next check
        // prove nothing.
        EXPECT_NE(after, before);
        // The kept list must match one built from nothing, whichever way it was brought up to
        // date.
        EXPECT_EQ(after, Listed(UiDrawList::Build()));
        // Destroyed at once, so the next case begins on a canvas without this panel.
        Object::DestroyImmediate(s.panel);
    }
}

}  // namespace

}  // namespace canvas_test

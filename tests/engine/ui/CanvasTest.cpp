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

namespace canvas_test {

namespace {

using namespace engine;

class Canvas : public uitest::UiTest {};

TEST_F(Canvas, ScalesToTheReferenceWidthAndIsFoundByName) {
    struct Case {
        int w, h;
        float scale, height;
    };
    const Case cases[] = {{1080, 1920, 1.44f, 1333.333f},
                          {750, 1334, 1, 1334},
                          {1125, 2436, 1.5f, 1624},
                          {540, 960, 0.72f, 1333.333f}};
    for (const Case& c : cases) {
        Screen::SetResolution(c.w, c.h);
        Frames(1);
        auto* rt = root.canvas->rectTransform();
        EXPECT_NEAR(root.canvas->scaleFactor(), c.scale, 1e-4f) << c.w;
        EXPECT_NEAR(rt->rect().width, 750, 1e-2f) << c.w;
        EXPECT_NEAR(rt->rect().height, c.height, 1e-2f) << c.w;
        // The canvas's corners are the screen's corners through the UI camera.
        auto corners = rt->GetWorldCorners();
        Vector3 ll = root.camera->WorldToScreenPoint(corners[0]);
        Vector3 ur = root.camera->WorldToScreenPoint(corners[2]);
        EXPECT_NEAR(ll.x, 0, 0.05f);
        EXPECT_NEAR(ur.x, c.w, 0.05f);
        EXPECT_NEAR(ur.y, c.h, 0.05f);
    }
    EXPECT_EQ(GameObject::Find("Canvas"), root.canvas->gameObject());
    EXPECT_EQ(GameObject::Find("UICamera"), root.camera->gameObject());
    EXPECT_EQ(GameObject::Find("Canvas/EventSystem"), root.eventSystem->gameObject());
}

TEST_F(Canvas, ScreenPointsAndCanvasPointsRoundTrip) {
    Vector2 p{123, 456};
    Vector3 w = root.canvas->ScreenToWorld(p);
    Vector2 back = root.canvas->WorldToScreen(w);
    EXPECT_NEAR(back.x, p.x, 1e-2f);
    EXPECT_NEAR(back.y, p.y, 1e-2f);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(root.canvas->rectTransform(),
                                                                         {540, 960}, root.camera, local));
    EXPECT_NEAR(local.x, 0, 1e-2f);
    EXPECT_NEAR(local.y, 0, 1e-2f);
}

TEST_F(Canvas, TheDrawListHasGroupAlphaMaskClipsAndNestedSorting) {
    GameObject* panel = Box("Panel", canvas(), {0, 0}, {400, 400});
    panel->AddComponent<CanvasGroup>()->alpha(0.5f);
    panel->AddComponent<Mask>()->showMaskGraphic(false);
    GameObject* inner = Box("Inner", panel->transform(), {0, 0}, {100, 100});
    inner->AddComponent<CanvasGroup>()->alpha(0.5f);
    GameObject* popup = Box("Popup", canvas(), {0, 0}, {50, 50});
    auto* nested = popup->AddComponent<engine::Canvas>();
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
    EXPECT_FLOAT_EQ(batches[0].items[1].alpha, 0.25f);
    EXPECT_TRUE(batches[0].items[1].clipped);
    EXPECT_NEAR(batches[0].items[1].clip.width, 400 * 1.44f, 0.1f);
    EXPECT_FALSE(batches[0].items[2].clipped);
    EXPECT_EQ(batches[1].canvas, nested);  // drawn after the root canvas
    EXPECT_EQ(batches[1].items[0].graphic->gameObject(), popup);
    (void)last;
}

}  // namespace

}  // namespace canvas_test

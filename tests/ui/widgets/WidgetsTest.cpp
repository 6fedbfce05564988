// Input and layout widgets: the two-state toggle, screen-shape adaptation, the event relay, and
// the fading image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/ScreenTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "ui/CToggle.h"
#include "ui/UIAdaptation.h"
#include "ui/UIEventListener.h"
#include "ui/UIMgr.h"
#include "ui/UI_FadeOut.h"

namespace {

// Tests four widgets by building them on a simulated canvas, sending clicks, drags or frames, and
// reading back images, positions and callbacks. Many objects are built inactive, given their
// fields and then activated, because the widgets read those fields when they are created or
// enabled. The fixtures share a screen base and a reset of the UI manager. Pointer helpers work in
// screen pixels while layout works in canvas units, so drag distances are converted with kPx.
class WidgetsFixture : public uitest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UIMgr::ResetForTests();
    }
    // The ratio is 1.44, so a drag of 100 canvas units is 144 pixels.
    static constexpr float kPx = 1080.0f / 750.0f;  // screen pixels per canvas unit
};

}  // namespace

namespace widgetstest {
class CToggle : public WidgetsFixture {
protected:
    // A toggle built inactive, so its creation step runs with the fields set, as from a template.
    ::CToggle* Make(bool initial, std::vector<bool>* heard) {
        go = Box("Toggle", canvas(), {0, 0}, {200, 80});
        go->SetActive(false);
        go->AddComponent<engine::Button>();
        auto* t = go->AddComponent<::CToggle>();
        t->bgSprite = go->GetComponent<engine::Image>();
        t->imgOff = Box("Off", go->transform(), {-50, 0}, {60, 60})->GetComponent<engine::Image>();
        t->imgOn = Box("On", go->transform(), {50, 0}, {60, 60})->GetComponent<engine::Image>();
        t->bgSpriteOn = engine::Sprite::Placeholder("bgOn");
        t->bgSpriteOff = engine::Sprite::Placeholder("bgOff");
        t->ImgOnSprite = engine::Sprite::Placeholder("on");
        t->imgOffSprite = engine::Sprite::Placeholder("off");
        t->isOn = initial;
        // Attached before activation so that the calls made during creation are heard. The
        // listener keeps the pointer, so the vector must outlive the toggle's use.
        t->onValueChanged.AddListener([heard](bool v) { heard->push_back(v); });
        go->SetActive(true);
        return t;
    }
    // Set by Make; null until then.
    engine::GameObject* go = nullptr;
};
class UIAdaptation : public WidgetsFixture {};
class UIEventListener : public WidgetsFixture {};
class UI_FadeOut : public WidgetsFixture {};

TEST_F(CToggle, CreationTellsTheInitialStateTwiceAndClicksFlipIt) {
    std::vector<bool> heard;
    ::CToggle* t = Make(true, &heard);
    // Activation alone announces the initial value two times, before a click or a SetToggle call.
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_EQ(t->imgOff->sprite(), t->imgOffSprite);
    EXPECT_EQ(t->imgOn->sprite(), t->ImgOnSprite);

    // Invokes the button's event directly, without a pointer, so this covers the toggle's hook on
    // the button and not hit testing.
    go->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_FALSE(t->isOn);
    go->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(t->isOn);
    EXPECT_EQ(heard, (std::vector<bool>{true, true, false, true}));
}

TEST_F(CToggle, EachStateShowsItsImagesAndBackground) {
    std::vector<bool> heard;
    ::CToggle* t = Make(false, &heard);
    struct Case {
        bool on;
        const char* bg;
        bool offShown, onShown;
    };
    // True goes with bgOff and the Off image, false with bgOn and the On image. The repeated false
    // checks that setting the same value again keeps the images and is still announced.
    for (const Case& c : {Case{true, "bgOff", true, false}, Case{false, "bgOn", false, true},
                          Case{false, "bgOn", false, true}}) {
        // Drops the calls heard at creation and in earlier cases, leaving just the one made by
        // SetToggle below.
        heard.clear();
        t->SetToggle(c.on);
        EXPECT_EQ(t->bgSprite->sprite()->name(), c.bg) << c.on;
        EXPECT_EQ(t->imgOff->gameObject()->activeSelf(), c.offShown) << c.on;
        EXPECT_EQ(t->imgOn->gameObject()->activeSelf(), c.onShown) << c.on;
        EXPECT_EQ(heard, std::vector<bool>{c.on}) << "every call tells its value, changed or not";
    }
}

TEST_F(UIAdaptation, MovesNotchSensitiveElementsOnlyNearRatio216) {
    struct Case {
        int w, h;
        float dy;
    };
    // The shift applies for height / width strictly between 2.15 and 2.17 and is 3.5% of the
    // screen height, downwards: 2333 * 0.035 = 81.655. The ratios 2.1501 and 2.1699 are just
    // inside, 2.15 and 2.17 themselves are not.
    const Case cases[] = {
        {1080, 2333, -81.655f},     // 2.1602
        {1080, 2400, 0},            // 2.2222
        {1000, 2150, 0},            // the bounds are exclusive
        {1000, 2170, 0},            //
        {10000, 21501, -752.535f},  // just inside
        {10000, 21699, -759.465f},  //
        {1080, 1920, 0},            // 16:9
    };
    for (const Case& c : cases) {
        // Set before the widget is built, since the widget judges the screen shape when it starts.
        engine::Screen::SetResolution(c.w, c.h);
        auto* holder = Box("Holder", canvas(), {0, 0}, {10, 10});
        holder->SetActive(false);
        auto* bang =
            Box("Bang", holder->transform(), {0, 100}, {10, 10})->transformAs<engine::RectTransform>();
        auto* a = holder->AddComponent<::UIAdaptation>();
        a->ui_bangMask = {bang};
        holder->SetActive(true);
        Frames(1);
        // The element starts at y 100, so the first case ends at 100 - 81.655 = 18.345.
        EXPECT_NEAR(bang->localPosition().y, 100 + c.dy, 0.01f) << c.w << "x" << c.h;
        engine::Object::DestroyImmediate(holder);
    }
}

TEST_F(UIAdaptation, ScalesElementsWithTheCanvasWidth) {
    UIMgr::Instance();
    // The manager gets a frame before its width is overwritten, so its own start-up does not come
    // after the value set here.
    Frames(1);
    // 1125 / 750 = 1.5, the factor expected on both scale and anchored position: scale (2, 1)
    // becomes (3, 1.5) and (20, -40) becomes (30, -60).
    UIMgr::Instance()->canvasWidth = 1125;
    auto* holder = Box("Holder", canvas(), {0, 0}, {10, 10});
    holder->SetActive(false);
    auto* rect =
        Box("Scaled", holder->transform(), {20, -40}, {10, 10})->transformAs<engine::RectTransform>();
    rect->localScale({2, 1, 1});
    holder->AddComponent<::UIAdaptation>()->ui_transAndScale = {rect};
    holder->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(rect->localScale().x, 3);
    EXPECT_FLOAT_EQ(rect->localScale().y, 1.5f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 30);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -60);
    // Applied again on a later frame, the factor would take the x scale from 3 to 4.5.
    Frames(3);
    EXPECT_FLOAT_EQ(rect->localScale().x, 3) << "once, before the first frame";
}

TEST_F(UIEventListener, ClicksCountOnlyWithThePrimaryButtonAndWithoutADrag) {
    auto* box = Box("Box", canvas(), {0, 0}, {300, 300});
    ::UIEventListener* l = ::UIEventListener::Get(box);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(::UIEventListener::AddClick(box), l) << "one listener per object";
    EXPECT_EQ(::UIEventListener::Get(nullptr), nullptr);
    int clicks = 0, downs = 0;
    l->onPointerClick = [&](engine::PointerEventData&) { ++clicks; };
    l->onPointerDown = [&](engine::PointerEventData&) { ++downs; };

    Click(box, 1);
    Click(box, 2);
    EXPECT_EQ(clicks, 0) << "right and middle clicks";
    EXPECT_EQ(downs, 2) << "other events still arrive";
    Click(box);
    EXPECT_EQ(clicks, 1);

    // A hand-made event with the drag flag set goes straight to the handler, which tests its own
    // check apart from the event system.
    engine::PointerEventData dragged(engine::EventSystem::current());
    dragged.dragging = true;
    l->OnPointerClick(dragged);
    EXPECT_EQ(clicks, 1) << "a release that ends a drag";
    engine::Vector2 c = Center(box);
    // The box reaches 150 units from its centre, so a 100-unit drag is released over the same box,
    // where a plain press and release would count as a click.
    Drag(c, c + engine::Vector2{0, 100 * kPx});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIEventListener, ForwardsDragsToTheScrollViewAboveUntilRemoved) {
    auto* view = Box("View", canvas(), {0, 0}, {400, 400});
    view->AddComponent<engine::Mask>();
    auto* content = engine::GameObject::CreateWith<engine::RectTransform>("Content", view->transform())
                        ->transformAs<engine::RectTransform>();
    // Stretched across the view and hung from its top edge. At 2000 high in a 400 view it has 1600
    // units to scroll, so a 100-unit drag does not reach the end.
    content->anchorMin({0, 1});
    content->anchorMax({1, 1});
    content->pivot({0.5f, 1});
    content->sizeDelta({0, 2000});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content(content);
    scroll->horizontal(false);
    // Without inertia the list stops at the release, so its position can be compared with the drag
    // distance.
    scroll->inertia(false);
    // The content's centre is 1000 below its top, so y 800 puts the row 200 below the top,
    // half-way down the 400 view.
    auto* row = Box("Row", content, {0, 800}, {400, 300});  // in the middle of the view
    ::UIEventListener* l = ::UIEventListener::ScrollGet(row);
    EXPECT_EQ(l->mScrollRect.get(), scroll);
    int drags = 0;
    l->onDrag = [&](engine::PointerEventData&) { ++drags; };
    Frames(1);

    engine::Vector2 c = Center(row);
    Drag(c, c + engine::Vector2{0, 100 * kPx});
    EXPECT_GT(drags, 0);
    // Accepts a list movement of 75 to 125 units for the 100-unit drag.
    EXPECT_NEAR(content->anchoredPosition().y, 100, 25) << "the list scrolled with the row";

    // Back to the start, so movement in the second drag would show. The row's centre is read again
    // afterwards because the row has moved with the content.
    content->anchoredPosition({0, 0});
    l->RemoveScrollRect();
    Frames(1);
    c = Center(row);
    Drag(c, c + engine::Vector2{0, 100 * kPx});
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
}

TEST_F(UIEventListener, TakesTheScrollViewAboveAtCreationWhenAsked) {
    auto* view = Box("View", canvas(), {0, 0}, {400, 400});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    auto* row = Box("Row", view->transform(), {0, 0}, {100, 100});
    row->SetActive(false);
    auto* l = row->AddComponent<::UIEventListener>();
    // Set while the row is inactive, so the flag is in place when activation runs the creation
    // step that looks for the scroll view.
    l->CanScrollRect = true;
    row->SetActive(true);
    EXPECT_EQ(l->mScrollRect.get(), scroll);

    auto* plain = ::UIEventListener::Get(Box("Plain", view->transform(), {0, 0}, {100, 100}));
    EXPECT_EQ(plain->mScrollRect.get(), nullptr) << "Get alone does not forward";
}

TEST_F(UIEventListener, ListsEverythingUnderThePointer) {
    auto* back = Box("Back", canvas(), {0, 0}, {400, 400});
    auto* front = Box("Front", canvas(), {0, 0}, {100, 100});
    Frames(1);
    ::UIEventListener* l = ::UIEventListener::Get(front);
    engine::PointerEventData data(engine::EventSystem::current());
    data.position = Center(front);
    // The second pass would find four entries if the first pass's hits were still in the list.
    // Hits come front-most first.
    for (int pass = 0; pass < 2; ++pass) {
        const auto& hits = l->GetRaycastResults(data);
        ASSERT_EQ(hits.size(), 2u) << "the re-used list is cleared first";
        EXPECT_EQ(hits[0].gameObject.get(), front);
        EXPECT_EQ(hits[1].gameObject.get(), back);
    }
}

TEST_F(UI_FadeOut, FadesOnScaledTimeOnEachEnableAndLoopsBackAndForth) {
    struct Case {
        bool loop;
        float alphaAtEnd;      // after one duration
        float alphaAtTwoEnds;  // after two
    };
    // Both cases reach 0 after one duration; after two, the single fade stays at 0 and the loop is
    // back at 1.
    for (const Case& c : {Case{false, 0, 0}, Case{true, 0, 1}}) {
        auto* go = Box("Fade", canvas(), {0, 0}, {100, 100});
        go->SetActive(false);
        auto* fade = go->AddComponent<::UI_FadeOut>();
        fade->duration = 1;
        fade->isLoop = c.loop;
        go->SetActive(true);
        auto* img = go->GetComponent<engine::Image>();
        EXPECT_FLOAT_EQ(img->color().a, 1);
        // The paused second adds nothing to the fade, so the half-way point still comes 0.5 s
        // after the scale returns to 1.
        engine::Time::timeScale(0);
        Seconds(1);
        EXPECT_FLOAT_EQ(img->color().a, 1) << "scaled time";
        engine::Time::timeScale(1);
        Seconds(0.5);
        EXPECT_NEAR(img->color().a, 0.5f, 0.03f) << c.loop;
        Seconds(0.5);
        EXPECT_NEAR(img->color().a, c.alphaAtEnd, 0.03f) << c.loop;
        Seconds(1);
        EXPECT_NEAR(img->color().a, c.alphaAtTwoEnds, 0.03f) << c.loop;

        // Disabling gives up the tween, and enabling starts a new one from full alpha. In the
        // single-fade case alpha had stayed at 0, so the 1 below can come only from that restart.
        go->SetActive(false);
        EXPECT_EQ(fade->fadeout_tween, nullptr);
        go->SetActive(true);
        EXPECT_FLOAT_EQ(img->color().a, 1) << "starts over when enabled again";
        Seconds(0.5);
        EXPECT_NEAR(img->color().a, 0.5f, 0.03f);
        engine::Object::DestroyImmediate(go);
    }
}

}  // namespace widgetstest

// What every guide screen does alike, on a fixture guide built from the shared guide template:
// copies of real controls, tap-to-continue with its countdown, and the typed hint.
#include "tutorial/UI_GuideBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "TutorialFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/HollowOutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TemplateFields.h"
#include "engine/ui/Text.h"
#include "support/AnalyticsLines.h"
#include "ui/UI_Punch.h"

namespace ui_guide_base_test {

// A guide with no steps of its own.
class FixtureGuide : public UI_GuideBase {
public:
    // The same string names the component in the prefab text that SetUp parses, so the two have to
    // change together.
    static constexpr const char* kTypeName = "FixtureGuide";
    // The last test relies on this value: a guide that gives up moves the index from Guide2 to
    // Guide3.
    GuideType guideType() const override { return GuideType::Guide2; }
    ENGINE_COMPONENT(FixtureGuide, UI_GuideBase)
};

class UI_GuideBase : public tutorialtest::TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        // Has to come before the parse, which looks up the component by name.
        engine::PrefabLoader::RegisterComponent<FixtureGuide>();
        engine::GameObject* original = engine::PrefabLoader::Parse(
            R"({"name": "UI_FixtureGuide", "template": "UI/Guide/UI_GuideBase", "components": {"FixtureGuide": {}}})",
            "Prefabs/UI/Guide/UI_FixtureGuide.json");
        ASSERT_NE(original, nullptr);
        // A real screen beneath the guide, with a button the guide points at.
        realScreen = Box("RealScreen", canvas(), {0, 0}, {750, 1334});
        realScreen->GetComponent<engine::Image>()->color({0.3f, 0.5f, 0.4f, 1});
        realButton = Box("Bar_Develop", realScreen->transform(), {-200, -500}, {180, 120});
        realButton->tag("ClickEffect");
        // Counts presses that reach the real control, which should stay at 0 while the guide
        // covers it.
        realButton->AddComponent<engine::Button>()->onClick().AddListener([this] { ++realClicks; });
        // Created after the real screen under the same parent, so it lies on top and takes the
        // presses first.
        guide = engine::Instantiate(original, canvas())->GetComponent<FixtureGuide>();
        ASSERT_NE(guide, nullptr);
        Frames(1);
    }
    void Tap() {
        // A point in the screen's corner, away from the guide's copies, so the press counts as a
        // tap on nothing in particular.
        Press({5, 5});
        Release({5, 5});
    }

    engine::GameObject* realScreen = nullptr;
    // Where a rectangle lies on the screen, in pixels.
    static engine::Rect ScreenBox(engine::RectTransform* rt) {
        UIMgr* ui = UIMgr::HeldInstance();
        engine::Vector2 q[4];
        // Without a UIMgr the camera is null, and the corners are then worked out without one.
        engine::RectTransformUtility::ScreenCorners(rt, ui ? ui->uiCamera.get() : nullptr, q);
        // The smallest and largest of all four corners are taken, so the result depends neither on
        // the order of the corners nor on the pivot. Corners at x 10, 10, 60 and 60 give x 10 and
        // width 50.
        const float x0 = std::min({q[0].x, q[1].x, q[2].x, q[3].x}),
                    x1 = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
        const float y0 = std::min({q[0].y, q[1].y, q[2].y, q[3].y}),
                    y1 = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
        return {x0, y0, x1 - x0, y1 - y0};
    }
    engine::GameObject* realButton = nullptr;
    FixtureGuide* guide = nullptr;
    int realClicks = 0;
};

TEST_F(UI_GuideBase, CreationHidesThePointersAndReportsTheFirstStep) {
    ASSERT_TRUE(guide->hint && guide->finger && guide->circle && guide->background);
    EXPECT_FALSE(guide->hint->gameObject()->activeSelf());
    EXPECT_FALSE(guide->finger->gameObject()->activeSelf());
    EXPECT_FALSE(guide->circle->gameObject()->activeSelf());
    bool reported = false;
    for (const auto& line : testsupport::AnalyticsLines())
        if (line.eventId == "guide") reported = true;
    EXPECT_TRUE(reported);
}

TEST_F(UI_GuideBase, ACopyLandsOnItsTargetWithTheAskedSizeTagAndName) {
    int guided = 0;
    engine::GameObject* copy =
        guide->CopyTarget(realButton, [&guided] { ++guided; }, {.bottomBar = true, .untagged = true});
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), guide->transform());
    const engine::Vector3 at = realButton->transform()->position(), got = copy->transform()->position();
    EXPECT_NEAR(got.x, at.x, 1e-4);
    EXPECT_NEAR(got.y, at.y, 1e-4);
    // The real button is 180 by 120 and tagged ClickEffect, so this size and the tag below can
    // only come from the options passed to CopyTarget.
    EXPECT_EQ(copy->transformAs<engine::RectTransform>()->sizeDelta(), (engine::Vector2{100, 100}));
    EXPECT_EQ(copy->tag(), "Untagged");
    Frames(1);
    Click(copy);
    EXPECT_EQ(guided, 1);
    EXPECT_EQ(realClicks, 0) << "the real button lies under the guide's background";

    // A map tile: named up to "(", clicked on a button of its own, its click area off.
    engine::GameObject* tile = Box("UI_Area(Clone)", realScreen->transform(), {150, 200}, {160, 140});
    Box("ClickArea", tile->transform(), {0, 0}, {160, 140});
    engine::GameObject* tileCopy = guide->CopyTarget(tile, [&guided] { guided += 10; }, {.mapTile = true});
    EXPECT_EQ(tileCopy->name(), "UI_Area");
    EXPECT_FALSE(tileCopy->transform()->Find("ClickArea")->GetComponent<engine::Image>()->raycastTarget());
    ASSERT_NE(tileCopy->GetComponent<engine::Button>(), nullptr);
    Frames(1);
    Click(tileCopy);
    // The tile's callback adds 10 and the first copy's adds 1, so 11 shows that each ran exactly
    // once.
    EXPECT_EQ(guided, 11);

    // Replacing the click actions leaves only the guide's.
    engine::GameObject* replaced = guide->CopyTarget(realButton, [] {}, {.replaceClick = true});
    // The real button already carries the fixture's own listener, so a count of 1 means that it
    // was dropped and not merely joined by the guide's.
    EXPECT_EQ(replaced->GetComponent<engine::Button>()->onClick().GetListenerCount(), 1u);
}

TEST_F(UI_GuideBase, ATapWithNoFlagArmedDoesNothing) {
    int steps = 0;
    guide->ArmContinue(0, [&steps] { ++steps; });
    guide->canSkip = false;  // a step that disarmed it by hand
    // ArmContinue sets the flag and starts this timer. Both are taken away, so nothing is left
    // that could run the step.
    TimerManager_New::Instance()->ClearTimer("guide");
    Tap();
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(realClicks, 0);
}

TEST_F(UI_GuideBase, TheCountdownGoesOnLikeATap) {
    struct Case {
        const char* name;
        bool tap;
    };
    // Both ways of going on share the checks after the branch, so a tap and the countdown must
    // leave the same state behind.
    for (Case c : {Case{"tap", true}, Case{"countdown", false}}) {
        int steps = 0;
        guide->ArmContinue(0, [&steps] { ++steps; });
        EXPECT_TRUE(guide->canSkip) << c.name;
        if (c.tap) {
            Seconds(1);
            Tap();
        } else {
            // 5.9 s and then 0.2 s more make 6.1 s, one check on each side of the six-second mark.
            Seconds(5.9);
            EXPECT_EQ(steps, 0) << c.name << ": not before 6 s";
            Seconds(0.2);
        }
        EXPECT_EQ(steps, 1) << c.name;
        EXPECT_FALSE(guide->canSkip) << c.name;
        // GetTimer gives -1 when no timer has that name.
        EXPECT_EQ(TimerManager_New::Instance()->GetTimer("guide"), -1) << c.name << ": the countdown is gone";
        // Longer than a whole countdown, and followed by a tap, so a leftover timer or a leftover
        // flag would each raise the count to 2.
        Seconds(7);
        Tap();
        EXPECT_EQ(steps, 1) << c.name << ": once only";
    }
}

TEST_F(UI_GuideBase, TwoArmedFlagsTakeTwoFrames) {
    std::string order;
    // Flag 1 is armed before flag 0 on purpose: the result "0" after one frame then shows that the
    // flags' own order decides, not the order of arming.
    guide->ArmContinue(1, [&order] { order += "1"; });
    guide->ArmContinue(0, [&order] { order += "0"; });
    // Queued by hand and run for a single frame, so that the state between the two steps can be
    // seen.
    engine::Input::QueueMouseMove({5, 5});
    engine::Input::QueueMouseButton(0, true);
    Frames(1);
    EXPECT_EQ(order, "0") << "the first flag in order, and one a frame";
    EXPECT_TRUE(guide->canSkip1);
    // The button has to come up before the next tap can count as a new press.
    Release({5, 5});
    Tap();
    EXPECT_EQ(order, "01");
    EXPECT_FALSE(guide->canSkip1);
}

TEST_F(UI_GuideBase, TheFinishCallbackRunsBeforeTheTyping) {
    struct Case {
        const char* name;
        bool firstGuide;
    };
    for (Case c : {Case{"in place", false}, Case{"dropping in", true}}) {
        engine::Text* text = guide->hint->GetComponentInChildren<engine::Text>(true);
        // Both starting values are ones the checks reject, so a callback that never runs fails the
        // test instead of passing by accident.
        std::string textAtFinish = "unset";
        bool typingAtFinish = true;
        // Drops the tween of the previous case; otherwise it could be taken for typing that this
        // call had started.
        GuideManager::Instance()->hint_tween.reset();
        GuideManager::Instance()->SetHint(
            guide->hint.get(), {0, 0, 0}, {0, 200}, "点击这里升级", c.firstGuide, [&] {
                textAtFinish = text->text();
                typingAtFinish = GuideManager::Instance()->hint_tween != nullptr;
            });
        Seconds(1);
        EXPECT_EQ(textAtFinish, "") << c.name;
        EXPECT_FALSE(typingAtFinish) << c.name;
        EXPECT_EQ(text->text(), "点击这里升级") << c.name;
    }
}

TEST_F(UI_GuideBase, TheHintDropsInAndTypesWhileTimeStands) {
    // With game time stopped, the drop and the typing can finish within the 0.9 s below only if
    // they run on unscaled time.
    engine::Time::timeScale(0);
    engine::Text* text = guide->hint->GetComponentInChildren<engine::Text>(true);
    GuideManager::Instance()->SetHint(guide->hint.get(), realButton->transform()->position(), {0, 300},
                                      "战斗暂停时也会打字", true);
    EXPECT_FALSE(guide->hint->GetComponent<engine::Image>()->enabled()) << "no background while it drops";
    Seconds(0.9);
    EXPECT_EQ(text->text(), "战斗暂停时也会打字");
    EXPECT_TRUE(guide->hint->GetComponent<engine::Image>()->enabled());
    engine::Transform* ref = UIMgr::Instance()->UIRoot->transform()->Find("Ref");
    ASSERT_NE(ref, nullptr);
    // At the Ref, moved in only as far as the screen's edge asks.
    EXPECT_NEAR(guide->hint->position().y, ref->position().y, 1e-4);
    const engine::Rect box = ScreenBox(guide->hint.get());
    // The hint may leave the Ref's x only because it was pushed in from the left edge, and then
    // its box must start at pixel 0. Half a pixel is allowed for rounding.
    if (std::abs(guide->hint->position().x - ref->position().x) > 1e-4) {
        EXPECT_NEAR(box.x, 0, 0.5f);
    }
    EXPECT_GE(box.x, -0.5f);
    EXPECT_LE(box.x + box.width, engine::Screen::width() + 0.5f);
    engine::Time::timeScale(1);
}

// A hint set beside a target near an edge lies whole on the screen, moved in no further than
// the edge asks; one in the middle stays where its offset puts it.
TEST_F(UI_GuideBase, AHintNearAnEdgeIsMovedInToLieWholeOnTheScreen) {
    GuideManager* guides = GuideManager::Instance();
    // Gives the box's width when no edge is near. This text and the one used in the cases are both
    // two characters long, so the widths can be compared.
    guides->SetHint(guide->hint.get(), realButton->transform()->position(), {0, 0}, "中间", false, nullptr);
    const engine::Rect middle = ScreenBox(guide->hint.get());
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    // A hint wider than the screen could not lie whole on it, and the checks below would mean
    // nothing.
    ASSERT_LT(middle.width, w);
    struct Case {
        const char* name;
        engine::Vector2 offset;  ///< in the canvas's units, from the screen's centre
    };
    // The fixture's screen is 750 by 1334, so its edges lie 375 and 667 units from the centre.
    // Offsets of 700 and 1200 aim well past them and force the hint to be moved back.
    const Case cases[] = {{"right", {700, 0}},
                          {"left", {-700, 0}},
                          {"top", {0, 1200}},
                          {"bottom", {0, -1200}},
                          {"centre", {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        guides->SetHint(guide->hint.get(), realScreen->transform()->position(), c.offset, "边上", false,
                        nullptr);
        const engine::Rect box = ScreenBox(guide->hint.get());
        // The hint has to be moved, not squeezed, to fit.
        EXPECT_NEAR(box.width, middle.width, 0.5f);
        EXPECT_GE(box.x, -0.5f);
        EXPECT_GE(box.y, -0.5f);
        EXPECT_LE(box.x + box.width, w + 0.5f);
        EXPECT_LE(box.y + box.height, h + 0.5f);
        // Lying inside is not enough: the box must touch the edge it was pushed back from, which
        // shows that it moved no further than needed. The left case mirrors this.
        if (std::string(c.name) == "right") {
            EXPECT_NEAR(box.x + box.width, w, 0.5f);
        }
        if (std::string(c.name) == "left") {
            EXPECT_NEAR(box.x, 0, 0.5f);
        }
        // Nothing forces a move here, so the box must stay centred; a clamp that always shifted
        // the hint would show up in this case.
        if (std::string(c.name) == "centre") {
            EXPECT_NEAR(box.x + box.width / 2, w / 2, 0.5f);
        }
    }
}

TEST_F(UI_GuideBase, ThePointersSitOnTheCopy) {
    // With no callback the copy is there only to be pointed at.
    engine::GameObject* copy = guide->CopyTarget(realButton, nullptr, {.bottomBar = true});
    guide->PointAt(copy->transform());
    EXPECT_TRUE(guide->circle->gameObject()->activeSelf());
    EXPECT_TRUE(guide->finger->gameObject()->activeSelf());
    const engine::Vector2 ring = guide->circle->anchoredPosition();
    // The finger is placed from the ring and not from the target: 15 to the right and 100 below. A
    // ring at (0, 0) puts the finger at (15, -100).
    EXPECT_EQ(guide->finger->localPosition(), (engine::Vector3{ring.x + 15, ring.y - 100, 0}));
    // UI_Punch is itself a UI_Movement, so the loop below has to leave it out by type; the punch
    // must be on and the slide off, or both would move the finger.
    EXPECT_TRUE(guide->finger->GetComponent<UI_Punch>()->enabled());
    // The slide is the finger's other UI_Movement.
    for (UI_Movement* m : guide->finger->GetComponents<UI_Movement>())
        if (!dynamic_cast<UI_Punch*>(m)) {
            EXPECT_FALSE(m->enabled());
        }

    // A look-only step: the mask leaves a row of the real screen open.
    engine::GameObject* row = Box("IndustryRow", realScreen->transform(), {0, 250}, {640, 180});
    row->GetComponent<engine::Image>()->color({0.95f, 0.75f, 0.35f, 1});
    // The plain background would cover the whole screen, hole included, so it goes off before the
    // mask takes over.
    guide->SetBackground(false);
    engine::GameObject* maskObject =
        engine::GameObject::CreateWith<engine::RectTransform>("HollowOutMask", guide->transform());
    auto* maskRect = maskObject->transformAs<engine::RectTransform>();
    // Anchors at opposite corners with a size delta of zero stretch the mask over the whole guide,
    // whatever the screen's size.
    maskRect->anchorMin({0, 0});
    maskRect->anchorMax({1, 1});
    maskRect->sizeDelta({0, 0});
    // Placed first among the guide's children so that it is drawn behind the hint and the pointers
    // instead of dimming them.
    maskObject->transform()->SetAsFirstSibling();
    auto* mask = maskObject->AddComponent<engine::HollowOutMask>();
    mask->color({0, 0, 0, 0.63f});
    // The hole follows this rectangle; the rest of the screen stays under the mask's colour.
    mask->target(row->transformAs<engine::RectTransform>());
    GuideManager::Instance()->SetHint(guide->hint.get(), row->transform()->position(), {0, -220},
                                      "产业升级后收益提高，点击<color=#E04020>产业</color>按钮", true);
    Seconds(1);
    const engine::Vector2 inHole = Center(row);
    Click(inHole);
    EXPECT_EQ(realClicks, 0) << "the row itself is no button";
    Shot("UI_GuideBase_pointers");
}

// A row's button pivots on its right edge: the ring frames the button, not its pivot, and the
// finger follows the ring.
TEST_F(UI_GuideBase, TheRingIsCentredOnATargetThatPivotsOnAnEdge) {
    engine::GameObject* button = Box("btnUpgrade", realScreen->transform(), {200, 250}, {164, 130});
    // The button is 164 wide, so its centre now lies 82 units to the left of its position. A ring
    // set on the position itself would miss by that much, far more than the 1 pixel allowed below.
    button->transformAs<engine::RectTransform>()->pivot({1, 0.5f});
    button->AddComponent<engine::Button>();
    engine::GameObject* copy = guide->CopyTarget(button, nullptr, {});
    ASSERT_NE(copy, nullptr);
    guide->PointAt(copy->transform());
    // Compared as boxes on the screen, since the positions of the two objects refer to different
    // pivots.
    const engine::Rect ring = ScreenBox(guide->circle.get()),
                       target = ScreenBox(copy->transformAs<engine::RectTransform>());
    EXPECT_NEAR(ring.x + ring.width / 2, target.x + target.width / 2, 1);
    EXPECT_NEAR(ring.y + ring.height / 2, target.y + target.height / 2, 1);
    EXPECT_GT(ring.width, target.width) << "around it";
    const engine::Vector2 at = guide->circle->anchoredPosition();
    EXPECT_EQ(guide->finger->localPosition(), (engine::Vector3{at.x + 15, at.y - 100, 0}));
}

}  // namespace ui_guide_base_test

namespace ui_guide_base_test {

// A step that waits for a press on a control that cannot take one ends the guide as done, once:
// the mask and pointers go, the order moves on and play goes on. A page tab that is only dimmed
// because its page is on view, or a copy that is only looked at, holds nothing back.
TEST_F(UI_GuideBase, AStepWhoseTargetCannotBePressedEndsTheGuideInsteadOfHoldingTheMask) {
    struct Case {
        const char* what;
        bool active, enabled, interactable, pageTab, pressed;  // pressed: the step waits for a press
        bool givesUp;
    };
    // The dimmed tab and the case after it have the same button state and differ only in pageTab,
    // which excuses a button that is not interactable. It does not excuse a disabled one, as the
    // locked case shows. The last row is both disabled and not interactable, yet goes through
    // because no press is awaited.
    for (const Case& c : {Case{"pressable", true, true, true, false, true, false},
                          Case{"hidden", false, true, true, false, true, true},
                          Case{"switched off (locked)", true, false, true, true, true, true},
                          Case{"dimmed page tab", true, true, false, true, true, false},
                          Case{"not interactable", true, true, false, false, true, true},
                          Case{"only looked at", true, false, false, false, false, false}}) {
        SCOPED_TRACE(c.what);
        // Giving up is final for a guide, so each case gets a fresh copy.
        FixtureGuide* g = engine::Instantiate(guide->gameObject(), canvas())->GetComponent<FixtureGuide>();
        Frames(1);
        // A case that gave up has moved the index to Guide3 and cleared InGuide, so this state is
        // set again before each case.
        root->GuideData->guideIndex = static_cast<int>(GuideType::Guide2);
        guides()->CurGuideType = GuideType::Guide2;
        guides()->InGuide = true;
        // The real button is shared by the cases; setting all three switches every time keeps one
        // case from leaking into the next.
        realButton->SetActive(c.active);
        auto* button = realButton->GetComponent<engine::Button>();
        button->enabled(c.enabled);
        button->interactable(c.interactable);
        // Emptied so that the warnings counted below belong to this case alone.
        engine::Debug::ClearCapture();
        // Left empty for a look-only step: an empty callback is how CopyTarget learns that no
        // press is awaited.
        std::function<void()> onClick;
        if (c.pressed) onClick = [] {};
        engine::GameObject* copy = g->CopyTarget(realButton, onClick, {.bottomBar = c.pageTab});
        EXPECT_EQ(copy == nullptr, c.givesUp);
        EXPECT_EQ(g->GaveUp(), c.givesUp);
        EXPECT_EQ(g->background->enabled(), !c.givesUp) << "the mask";
        // Giving up counts as finishing, so the index goes on to Guide3 and the same guide would
        // not come up again and lock the screen.
        EXPECT_EQ(root->GuideData->guideIndex,
                  static_cast<int>(c.givesUp ? GuideType::Guide3 : GuideType::Guide2));
        EXPECT_EQ(guides()->InGuide, !c.givesUp);
        // Asked again, it stays ended and says so once.
        g->CopyTarget(realButton, onClick, {.bottomBar = c.pageTab});
        // Counted after the second CopyTarget call, so a guide that warned on each call would give
        // 2.
        int warnings = 0;
        for (const auto& line : engine::Debug::Captured())
            if (line.message.find("cannot be pressed") != std::string::npos) ++warnings;
        EXPECT_EQ(warnings, c.givesUp ? 1 : 0);
        EXPECT_EQ(root->GuideData->guideIndex,
                  static_cast<int>(c.givesUp ? GuideType::Guide3 : GuideType::Guide2));
        // The original tab is dimmed, but its copy must take the press the guide waits for, so the
        // copy is made interactable.
        if (copy && c.pageTab) {
            EXPECT_TRUE(copy->GetComponent<engine::Button>()->interactable());
        }
        engine::Object::Destroy(g->gameObject());
        // Lets the removal take effect before the next case puts its own guide on the canvas.
        Frames(1);
    }
}

}  // namespace ui_guide_base_test

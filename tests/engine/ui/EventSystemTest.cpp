// Pointer events from Input to handlers: hit order, click rules, drags, selection, touches.
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

namespace event_system_test {

namespace {

using namespace engine;
using Btn = PointerEventData::InputButton;

// Records every event it gets, like the game's event relay does.
class Recorder : public MonoBehaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler,
                 public ISelectHandler,
                 public IDeselectHandler {
public:
    // Most tests compare the whole log, so both the order and the absence of an event are checked.
    std::vector<std::string> log;
    // Copied during the click, as the event's state at that moment is what the test asks about.
    bool draggingAtClick = false;
    bool wantsDrag = true;

    // The left button adds nothing, so logs of ordinary clicks read simply "down", "up", "click";
    // a button that is neither left nor right counts as the middle one.
    static std::string B(const PointerEventData& e) {
        return e.button == Btn::Left ? "" : e.button == Btn::Right ? "(right)" : "(middle)";
    }
    void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
    void OnPointerDown(PointerEventData& e) override { log.push_back("down" + B(e)); }
    void OnPointerUp(PointerEventData& e) override { log.push_back("up" + B(e)); }
    void OnPointerClick(PointerEventData& e) override {
        log.push_back("click" + B(e));
        draggingAtClick = e.dragging;
    }
    void OnInitializePotentialDrag(PointerEventData&) override { log.push_back("potential"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(PointerEventData&) override {
        // Drag events in a row make one entry, so the expected logs don't depend on how many moves
        // a drag is made of.
        if (log.empty() || log.back() != "drag") log.push_back("drag");
    }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
    void OnDrop(PointerEventData&) override { log.push_back("drop"); }
    void OnScroll(PointerEventData& e) override {
        // The cast drops any fraction, so a wheel step of -3 reads "scroll -3".
        log.push_back("scroll " + std::to_string(static_cast<int>(e.scrollDelta.y)));
    }
    void OnSelect(BaseEventData&) override { log.push_back("select"); }
    void OnDeselect(BaseEventData&) override { log.push_back("deselect"); }
};

// Only clicks (no drag interface), like a plain click target inside a scroll view.
class ClickOnly : public MonoBehaviour,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler {
public:
    std::vector<std::string> log;
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
};

// The fixture's name hides engine::EventSystem in this namespace; the tests reach the component
// through root.eventSystem.
class EventSystem : public uitest::UiTest {};

TEST_F(EventSystem, ClickReachesTheTopmostTargetInDrawingOrder) {
    GameObject* a = Box("A", canvas(), {0, 0}, {200, 200});
    GameObject* b = Box("B", canvas(), {50, 0}, {200, 200});  // drawn after A: on top where they overlap
    auto* ra = a->AddComponent<ClickOnly>();
    auto* rb = b->AddComponent<ClickOnly>();
    // A covers -100 to 100 across and B -50 to 150. 60 pixels are about 42 canvas units at 1.44
    // pixels a unit, so the point lies in both boxes.
    Vector2 overlap = Center(a) + Vector2{60, 0};

    struct Step {
        const char* what;
        std::function<void()> change;
        const char* hit;  // "A", "B" or "" for nothing
    };
    auto* group = b->AddComponent<CanvasGroup>();
    // The steps build on each other: each one undoes the change before it and then makes its own,
    // so that one cause at a time decides the hit. They can't be reordered or run alone without
    // changing that.
    Step steps[] = {
        {"B on top", [] {}, "B"},
        {"B not a hit target", [&] { b->GetComponent<Image>()->raycastTarget(false); }, "A"},
        {"B's group lets hits through",
         [&] {
             b->GetComponent<Image>()->raycastTarget(true);
             group->blocksRaycasts(false);
         },
         "A"},
        {"B inactive",
         [&] {
             group->blocksRaycasts(true);
             b->SetActive(false);
         },
         "A"},
        {"the canvas's hit testing off",
         [&] { root.canvas->GetComponent<GraphicRaycaster>()->enabled(false); }, ""},
    };
    for (Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        ra->log.clear();
        rb->log.clear();
        Click(overlap);
        // A's log is looked at first, so the answer "B" also proves that A got nothing from the
        // same click.
        std::string hit = !ra->log.empty() ? "A" : !rb->log.empty() ? "B" : "";
        EXPECT_EQ(hit, s.hit);
    }
}

TEST_F(EventSystem, PressAndReleaseGiveDownUpClickAndSelectTheButton) {
    GameObject* go = Box("Btn", canvas(), {0, 0}, {200, 100});
    auto* rec = go->AddComponent<Recorder>();
    int clicks = 0;
    go->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    Click(go);
    // The press is handled before the move that brought the pointer there.
    EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "select", "potential", "enter", "up", "click"}));
    EXPECT_EQ(clicks, 1);
    // The press selects the button's object, and the selection outlasts the release.
    EXPECT_EQ(root.eventSystem->currentSelectedGameObject(), go);
    EXPECT_TRUE(root.eventSystem->IsPointerOverGameObject());

    // A press elsewhere clears the selection.
    Click(Vector2{5, 5});
    EXPECT_EQ(root.eventSystem->currentSelectedGameObject(), nullptr);
    // Only the last two entries belong to this click. The press clears the selection before the
    // pointer's move is handled, hence "deselect" ahead of "exit".
    EXPECT_EQ(std::vector<std::string>(rec->log.end() - 2, rec->log.end()),
              (std::vector<std::string>{"deselect", "exit"}));
}

TEST_F(EventSystem, ClickIsForThePrimaryButtonOnlyAndNotAfterADrag) {
    GameObject* go = Box("Btn", canvas(), {0, 0}, {300, 300});
    auto* rec = go->AddComponent<Recorder>();
    int clicks = 0;
    go->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });

    // The second argument is the mouse button: 1 is the right one and 2 the middle one.
    Click(Center(go), 1);
    EXPECT_EQ(rec->log.back(), "click(right)");  // handlers see it; a button ignores it
    Click(Center(go), 2);
    EXPECT_EQ(rec->log.back(), "click(middle)");
    EXPECT_EQ(clicks, 0);

    // The recorder handles drags itself: the drag doesn't take the press away, the click comes
    // while dragging, and the button (clicked by the same event) still fires: the relay has to check.
    rec->log.clear();
    // The box reaches 150 units, or 216 pixels, from its centre, so after 100 pixels the release
    // is still over it, as a click requires. There is no "enter" in the log because the earlier
    // clicks left the pointer there, and no "drop" because the release counts as a click.
    Drag(Center(go), Center(go) + Vector2{100, 0});
    EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "select", "potential", "begin", "drag", "up",
                                                  "click", "end"}));
    EXPECT_TRUE(rec->draggingAtClick);
}

TEST_F(EventSystem, ADragHandlerAboveTakesThePressFromAClickTarget) {
    GameObject* list = Box("List", canvas(), {0, 0}, {400, 400});
    // Press and drag have different targets here: the item takes the press, while the list above
    // it in the tree is the nearest drag handler. That difference costs the item its click; in the
    // test before, one object handled both.
    auto* dragger = list->AddComponent<Recorder>();
    GameObject* item = Box("Item", list->transform(), {0, 0}, {200, 100});
    auto* clicker = item->AddComponent<ClickOnly>();
    Drag(Center(item), Center(item) + Vector2{0, 80});
    EXPECT_EQ(clicker->log, (std::vector<std::string>{"down", "up"}));  // no click
    // The list sees no "down" or "up", since those went to the item. The pointer is let go still
    // inside the list, so the list gets the drop of its own drag.
    EXPECT_EQ(dragger->log, (std::vector<std::string>{"potential", "enter", "begin", "drag", "drop", "end"}));

    // Moving less than the drag threshold (10 px) is still a click.
    clicker->log.clear();
    Drag(Center(item), Center(item) + Vector2{0, 6}, 3);
    EXPECT_EQ(clicker->log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventSystem, ReleasingOffThePressedObjectIsNoClick) {
    GameObject* a = Box("A", canvas(), {-200, 0}, {100, 100});
    GameObject* b = Box("B", canvas(), {200, 0}, {100, 100});
    auto* ra = a->AddComponent<ClickOnly>();
    auto* rb = b->AddComponent<ClickOnly>();
    // The release goes to the object that was pressed, wherever the pointer is by then: A gets its
    // "up" but no click, and B, which was never pressed, gets nothing at all.
    Press(Center(a));
    Release(Center(b));
    EXPECT_EQ(ra->log, (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(rb->log.empty());
}

TEST_F(EventSystem, EnterAndExitFollowThePointerAcrossTheTree) {
    GameObject* panel = Box("Panel", canvas(), {0, 0}, {600, 300});
    auto* rp = panel->AddComponent<Recorder>();
    GameObject* a = Box("A", panel->transform(), {-150, 0}, {100, 100});
    GameObject* b = Box("B", panel->transform(), {150, 0}, {100, 100});
    auto* ra = a->AddComponent<Recorder>();
    auto* rb = b->AddComponent<Recorder>();
    // Each move gets a frame of its own, so the pointer is really seen over A, then over B, then
    // off the panel; (2, 2) is close to the screen's corner.
    Input::QueueMouseMove(Center(a));
    Frames(1);
    Input::QueueMouseMove(Center(b));
    Frames(1);
    Input::QueueMouseMove({2, 2});
    Frames(1);
    EXPECT_EQ(ra->log, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(rb->log, (std::vector<std::string>{"enter", "exit"}));
    // One pair for the whole trip: going from A to B neither leaves nor enters their common
    // parent.
    EXPECT_EQ(rp->log,
              (std::vector<std::string>{"enter", "exit"}));  // the shared parent stays entered in between
}

// Headless no mouse exists: quiet frames hit-test nothing and build no draw list, until the
// mouse sends something (or a test says one is there).
TEST_F(EventSystem, NoPointerIsHitTestedBeforeTheMouseSendsAnything) {
    GameObject* full = Box("Full", canvas(), {0, 0}, {750, 1334});  // covers the point (0, 0)
    // If a pointer were taken to rest at (0, 0), this box would log "enter"; the empty log below
    // shows that none is tested.
    auto* rec = full->AddComponent<Recorder>();
    const int builds = UiSystem::Get().drawListBuilds();
    Frames(5);
    EXPECT_FALSE(Input::mousePresent());
    EXPECT_TRUE(rec->log.empty());
    EXPECT_EQ(UiSystem::Get().drawListBuilds(), builds);

    // A queued move is enough to make the mouse present; the first hit test then needs a draw
    // list, so the build count rises.
    Input::QueueMouseMove(Center(full));
    Frames(1);
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter"}));
    EXPECT_GT(UiSystem::Get().drawListBuilds(), builds);

    // Taking the mouse away and bringing it back gives neither an "exit" nor a second "enter".
    Input::SetMousePresent(false);
    Frames(1);
    EXPECT_FALSE(Input::mousePresent());
    Input::SetMousePresent(true);
    Frames(1);
    EXPECT_EQ(rec->log, (std::vector<std::string>{"enter"}));  // the same pointer, still over it
}

TEST_F(EventSystem, MasksLetHitsThroughOnlyInsideThem) {
    GameObject* view = Box("View", canvas(), {0, 0}, {200, 200});
    view->AddComponent<Mask>();
    GameObject* item = Box("Item", view->transform(), {150, 0}, {200, 100});  // half outside
    auto* rec = item->AddComponent<ClickOnly>();
    Vector2 c = Center(item);
    float px = 1080.0f / 750.0f;      // screen pixels per canvas unit
    // The mask covers -100 to 100 across and the item 50 to 250, with its centre at 150. 60 units
    // to the left is 90, inside both; 60 to the right is 210, still on the item but outside the
    // mask.
    Click(c + Vector2{-60 * px, 0});  // inside the mask
    // Three entries: down, up and click.
    EXPECT_EQ(rec->log.size(), 3u);
    rec->log.clear();
    Click(c + Vector2{60 * px, 0});  // outside: nothing under the point takes it
    EXPECT_TRUE(rec->log.empty());
}

TEST_F(EventSystem, WheelScrollsTheNearestScrollHandler) {
    GameObject* list = Box("List", canvas(), {0, 0}, {400, 400});
    auto* rec = list->AddComponent<Recorder>();
    GameObject* item = Box("Item", list->transform(), {0, 0}, {100, 100});
    Input::QueueMouseMove(Center(item));
    // Queued together with the move, and still delivered by where the pointer has just gone. The
    // item has no scroll handler, so the event climbs to the list.
    Input::QueueScroll({0, -3});
    Frames(1);
    // Only the last entry is compared, as the move that brought the pointer there is logged too.
    EXPECT_EQ(rec->log.back(), "scroll -3");
}

TEST_F(EventSystem, AFingerTapClicksAndEndsOverNothing) {
    GameObject* go = Box("Btn", canvas(), {0, 0}, {200, 100});
    int clicks = 0;
    go->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    // 7 is the finger's id, and the same id is used below to ask what that finger is over. Both
    // phases are queued before a frame runs.
    Input::QueueTouch(7, TouchPhase::Began, Center(go));
    Input::QueueTouch(7, TouchPhase::Ended, Center(go));
    Frames(2);  // a finger that begins and ends in one frame ends in the next
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(root.eventSystem->IsPointerOverGameObject(7));
}

TEST_F(EventSystem, ButtonsDoNothingWhileNotInteractable) {
    GameObject* go = Box("Btn", canvas(), {0, 0}, {200, 100});
    auto* button = go->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    button->interactable(false);
    Click(go);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);

    // The button is turned on again before the group is turned off, so this time the group alone
    // blocks the click.
    button->interactable(true);
    go->AddComponent<CanvasGroup>()->interactable(false);
    Click(go);
    EXPECT_EQ(clicks, 0);
    go->GetComponent<CanvasGroup>()->interactable(true);
    Click(go);
    // Exactly one: the clicks made while the button was off are not saved up for later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystem, ButtonTintShowsPressAndFadesOnRealTime) {
    GameObject* go = Box("Btn", canvas(), {0, 0}, {200, 100});
    auto* button = go->AddComponent<Button>();
    Image* img = go->GetComponent<Image>();
    // Game time stops before the press, so a fade counted in game time would never move.
    Time::timeScale(0);
    Press(Center(go));
    Frames(12);  // 0.2 s of real time: the 0.1 s fade has ended though game time stands still
    // The fade works on the tint, which is kept apart from the graphic's own colour, so the colour
    // set by other code survives it.
    EXPECT_EQ(img->tint(), button->colors().pressedColor);
    EXPECT_EQ(img->color(), Color::white());  // the colour itself is untouched
    Release(Center(go));
    Frames(12);
    // The press selected the button and the release doesn't undo that, so it settles on the
    // selected colour although the pointer is still over it.
    EXPECT_EQ(img->tint(), button->colors().selectedColor);
}

}  // namespace

}  // namespace event_system_test

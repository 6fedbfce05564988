/*
 * Each frame, Process first lets the selected object update, then handles the touches or, when
 * there are none, the mouse, and last sends submit and cancel. Every pointer keeps its state
 * between frames in pointers_: a raycast finds the object under it, Press records what was hit,
 * and ProcessDrag and Release compare later input with that record. Position, delta and raycast
 * must therefore be current before those steps run. Hover is tracked separately, as the list of
 * objects that have been told the pointer entered them.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {
namespace {

using Button = PointerEventData::InputButton;

// The nearest object that is an ancestor of both, where an object counts as its own ancestor: for
// a panel and a button inside it, the panel. Null when either is null or they share no root.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = a->transform(); ta; ta = ta->parent())
        for (Transform* tb = b->transform(); tb; tb = tb->parent())
            if (ta == tb) return ta->gameObject();
    return nullptr;
}

void Exit(GameObject* go, PointerEventData& p) {
    ExecuteEvents::Execute<IPointerExitHandler>(
        go, p, [](IPointerExitHandler* h, PointerEventData& d) { h->OnPointerExit(d); });
}
void Enter(GameObject* go, PointerEventData& p) {
    ExecuteEvents::Execute<IPointerEnterHandler>(
        go, p, [](IPointerEnterHandler* h, PointerEventData& d) { h->OnPointerEnter(d); });
}
void Up(GameObject* go, PointerEventData& p) {
    ExecuteEvents::Execute<IPointerUpHandler>(
        go, p, [](IPointerUpHandler* h, PointerEventData& d) { h->OnPointerUp(d); });
}

}  // namespace

EventSystem* StandaloneInputModule::eventSystem() const {
    return GetComponent<EventSystem>();
}

PointerEventData* StandaloneInputModule::GetPointerData(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : it->second.get();
}

// Answers from the hover state of the last processed input; a finger's pointer is erased on
// release, so its id then gives false.
bool StandaloneInputModule::IsPointerOverGameObject(int id) const {
    PointerEventData* p = GetPointerData(id);
    return p && p->pointerEnter;
}

// The reference stays valid while other pointers are added, which ProcessMouseEvent relies on when
// it holds the left pointer and asks for the other two.
PointerEventData& StandaloneInputModule::Pointer(int id, bool& created) {
    auto& slot = pointers_[id];
    created = !slot;
    if (!slot) {
        slot = std::make_unique<PointerEventData>(eventSystem());
        slot->pointerId = id;
    }
    return *slot;
}

void StandaloneInputModule::Raycast(PointerEventData& data) {
    std::vector<RaycastResult> hits;
    if (EventSystem* es = eventSystem()) es->RaycastAll(data, hits);
    // The order RaycastAll leaves the hits in decides the target. With no hit the result is
    // emptied, so last frame's target doesn't linger.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void StandaloneInputModule::Process() {
    // A handler that marks this event used keeps Return and Escape from also being sent as submit
    // and cancel in the same frame.
    bool used = SendUpdateEventToSelectedObject();
    if (!ProcessTouchEvents() && Input::mousePresent()) ProcessMouseEvent();
    EventSystem* es = eventSystem();
    if (es && es->sendNavigationEvents() && !used) SendSubmitEventToSelectedObject();
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* es = eventSystem();
    if (!es || !es->currentSelectedGameObject()) return false;
    BaseEventData data(es);
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        es->currentSelectedGameObject(), data,
        [](IUpdateSelectedHandler* h, BaseEventData& d) { h->OnUpdateSelected(d); });
    return data.used();
}

// The selection is read anew for the cancel, so when both keys go down in one frame a submit
// handler that changes the selection also changes who gets the cancel.
bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* es = eventSystem();
    if (!es || !es->currentSelectedGameObject()) return false;
    BaseEventData data(es);
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter))
        ExecuteEvents::Execute<ISubmitHandler>(es->currentSelectedGameObject(), data,
                                               [](ISubmitHandler* h, BaseEventData& d) { h->OnSubmit(d); });
    if (Input::GetKeyDown(KeyCode::Escape))
        ExecuteEvents::Execute<ICancelHandler>(es->currentSelectedGameObject(), data,
                                               [](ICancelHandler* h, BaseEventData& d) { h->OnCancel(d); });
    return data.used();
}

// This only clears the selection; nothing new is selected here. Pressing a child of the selected
// object keeps the selection if the lookup leads to that same object.
void StandaloneInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
    EventSystem* es = eventSystem();
    if (!es) return;
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr, &data);
}

// Starts a press, and perhaps a click or a drag; which of them it becomes is settled in
// ProcessDrag and Release.
void StandaloneInputModule::Press(PointerEventData& p, GameObject* currentOverGo) {
    p.eligibleForClick = true;
    p.delta = {};
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    DeselectIfSelectionChanged(currentOverGo, p);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        currentOverGo, p, [](IPointerDownHandler* h, PointerEventData& d) { h->OnPointerDown(d); });
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // An object that handles clicks but has no pointer-down handler above or on it still counts as
    // pressed, so it gets the pointer-up and takes part in the click count.
    if (!pressed) pressed = click;
    float now = static_cast<float>(Time::unscaledTime());
    if (pressed && p.lastPress.get() == pressed) {
        // Time runs from the previous press, not from the first: mouse presses on one object at
        // 10.0, 10.2 and 10.4 s count 1, 2, 3, and the next at 10.8 s starts again at 1.
        p.clickCount = now - p.clickTime < 0.3f ? p.clickCount + 1 : 1;
    } else {
        p.clickCount = 1;
    }
    p.pointerPress = pressed;
    p.lastPress = pressed;
    p.rawPointerPress = currentOverGo;
    p.pointerClick = click;
    p.clickTime = now;
    p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
    if (p.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            p.pointerDrag.get(), p,
            [](IInitializePotentialDragHandler* h, PointerEventData& d) { h->OnInitializePotentialDrag(d); });
}

// The order is up, then click or drop, then end of drag. A click needs the handler found at the
// press to be found again at the release, so sliding off a button cancels it; a drop is sent only
// when there was no click.
void StandaloneInputModule::Release(PointerEventData& p, GameObject* currentOverGo) {
    Up(p.pointerPress.get(), p);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    if (p.pointerClick && p.pointerClick.get() == clickHandler && p.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            p.pointerClick.get(), p,
            [](IPointerClickHandler* h, PointerEventData& d) { h->OnPointerClick(d); });
    } else if (p.pointerDrag && p.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(
            currentOverGo, p, [](IDropHandler* h, PointerEventData& d) { h->OnDrop(d); });
    }
    // The press is forgotten before OnEndDrag runs, while pointerDrag and dragging are still set
    // for that handler and cleared after it.
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    p.pointerClick = nullptr;
    if (p.pointerDrag && p.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(
            p.pointerDrag.get(), p, [](IEndDragHandler* h, PointerEventData& d) { h->OnEndDrag(d); });
    p.dragging = false;
    p.pointerDrag = nullptr;
}

void StandaloneInputModule::ProcessMove(PointerEventData& p) {
    HandlePointerExitAndEnter(p, p.pointerCurrentRaycast.gameObject.get());
}

// The distance is measured from where the press began, not from the last frame. With a threshold
// of 10, a move by (6, 8) gives 36 + 64 = 100, which is not below 10 * 10, so the drag begins. An
// object that takes both the press and the drag keeps its press and may still be clicked.
void StandaloneInputModule::ProcessDrag(PointerEventData& p) {
    if (!p.IsPointerMoving() || !p.pointerDrag) return;
    EventSystem* es = eventSystem();
    float threshold = es ? static_cast<float>(es->pixelDragThreshold()) : 10.0f;
    if (!p.dragging &&
        (!p.useDragThreshold || (p.pressPosition - p.position).sqrMagnitude() >= threshold * threshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(
            p.pointerDrag.get(), p, [](IBeginDragHandler* h, PointerEventData& d) { h->OnBeginDrag(d); });
        p.dragging = true;
    }
    // Checked again because the begin-drag handler gets the event data by reference and may have
    // cleared pointerDrag.
    if (!p.dragging || !p.pointerDrag) return;
    // The drag takes the press over: the pressed object gets its up and no click.
    if (p.pointerPress.get() != p.pointerDrag.get()) {
        Up(p.pointerPress.get(), p);
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.get(), p,
                                         [](IDragHandler* h, PointerEventData& d) { h->OnDrag(d); });
}

// Moves the hover to `target`, telling only the objects that differ. From panel/a to panel/b, a
// gets an exit and b an enter, while the panel and everything above it hear nothing. A null target
// exits all hovered objects.
void StandaloneInputModule::HandlePointerExitAndEnter(PointerEventData& p, GameObject* target) {
    std::erase_if(p.hovered, [](const Ref<GameObject>& r) { return !r; });
    if (!target || !p.pointerEnter) {
        // Works on a copy, since an exit handler that gets the event data could change the list
        // during the loop.
        auto hovered = p.hovered;
        for (auto& h : hovered) Exit(h.get(), p);
        p.hovered.clear();
        if (!target) {
            p.pointerEnter = nullptr;
            return;
        }
    }
    if (p.pointerEnter.get() == target) return;
    GameObject* common = FindCommonRoot(p.pointerEnter.get(), target);
    if (GameObject* old = p.pointerEnter.get()) {
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (common && common->transform() == t) break;
            Exit(t->gameObject(), p);
            std::erase_if(p.hovered, [t](const Ref<GameObject>& r) { return r.get() == t->gameObject(); });
        }
    }
    // Set before the enter handlers run, so they already see the new target. Without a common
    // ancestor the loop below climbs to the root.
    p.pointerEnter = target;
    for (Transform* t = target->transform(); t && t->gameObject() != common; t = t->parent()) {
        Enter(t->gameObject(), p);
        p.hovered.emplace_back(t->gameObject());
    }
}

// Returns true while there is a touch, which makes Process skip the mouse for that frame.
bool StandaloneInputModule::ProcessTouchEvents() {
    int count = Input::touchCount();
    for (int i = 0; i < count; ++i) {
        Touch touch = Input::GetTouch(i);
        bool created = false;
        PointerEventData& p = Pointer(touch.fingerId, created);
        p.Reset();
        // A finger seen for the first time counts as pressed whatever its phase, so its later
        // release has a press to match. One that also ends in this frame gets both.
        bool pressed = created || touch.phase == TouchPhase::Began;
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (created) p.position = touch.position;
        p.delta = pressed ? Vector2{} : touch.position - p.position;
        p.position = touch.position;
        p.button = Button::Left;
        // A cancelled touch is released over nothing rather than over the object it was on.
        if (touch.phase == TouchPhase::Canceled)
            p.pointerCurrentRaycast = RaycastResult{};
        else
            Raycast(p);
        GameObject* over = p.pointerCurrentRaycast.gameObject.get();
        if (pressed) {
            if (p.pointerEnter.get() != over) {
                HandlePointerExitAndEnter(p, over);
                p.pointerEnter = over;
            }
            Press(p, over);
        }
        if (released) {
            Release(p, over);
            ExecuteEvents::ExecuteHierarchy<IPointerExitHandler>(
                p.pointerEnter.get(), p,
                [](IPointerExitHandler* h, PointerEventData& d) { h->OnPointerExit(d); });
            p.pointerEnter = nullptr;
            // Destroys the data `p` refers to, so nothing may use `p` after this. If the id comes
            // back it starts as a new pointer.
            pointers_.erase(touch.fingerId);
        } else {
            ProcessMove(p);
            ProcessDrag(p);
        }
    }
    return count > 0;
}

// The left pointer leads: it alone is raycast and tracks hover, and the other two copy its
// results. It must stay first in `slots`, so that they copy the hover after it was updated.
void StandaloneInputModule::ProcessMouseEvent() {
    bool created = false;
    PointerEventData& left = Pointer(kMouseLeftId, created);
    left.Reset();
    Vector3 mp = Input::mousePosition();
    Vector2 pos{mp.x, mp.y};
    if (created) left.position = pos;
    left.delta = pos - left.position;
    left.position = pos;
    left.scrollDelta = Input::mouseScrollDelta();
    left.button = Button::Left;
    Raycast(left);
    GameObject* over = left.pointerCurrentRaycast.gameObject.get();

    struct Slot {
        int id;
        int button;
        Button which;
    };
    const Slot slots[3] = {{kMouseLeftId, 0, Button::Left},
                           {kMouseRightId, 1, Button::Right},
                           {kMouseMiddleId, 2, Button::Middle}};
    for (const Slot& s : slots) {
        bool c = false;
        PointerEventData& p = s.id == kMouseLeftId ? left : Pointer(s.id, c);
        if (s.id != kMouseLeftId) {
            p.Reset();
            p.position = left.position;
            p.delta = left.delta;
            p.scrollDelta = left.scrollDelta;
            p.pointerCurrentRaycast = left.pointerCurrentRaycast;
            p.pointerEnter = left.pointerEnter;
            p.button = s.which;
        }
        bool down = Input::GetMouseButtonDown(s.button);
        bool up = Input::GetMouseButtonUp(s.button);
        // Press comes before release, so a button that went down and up within one frame still
        // makes a full click.
        if (down) Press(p, over);
        if (up) Release(p, over);
        if (s.id == kMouseLeftId) {
            // After a release over another object the hover is rebuilt from nothing, so shared
            // ancestors get an exit and an enter too, which the plain move below would spare them.
            if (up && over != left.pointerEnter.get()) {
                HandlePointerExitAndEnter(left, nullptr);
                HandlePointerExitAndEnter(left, over);
            }
            ProcessMove(left);
        }
        ProcessDrag(p);
    }
    // The wheel belongs to no button, so it is sent once, with the left pointer's data.
    if (left.scrollDelta.sqrMagnitude() > 0) {
        GameObject* handler = ExecuteEvents::GetEventHandler<IScrollHandler>(over);
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
            handler, left, [](IScrollHandler* h, PointerEventData& d) { h->OnScroll(d); });
    }
}

}  // namespace engine

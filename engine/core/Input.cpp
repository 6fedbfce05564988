/*
 * Turns a stream of raw input messages into state that game code can poll. The Queue calls only
 * append to one queue in the current Runtime's InputState. A frame-start hook then runs
 * BeginFrame, which calls the pump, clears last frame's edges and text, and applies the waiting
 * messages in order. The getters read that result, so a queued event stays invisible until the
 * next frame start. The multi-touch switch, mouse presence, the pump and ResetInputAxes bypass the
 * queue and act at once.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <optional>
#include <set>
#include <variant>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct KeyMsg {
    KeyCode key;
    bool down;
};
struct TextMsg {
    std::string text;
};
struct MoveMsg {
    Vector2 position;
};
struct ButtonMsg {
    int button;
    bool down;
};
struct ScrollMsg {
    Vector2 delta;
};
struct TouchMsg {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
};
using Msg = std::variant<KeyMsg, TextMsg, MoveMsg, ButtonMsg, ScrollMsg, TouchMsg>;

struct InputState {
    InputState() {
        // The hook captures this, so the state must stay at one address for as long as the hook
        // can run.
        hook = Runtime::Current().AddFrameStartHook([this] { BeginFrame(); });
    }

    int hook = 0;
    std::function<void()> pump;
    // One variant queue for all devices keeps keys, text, mouse and touches in their common
    // arrival order.
    std::vector<Msg> queue;

    std::set<KeyCode> held, down, up;
    bool buttons[3] = {}, buttonsDown[3] = {}, buttonsUp[3] = {};
    Vector2 mouse;
    Vector2 scroll;
    // No pointer exists until the mouse sends something (headless there is none), so no hit test
    // runs for it; SetMousePresent overrides that.
    bool mouseSeen = false;
    std::optional<bool> mousePresentSet;
    bool multiTouch = true;
    std::vector<Touch> touches;
    std::string typed;
    std::vector<KeyEvent> events;

    bool Shift() const { return held.count(KeyCode::LeftShift) || held.count(KeyCode::RightShift); }
    bool Control() const { return held.count(KeyCode::LeftControl) || held.count(KeyCode::RightControl); }

    // The pointer goes into the touches vector, so it must not be used after an insertion or
    // erasure there.
    Touch* FindTouch(int finger) {
        for (Touch& t : touches)
            if (t.fingerId == finger) return &t;
        return nullptr;
    }

    void BeginFrame() {
        // The pump runs before the queue is taken, so events it queues still count in this frame,
        // behind those held over from the last one.
        if (pump) pump();
        down.clear();
        up.clear();
        for (int i = 0; i < 3; ++i) buttonsDown[i] = buttonsUp[i] = false;
        scroll = {};
        typed.clear();
        events.clear();
        // Fingers that ended last frame are gone; the rest are stationary until they move.
        std::erase_if(touches, [](const Touch& t) {
            return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        });
        float dt = Time::unscaledDeltaTime();
        for (Touch& t : touches) {
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = {};
            t.deltaTime = dt;
        }

        // Moving the messages out leaves queue free to receive those put off to the next frame.
        std::vector<Msg> pending = std::move(queue);
        queue.clear();
        std::set<int> began;
        for (size_t i = 0; i < pending.size(); ++i) {
            Msg& m = pending[i];
            if (auto* k = std::get_if<KeyMsg>(&m)) {
                if (k->down) {
                    // A press of a key already held gives no new down edge but still adds a
                    // KeyEvent, so key repeat reaches text fields. A press and release in one
                    // frame leave the key in both down and up, but not in held.
                    if (!held.count(k->key)) down.insert(k->key);
                    held.insert(k->key);
                    // Modifiers are read at this point of the queue, so a Shift pressed after a
                    // letter in the same frame does not mark that letter.
                    events.push_back({k->key, {}, Shift(), Control()});
                } else if (held.erase(k->key)) {
                    up.insert(k->key);
                }
            } else if (auto* t = std::get_if<TextMsg>(&m)) {
                typed += t->text;
                events.push_back({KeyCode::None, t->text, Shift(), Control()});
            } else if (auto* mv = std::get_if<MoveMsg>(&m)) {
                mouse = mv->position;
                mouseSeen = true;
            } else if (auto* b = std::get_if<ButtonMsg>(&m)) {
                // Other button numbers are dropped before they can index the arrays or mark the
                // mouse as seen.
                if (b->button < 0 || b->button > 2) continue;
                mouseSeen = true;
                if (b->down && !buttons[b->button]) buttonsDown[b->button] = true;
                if (!b->down && buttons[b->button]) buttonsUp[b->button] = true;
                buttons[b->button] = b->down;
            } else if (auto* s = std::get_if<ScrollMsg>(&m)) {
                scroll += s->delta;
                mouseSeen = true;
            } else if (auto* tm = std::get_if<TouchMsg>(&m)) {
                Touch* t = FindTouch(tm->fingerId);
                bool ending = tm->phase == TouchPhase::Ended || tm->phase == TouchPhase::Canceled;
                // Say finger 7 sends Began and Ended before one frame. This pass stores Began and
                // stops at Ended; the next makes the touch Stationary, then Ended; the one after
                // erases it. Messages behind the Ended wait too, keys included, which keeps the
                // order.
                if (ending && began.count(tm->fingerId)) {
                    // Keep the Began visible for one frame; the rest waits for the next.
                    queue.insert(queue.end(), pending.begin() + static_cast<ptrdiff_t>(i), pending.end());
                    break;
                }
                if (tm->phase == TouchPhase::Began) {
                    if (t) continue;
                    // With multi-touch off a second finger is not stored, so its later moves and
                    // its end find no touch and are ignored.
                    if (!multiTouch && !touches.empty()) continue;
                    Touch fresh;
                    fresh.fingerId = tm->fingerId;
                    fresh.position = tm->position;
                    fresh.phase = TouchPhase::Began;
                    fresh.deltaTime = dt;
                    touches.push_back(fresh);
                    began.insert(tm->fingerId);
                } else if (t) {
                    // Moves within a frame add up: 10 to 14 to 15 gives a delta of 5. A finger
                    // that began this frame stays Began even if it moved.
                    t->deltaPosition += tm->position - t->position;
                    t->position = tm->position;
                    if (ending)
                        t->phase = tm->phase;
                    else if (t->phase != TouchPhase::Began)
                        t->phase = TouchPhase::Moved;
                }
            }
        }
    }
};

InputState& CurrentInputState() {
    return Runtime::Current().Module<InputState>();
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return CurrentInputState().held.count(key) > 0;
}
bool Input::GetKeyDown(KeyCode key) {
    return CurrentInputState().down.count(key) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
    return CurrentInputState().up.count(key) > 0;
}
bool Input::anyKey() {
    InputState& s = CurrentInputState();
    return !s.held.empty() || s.buttons[0] || s.buttons[1] || s.buttons[2];
}
bool Input::anyKeyDown() {
    InputState& s = CurrentInputState();
    return !s.down.empty() || s.buttonsDown[0] || s.buttonsDown[1] || s.buttonsDown[2];
}

bool Input::GetMouseButton(int b) {
    return b >= 0 && b < 3 && CurrentInputState().buttons[b];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < 3 && CurrentInputState().buttonsDown[b];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < 3 && CurrentInputState().buttonsUp[b];
}
Vector3 Input::mousePosition() {
    return Vector3(CurrentInputState().mouse);
}
Vector2 Input::mouseScrollDelta() {
    return CurrentInputState().scroll;
}
bool Input::mousePresent() {
    const InputState& s = CurrentInputState();
    return s.mousePresentSet.value_or(s.mouseSeen);
}

int Input::touchCount() {
    return static_cast<int>(CurrentInputState().touches.size());
}
// The index is a place in the list, not a fingerId, and it can shift when an earlier touch is
// erased.
Touch Input::GetTouch(int index) {
    auto& t = CurrentInputState().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<size_t>(index)];
}
bool Input::touchSupported() {
    return true;
}
bool Input::multiTouchEnabled() {
    return CurrentInputState().multiTouch;
}
void Input::multiTouchEnabled(bool value) {
    CurrentInputState().multiTouch = value;
}

const std::string& Input::inputString() {
    return CurrentInputState().typed;
}
const std::vector<KeyEvent>& Input::keyEvents() {
    return CurrentInputState().events;
}

void Input::QueueKey(KeyCode key, bool down) {
    CurrentInputState().queue.push_back(KeyMsg{key, down});
}
void Input::QueueText(std::string utf8) {
    if (!utf8.empty()) CurrentInputState().queue.push_back(TextMsg{std::move(utf8)});
}
void Input::QueueMouseMove(Vector2 position) {
    CurrentInputState().queue.push_back(MoveMsg{position});
}
void Input::QueueMouseButton(int button, bool down) {
    CurrentInputState().queue.push_back(ButtonMsg{button, down});
}
void Input::QueueScroll(Vector2 delta) {
    CurrentInputState().queue.push_back(ScrollMsg{delta});
}
void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
    CurrentInputState().queue.push_back(TouchMsg{fingerId, phase, position});
}
void Input::SetMousePresent(bool present) {
    CurrentInputState().mousePresentSet = present;
}
void Input::SetEventPump(std::function<void()> pump) {
    CurrentInputState().pump = std::move(pump);
}

// Clears at once and without up edges: a release that arrives later finds nothing held and reports
// nothing. Edges already found this frame and messages still queued are left alone.
void Input::ResetInputAxes() {
    InputState& s = CurrentInputState();
    s.held.clear();
    for (int i = 0; i < 3; ++i) s.buttons[i] = false;
    s.touches.clear();
}

}  // namespace engine

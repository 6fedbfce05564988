// Polled keyboard, mouse and touch state, as the game reads it each frame. The window backend
// (and tests) queue raw events; they are applied at the start of the next frame, so "down" and
// "up" edges hold for exactly one frame. Positions are screen pixels, origin bottom-left.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Key codes with the original engine's numbers.
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Clear = 12,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Quote = 39,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Semicolon = 59,
    Equals = 61,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    BackQuote = 96,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    Keypad0 = 256,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod = 266,
    KeypadDivide = 267,
    KeypadMultiply = 268,
    KeypadMinus = 269,
    KeypadPlus = 270,
    KeypadEnter = 271,
    KeypadEquals = 272,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Numlock = 300,
    CapsLock = 301,
    ScrollLock = 302,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Mouse0 = 323,
    Mouse1,
    Mouse2,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  ///< since the previous frame
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// One key press or typed text of this frame, in arrival order (text fields read these).
struct KeyEvent {
    KeyCode key = KeyCode::None;  ///< None for typed text
    std::string text;             ///< UTF-8 typed text; empty for a key press
    bool shift = false, control = false;
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Buttons: 0 primary, 1 secondary, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();  ///< this frame; y > 0 is up (away from the user)
    static bool mousePresent();

    static int touchCount();
    static Touch GetTouch(int index);  ///< a default Touch when out of range
    static bool touchSupported();
    static bool multiTouchEnabled();
    static void multiTouchEnabled(bool value);

    static const std::string& inputString();  ///< text typed this frame
    static const std::vector<KeyEvent>& keyEvents();

    // Feeding. Events are applied in order at the start of the next frame. A finger that begins
    // and ends within one frame reports Began, then Ended in the frame after.
    static void QueueKey(KeyCode key, bool down);
    static void QueueText(std::string utf8);
    static void QueueMouseMove(Vector2 position);
    static void QueueMouseButton(int button, bool down);
    static void QueueScroll(Vector2 delta);
    static void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
    static void SetMousePresent(bool present);
    // Called at the start of each frame before the queue is applied (the window pumps its events).
    static void SetEventPump(std::function<void()> pump);
    // Forgets every held key, button and touch (focus lost).
    static void ResetInputAxes();
};

}  // namespace engine

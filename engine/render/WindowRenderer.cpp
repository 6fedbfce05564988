/*
 * Runs the game in an SDL window: it feeds the window's events to the input queue and puts the
 * painter's frames on screen. Start opens the window, renderer and painter, then registers Pump as
 * the input's event pump; Render paints and presents one frame. Both measure the drawable in
 * pixels, which can differ from the window's own units on high-density displays, so mouse and
 * touch positions are converted to pixels with y going up. The destructor takes everything down in
 * reverse and copes with a Start that stopped halfway.
 */
#include "engine/render/WindowRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Time.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Painter.h"
#include "engine/ui/Font.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

// Turns an SDL key code into the engine's, or None for a key it has no match for. The ranges are
// mapped by offset, so both enums must keep those keys consecutive and in the same order: SDLK_c
// is 2 past SDLK_a and becomes KeyCode::A + 2.
KeyCode MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    // SDL places keypad 0 after keypad 9, so this range starts at 1 and the switch handles 0 by
    // itself.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_QUOTE:
            return KeyCode::Quote;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_SEMICOLON:
            return KeyCode::Semicolon;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS:
            return KeyCode::KeypadEquals;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_NUMLOCKCLEAR:
            return KeyCode::Numlock;
        case SDLK_CAPSLOCK:
            return KeyCode::CapsLock;
        case SDLK_SCROLLLOCK:
            return KeyCode::ScrollLock;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        default:
            return KeyCode::None;
    }
}

// SDL counts left, middle, right as 1, 2, 3, while the input queue gets left 0, right 1, middle 2.
// Other buttons give -1, which Pump drops.
int MapButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// Only stores the size, in window units; nothing is opened until Start.
WindowRenderer::WindowRenderer(int width, int height) : width_(width), height_(height) {}

// The order matters: the pump's callback captures this object, so it goes first, and the painter
// holds textures of the renderer, so it goes before the renderer. Each handle or flag is checked
// because Start may have failed before setting it.
WindowRenderer::~WindowRenderer() {
    Input::SetEventPump({});
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (imageStarted_) IMG_Quit();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A failing step returns false without undoing the earlier ones; the destructor releases whatever
// was opened by then.
bool WindowRenderer::Start() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("Renderer: no video: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    // Touches arrive as fingers only, not also as a mouse (copies that still come are ignored below).
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    window_ = SDL_CreateWindow("Tindels", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Debug::LogError(std::string("Renderer: can't open a window: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // Without hardware acceleration the window still works through SDL's software renderer.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Debug::LogError(std::string("Renderer: no renderer for the window: ") + SDL_GetError());
        return false;
    }
    ApplyVSync();
    imageStarted_ = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
    auto fonts = FontLibrary::Open();
    // Metrics are installed only when the fonts opened; the painter is made either way and gets a
    // null library otherwise.
    if (fonts) FontMetrics::Install(fonts->Metrics());
    painter_ = std::make_unique<Painter>(renderer_, fonts);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Sets the size in pixels now, so that it is right before the first Pump.
    Screen::SetResolution(w, h);
    // Turns on the SDL_TEXTINPUT events that Pump passes on as typed text.
    SDL_StartTextInput();
    // Registered last, so a Start that fails never leaves a pump behind.
    Input::SetEventPump([this] { Pump(); });
    return true;
}

// Empties SDL's event queue into the engine's input. The sizes are read once, before the loop, so
// every position in one call is scaled alike.
void WindowRenderer::Pump() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Window coordinates to drawable pixels, y up from the bottom.
    float sx = ww > 0 ? static_cast<float>(w) / ww : 1, sy = wh > 0 ? static_cast<float>(h) / wh : 1;
    // With an 800x600 window on a 1600x1200 drawable both scales are 2, so the window point (100,
    // 50) becomes (200, 1100).
    auto pos = [&](int x, int y) { return Vector2{x * sx, static_cast<float>(h) - y * sy}; };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Key releases may not reach a window without focus, so input is reset here
                    // instead of leaving keys held through the pause.
                    Input::ResetInputAxes();
                    Application::SetPaused(true);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    Application::SetPaused(false);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) Input::QueueMouseMove(pos(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                if (int b = MapButton(e.button.button); b >= 0) {
                    // The position is queued ahead of the button, so a press or release follows
                    // the place where it happened.
                    Input::QueueMouseMove(pos(e.button.x, e.button.y));
                    Input::QueueMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                }
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which != SDL_TOUCH_MOUSEID)
                    Input::QueueScroll({e.wheel.preciseX, e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                                              ? -e.wheel.preciseY
                                                              : e.wheel.preciseY});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
                // Finger positions come as fractions of the window, so they are multiplied by the
                // pixel size directly: (0.25, 0.25) on 1600x1200 is (400, 900).
                Vector2 p{e.tfinger.x * static_cast<float>(w),
                          static_cast<float>(h) - e.tfinger.y * static_cast<float>(h)};
                Input::QueueTouch(static_cast<int>(e.tfinger.fingerId), phase, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Keys without a match are dropped here; characters they type still arrive through
                // SDL_TEXTINPUT.
                if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) {
                    if (e.type == SDL_KEYDOWN && e.key.repeat) {
                        // Held keys repeat as presses for text fields, not as new key-downs.
                        if (k == KeyCode::Backspace) Input::QueueKey(k, true);
                        break;
                    }
                    Input::QueueKey(k, e.type == SDL_KEYDOWN);
                }
                break;
            case SDL_TEXTINPUT:
                Input::QueueText(e.text.text);
                break;
            default:
                break;
        }
    }
    // The same size the positions were scaled with, so the two agree for this frame's input.
    Screen::SetResolution(w, h);
}

// Passes the quality setting on to the renderer when it has changed. Render calls this every
// frame, so a new setting takes effect with the next frame drawn. Counts above 1 act like 1.
void WindowRenderer::ApplyVSync() {
    const int count = QualitySettings::vSyncCount();
    if (!renderer_ || count == appliedVSync_) return;
    // Remembered before the attempt, so a renderer that refuses is warned about once per change
    // and not every frame.
    appliedVSync_ = count;
    if (SDL_RenderSetVSync(renderer_, count > 0 ? 1 : 0) != 0)
        Debug::LogWarning(std::string("Renderer: can't set vertical sync: ") + SDL_GetError());
}

// Reports what the renderer actually does, not what the setting asks for; false while there is no
// renderer.
bool WindowRenderer::vSync() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return false;
    return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

// Does nothing until Start has made the painter. The size is read again each time, so a resized
// window is painted at its new size.
void WindowRenderer::Render() {
    if (!painter_) return;
    ApplyVSync();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    painter_->Paint(w, h);
    SDL_RenderPresent(renderer_);
}

// Copies the renderer's pixels into a surface of the same size and layout, then writes that as
// PNG.
bool WindowRenderer::SaveScreenshot(const std::string& path) {
    if (!renderer_) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    // The file is written only if the pixels could be read. SDL_image reports through SDL's error
    // text, so the message below fits either failure.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Debug::LogError("Renderer: can't write " + path + ": " + SDL_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine

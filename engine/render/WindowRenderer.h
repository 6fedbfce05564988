// A backend for people: an SDL window (portrait, resizable) that shows each frame and feeds the
// window's mouse, touch, keyboard and text input to Input at the start of each frame. Closing
// the window quits the program; losing focus pauses it.
#pragma once

#include <memory>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Painter;

class WindowRenderer : public RenderBackend {
public:
    WindowRenderer(int width = 540, int height = 960);
    ~WindowRenderer() override;

    const char* name() const override { return "window"; }
    bool Start() override;
    void Render() override;
    bool SaveScreenshot(const std::string& path) override;
    // Whether the window's renderer waits for the display's refresh, as the renderer reports it.
    bool vSync() const;

private:
    void Pump();
    void ApplyVSync();

    int width_, height_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    bool videoStarted_ = false, imageStarted_ = false;
    int appliedVSync_ = -1;  ///< the QualitySettings count last given to the renderer
};

}  // namespace engine

// A backend that draws each frame with SDL's software renderer into a picture in memory (no
// display needed) and writes it as PNG on request. It sets the screen size to the picture's.
#pragma once

#include <memory>

#include "engine/render/RenderBackend.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class FontLibrary;
class Painter;

class OffscreenRenderer : public RenderBackend {
public:
    OffscreenRenderer(int width = 1080, int height = 1920);
    ~OffscreenRenderer() override;

    const char* name() const override { return "offscreen"; }
    bool Start() override;
    void Render() override;
    bool SaveScreenshot(const std::string& path) override;
    // The picture of the last frame (RGBA32).
    SDL_Surface* surface() const { return surface_; }
    FontLibrary* fonts() const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    bool imageStarted_ = false;
};

}  // namespace engine

/*
 * Draws frames into a surface in memory through an SDL software renderer and saves that same
 * surface as PNG. Start comes first: until it has built the painter, Render returns without
 * drawing and fonts gives null. Painter, renderer and surface go in the reverse of the order they
 * were made.
 */
#include "engine/render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Debug.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Painter.h"
#include "engine/ui/Font.h"
#include "engine/ui/Screen.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height) : width_(width), height_(height) {}

OffscreenRenderer::~OffscreenRenderer() {
    // The painter destroys textures that belong to the renderer, so it goes while the renderer
    // still lives.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (imageStarted_) IMG_Quit();
}

bool OffscreenRenderer::Start() {
    if (width_ <= 0 || height_ <= 0 || width_ > 8192 || height_ > 8192) return false;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        Debug::LogError(std::string("Renderer: can't make a picture: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Debug::LogError(std::string("Renderer: no software renderer: ") + SDL_GetError());
        return false;
    }
    imageStarted_ = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
    auto fonts = FontLibrary::Open();
    // Without fonts the start still succeeds; the painter then gets a null library and draws no
    // text.
    if (fonts) FontMetrics::Install(fonts->Metrics());
    painter_ = std::make_unique<Painter>(renderer_, fonts);
    Screen::SetResolution(width_, height_);
    return true;
}

FontLibrary* OffscreenRenderer::fonts() const {
    return painter_ ? painter_->fonts() : nullptr;
}

void OffscreenRenderer::Render() {
    if (!painter_) return;
    painter_->Paint(width_, height_);
    SDL_RenderPresent(renderer_);
}

bool OffscreenRenderer::SaveScreenshot(const std::string& path) {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Debug::LogError("Renderer: can't write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine

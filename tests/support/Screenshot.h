// Writes SCREENSHOT_DIR/<name>.png of the next frame as the offscreen renderer draws it, when
// SCREENSHOT_DIR is set; otherwise nothing (and no frame runs). Header-only.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Screen.h"

namespace testsupport {

inline bool ShotsWanted() {
    const char* dir = std::getenv("SCREENSHOT_DIR");
    return dir && *dir;
}

// The colour at (x, y from the top) of a drawn picture.
inline SDL_Color PixelAt(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// `look`, when given, reads the drawn picture before it goes.
inline void Shot(engine::Runtime& runtime, const std::string& name,
                 const std::function<void(const SDL_Surface&)>& look = {}) {
    const char* dir = std::getenv("SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    auto backend =
        std::make_unique<engine::OffscreenRenderer>(engine::Screen::width(), engine::Screen::height());
    engine::OffscreenRenderer* raw = backend.get();
    ASSERT_TRUE(engine::RenderBackend::Install(std::move(backend)));
    runtime.RunFrames(1, 1.0 / 60.0);
    EXPECT_TRUE(raw->SaveScreenshot(std::string(dir) + "/" + name + ".png"));
    if (look && raw->surface()) look(*raw->surface());
    engine::RenderBackend::Uninstall();
}

}  // namespace testsupport

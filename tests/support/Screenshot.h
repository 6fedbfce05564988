// Writes SCREENSHOT_DIR/<name>.png of the next frame as the offscreen renderer draws it, when
// SCREENSHOT_DIR is set; otherwise nothing (and no frame runs). Header-only.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Screen.h"

namespace testsupport {

inline void Shot(engine::Runtime& runtime, const std::string& name) {
    const char* dir = std::getenv("SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    auto backend =
        std::make_unique<engine::OffscreenRenderer>(engine::Screen::width(), engine::Screen::height());
    engine::OffscreenRenderer* raw = backend.get();
    ASSERT_TRUE(engine::RenderBackend::Install(std::move(backend)));
    runtime.RunFrames(1, 1.0 / 60.0);
    EXPECT_TRUE(raw->SaveScreenshot(std::string(dir) + "/" + name + ".png"));
    engine::RenderBackend::Uninstall();
}

}  // namespace testsupport

// The UI fixture with pictures: Shot() writes SCREENSHOT_DIR/<name>.png of the screen as the
// offscreen renderer draws it, when SCREENSHOT_DIR is set.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/UiTestSupport.h"

namespace uitest {

class ScreenTest : public UiTest {
protected:
    void Shot(const std::string& name) {
        const char* dir = std::getenv("SCREENSHOT_DIR");
        if (!dir || !*dir) return;
        auto backend =
            std::make_unique<engine::OffscreenRenderer>(engine::Screen::width(), engine::Screen::height());
        engine::OffscreenRenderer* raw = backend.get();
        ASSERT_TRUE(engine::RenderBackend::Install(std::move(backend)));
        Frames(1);
        EXPECT_TRUE(raw->SaveScreenshot(std::string(dir) + "/" + name + ".png"));
        engine::RenderBackend::Uninstall();
    }
};

}  // namespace uitest

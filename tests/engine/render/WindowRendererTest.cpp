// The window backend hands the vertical-sync setting to its renderer, which reports it back. SDL's
// dummy video driver stands in for a display.
#include "engine/render/WindowRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/QualitySettings.h"
#include "engine/ui/UiTestSupport.h"

namespace window_renderer_test {

using namespace engine;

class WindowRenderer : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        if (driver) savedDriver_ = driver;
        hadDriver_ = driver != nullptr;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        QualitySettings::vSyncCount(0);
    }
    void TearDown() override {
        QualitySettings::vSyncCount(0);
        if (hadDriver_)
            setenv("SDL_VIDEODRIVER", savedDriver_.c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        UiTest::TearDown();
    }

private:
    std::string savedDriver_;
    bool hadDriver_ = false;
};

TEST_F(WindowRenderer, AppliesTheVerticalSyncSettingToItsRenderer) {
    engine::WindowRenderer window(90, 160);
    ASSERT_TRUE(window.Start());
    window.Render();
    EXPECT_FALSE(window.vSync());

    QualitySettings::vSyncCount(1);
    EXPECT_FALSE(window.vSync());  // taken up when the next frame is drawn
    window.Render();
    EXPECT_TRUE(window.vSync());

    QualitySettings::vSyncCount(0);
    window.Render();
    EXPECT_FALSE(window.vSync());
}

TEST_F(WindowRenderer, StartsWithTheSettingAlreadyMade) {
    QualitySettings::vSyncCount(1);
    engine::WindowRenderer window(90, 160);
    ASSERT_TRUE(window.Start());
    EXPECT_TRUE(window.vSync());
}

}  // namespace window_renderer_test

// The program's final frame as a PNG: the loading screen with its Chinese title, here behind the
// retry box of a configuration that cannot be fetched.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <set>
#include <string>

#include "BuildPaths.h"
#include "support/EngineFixture.h"

namespace screenshot_test {

namespace {

// The program run as `tindels --headless --frames 30 --screenshot shot.png` (no CDN) draws the
// loading screen and its retry box.
TEST(Program, TheHeadlessScreenshotShowsTheLoadingScreen) {
    testsupport::TempDir dir;
    std::string shot = (dir.path() / "shot.png").string();
    std::string cmd = std::string(TINDELS_APP_BIN) + " --headless --fast --frames 30 --profile " + dir.str() +
                      " --screenshot " + shot + " 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    SDL_Surface* raw = IMG_Load(shot.c_str());
    ASSERT_NE(raw, nullptr) << shot;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    EXPECT_EQ(s->w, 1080);
    EXPECT_EQ(s->h, 1920);
    std::set<Uint32> colours;
    long titleInk = 0, boxPanel = 0;
    for (int y = 0; y < s->h; y += 3)
        for (int x = 0; x < s->w; x += 3) {
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            colours.insert(static_cast<Uint32>(p[0] << 16 | p[1] << 8 | p[2]));
            // The title's golden yellow in its band above the middle.
            if (y > 420 && y < 640 && p[0] > 220 && p[1] > 190 && p[1] < 230 && p[2] < 150) ++titleInk;
            // The box's pale panel in the middle.
            if (y > 700 && y < 1200 && p[0] == 0xF3 && p[1] == 0xE9 && p[2] == 0xD2) ++boxPanel;
        }
    SDL_FreeSurface(s);
    EXPECT_GT(colours.size(), 50u);  // not blank: images and anti-aliased text
    EXPECT_GT(titleInk, 100);        // the Chinese title is drawn
    EXPECT_GT(boxPanel, 10000);      // the retry box is open
}

}  // namespace

}  // namespace screenshot_test

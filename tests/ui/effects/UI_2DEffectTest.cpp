/*
 * Plays a 48-frame effect at 24 frames a second on fixed 0.02 s steps and checks when frames
 * change and when the registered frame events run. The steps are counted, so each moment is known
 * to within one of them. A remote switch can turn frame playback off, and then Play runs the
 * events itself. That switch lives in the shared SDK manager, which the fixture fills before each
 * test and resets afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiTestSupport.h"
#include "platform/SdkMgr.h"
#include "ui/UI_2DEffect.h"

namespace ui_2_deffect_test {

namespace {

class UI_2DEffect : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* go = Box("fx", canvas(), {0, 0}, {200, 200});
        fx = go->AddComponent<::UI_2DEffect>();
        fx->resourcePath = "NewGIF/Common/loading_walk/f-{0}";
        fx->numFormation = "0";
        fx->TotalFrameCount = 48;
        Fennick::SdkMgr::Instance()->remotePublishCfg.emplace().isEnableFrameAni = true;
    }
    void TearDown() override {
        Fennick::SdkMgr::ResetForTests();
        UiTest::TearDown();
    }
    // Runs whole fixed steps (one 0.02 s frame each) until `done` or `limit` steps.
    int StepsUntil(const std::function<bool()>& done, int limit = 500) {
        // Counts from 1, so the result times 0.02 is the time that has passed.
        for (int i = 1; i <= limit; ++i) {
            Frames(1, 0.02);
            if (done()) return i;
        }
        return -1;
    }
    ::UI_2DEffect* fx = nullptr;
};

TEST_F(UI_2DEffect, FramesOnFixedStepAndEventsFireOnce) {
    std::vector<int> calls;
    fx->RegisterFrameEvent(33, [&](int n) { calls.push_back(n); });
    // A frame may have several listeners, and they run in the order they were registered.
    fx->RegisterFrameEvent(33, [&](int n) { calls.push_back(100 + n); });
    fx->RegisterFrameEvent(47, [&](int n) { calls.push_back(n); });
    // Lies past the last frame, so it can never come due.
    fx->RegisterFrameEvent(99, [&](int n) { calls.push_back(n); });
    Frames(1);  // started
    fx->Play();
    EXPECT_EQ(fx->curFrameIndex, 1);
    Frames(5, 0.02);  // frame 1 exists among the assets and has arrived
    EXPECT_TRUE(fx->image->enabled());
    // The five steps already run are added below. The first step past 32/24 = 1.333 s is the 67th,
    // at 1.34 s.
    int atEvent = StepsUntil([&] { return !calls.empty(); });
    // Frame 32 starts once 32/24 s have passed; that step makes the count 33.
    EXPECT_NEAR((atEvent + 5) * 0.02, 32.0 / 24, 0.021);
    EXPECT_EQ(calls, (std::vector<int>{33, 133}));
    EXPECT_FALSE(fx->image->enabled());  // no picture 32: the frame hides the image
    int stopped = StepsUntil([&] { return !fx->isPlaying; });
    EXPECT_NEAR((atEvent + 5 + stopped) * 0.02, 2.0, 0.021);
    EXPECT_EQ(calls, (std::vector<int>{33, 133, 47}));
    EXPECT_TRUE(fx->frameEvents.empty());  // frame 99 dropped at the stop
    EXPECT_FALSE(fx->image->enabled());
}

TEST_F(UI_2DEffect, SwitchOffFiresEverythingInsidePlay) {
    Fennick::SdkMgr::Instance()->remotePublishCfg->isEnableFrameAni = false;
    std::vector<int> calls;
    fx->RegisterFrameEvent(33, [&](int n) { calls.push_back(n); });
    fx->RegisterFrameEvent(47, [&](int n) { calls.push_back(n); });
    fx->Play();
    EXPECT_EQ(calls, (std::vector<int>{33, 47}));
    EXPECT_TRUE(fx->isPlaying);
    // 2.4 s is longer than the whole effect, yet with the switch off nothing ends the playing
    // state.
    Frames(120, 0.02);
    EXPECT_TRUE(fx->isPlaying);
    EXPECT_FALSE(fx->image->enabled());
}

TEST_F(UI_2DEffect, PauseShiftsFramesAndNumbersFormat) {
    fx->Play();
    Frames(1, 0.02);
    Frames(5, 0.02);
    int before = fx->curFrameIndex;
    fx->Pause();
    // 0.6 s would be about 14 frames if the pause did not hold.
    Frames(30, 0.02);
    EXPECT_EQ(fx->curFrameIndex, before);
    fx->Continue();
    Frames(5, 0.02);
    EXPECT_GT(fx->curFrameIndex, before);
    fx->numFormation = "000";
    EXPECT_EQ(fx->FormatNumber(0), "000");
    EXPECT_EQ(fx->FormatNumber(33), "033");
    // The zeros set a minimum width; longer numbers are not cut.
    EXPECT_EQ(fx->FormatNumber(1234), "1234");
}

}  // namespace

}  // namespace ui_2_deffect_test

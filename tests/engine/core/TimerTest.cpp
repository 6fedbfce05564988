// Owner-bound timers: whole periods on game or real time, cancelling by handle and by owner, and
// owners that are destroyed.
#include "engine/core/Timer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace timer_test {
namespace {

using namespace engine;

class TimerTest : public testsupport::EngineTest {};
using Timer = TimerTest;

// The looped timer has a 0.5 s period and runs for 2 s, so an unscaled clock gives 4 calls. Scale
// 2 stretches game time to 4 s and gives 8, scale 0 gives none, and a real-time timer stays at 4
// whatever the scale.
TEST_F(Timer, LoopedTimersFireOncePerWholePeriodOnTheirClock) {
    struct Case {
        float timeScale;
        bool realTime;
        int calls;
    };
    const Case cases[] = {{1, false, 4}, {0, false, 0}, {0, true, 4}, {2, false, 8}, {2, true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        // Each case gets a new Runtime, because the timer of the case before is never cancelled
        // and its callback refers to a counter that has gone out of scope.
        runtime = std::make_unique<Runtime>(Options());
        Time::timeScale(c.timeScale);
        int calls = 0;
        engine::Timer::Register(
            0.5f, [&] { ++calls; }, true, c.realTime);
        Seconds(2);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(Timer, AOneShotCallsOnceAtItsDurationAndCancelStopsIt) {
    int once = 0, cancelled = 0;
    auto t = engine::Timer::Register(0.5f, [&] { ++once; });
    auto c = engine::Timer::Register(
        0.5f, [&] { ++cancelled; }, true);
    Frames(29);  // 0.483 s
    EXPECT_EQ(once, 0);
    // Both timers are due on the 30th frame, so cancelling here catches the looped one a single
    // frame before its first call.
    c->Cancel();
    Frames(1);
    EXPECT_EQ(once, 1);
    EXPECT_TRUE(t->isCompleted());
    Seconds(1);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(Timer, CancelAllOfAndADestroyedOwnerDropTheirTimersWithoutACall) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    int ofA = 0, ofB = 0, ofNone = 0;
    engine::Timer::Register(
        0.5f, [&] { ++ofA; }, true, false, a);
    engine::Timer::Register(
        0.25f, [&] { ++ofA; }, false, true, a);
    auto tb = engine::Timer::Register(
        0.5f, [&] { ++ofB; }, true, false, b);
    engine::Timer::Register(
        0.5f, [&] { ++ofNone; }, true);
    engine::Timer::CancelAllOf(a);
    Object::Destroy(b);
    // One second is long enough for all four timers to come due. The ownerless one reaching 2
    // shows that time really ran while the others stayed silent.
    Seconds(1);
    EXPECT_EQ(ofA, 0);
    EXPECT_EQ(ofB, 0);
    EXPECT_TRUE(tb->isDone());
    EXPECT_EQ(ofNone, 2);
}

TEST_F(Timer, ACallbackMayRegisterAndCancelTimers) {
    int inner = 0;
    // Declared before it is assigned, so the callback can capture it by reference and cancel the
    // very timer that is calling it. The loop fires at 0.5 s and the inner one-shot at 1 s. A loop
    // that survived its own Cancel would register more and push the count past 1.
    std::shared_ptr<engine::Timer> loop;
    loop = engine::Timer::Register(
        0.5f,
        [&] {
            engine::Timer::Register(0.5f, [&] { ++inner; });
            loop->Cancel();
        },
        true);
    Seconds(2);
    EXPECT_EQ(inner, 1);
}

}  // namespace
}  // namespace timer_test

/*
 * Checks the timer services against simulated frames: one-shot timers, named countdowns, a timer
 * component and a tick accumulator stepped by hand. Callbacks made by Note append a name to the
 * fixture's list, so that one list shows what ran, how often and in which order. Frames and
 * Seconds move the engine on, and the timers fire in the passes this causes, while TickData gets
 * its steps straight from the test. A time scale of zero separates real time from game time.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "core/MonoTimer.h"
#include "core/TickData.h"
#include "core/TimerManager.h"
#include "core/TimerManager_New.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::Time;
using Strings = std::vector<std::string>;

namespace runtime_tests {

// The fixture has the same name as the class under test, so the class itself is written
// ::TimerManager inside this namespace.
class TimerManager : public RuntimeTest {
protected:
    ::TimerManager& timers() { return *::TimerManager::Instance(); }
    // The callback copies the name but points at the fixture, so it must not run once the fixture
    // is gone.
    std::function<void()> Note(const std::string& name) {
        return [this, name] { fired.push_back(name); };
    }
    // Frames until `done` holds, at most `limit`; -1 when it never did.
    int FramesUntil(const std::function<bool()>& done, int limit = 1000) {
        // A frame runs before the first check, so a condition that already holds still answers 1,
        // not 0.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (done()) return i;
        }
        return -1;
    }
    Strings fired;
};

TEST_F(TimerManager, AZeroTimerFiresAtTheNextPass) {
    int id = timers().ApplyTimer(0, Note("zero"));
    EXPECT_GT(id, 0);
    // Even a delay of 0 doesn't fire inside ApplyTimer; it needs a pass.
    EXPECT_TRUE(fired.empty());
    Frames(1);
    EXPECT_EQ(fired, Strings{"zero"});
    Frames(3);
    EXPECT_EQ(fired.size(), 1u);
}

// Both are due in the same pass, and the pass walks from the newest timer to the oldest, so b
// comes before a.
TEST_F(TimerManager, TimersAppliedInOneFrameFireNewestFirst) {
    int a = timers().ApplyTimer(0.5f, Note("a"));
    int b = timers().ApplyTimer(0.5f, Note("b"));
    EXPECT_NE(a, b);
    Seconds(0.6);
    EXPECT_EQ(fired, (Strings{"b", "a"}));
}

TEST_F(TimerManager, RealTimeTimersRunWhileGameTimeIsStopped) {
    struct Case {
        bool ignoreTimeScale;
        float timeScale;
        // At 1/60 s a frame, 2 s take 120 frames at scale 1 and 60 at scale 2. One frame more is
        // allowed because the summed steps may fall just short through rounding.
        int firstFrame, lastFrame;  ///< of 1/60 s; -1: never within 5 s
    };
    const Case cases[] = {
        {true, 0.0f, 120, 121},  {false, 0.0f, -1, -1}, {true, 1.0f, 120, 121},
        {false, 1.0f, 120, 121}, {false, 2.0f, 60, 61},
    };
    for (const Case& c : cases) {
        fired.clear();
        Time::timeScale(c.timeScale);
        timers().ApplyTimer(2.0f, Note("t"), c.ignoreTimeScale);
        // The 300 frames are the 5 s after which a timer counts as never firing.
        int frame = FramesUntil([&] { return !fired.empty(); }, 300);
        if (c.firstFrame < 0) {
            EXPECT_EQ(frame, -1) << c.ignoreTimeScale << " " << c.timeScale;
            // The timer is still waiting and would go off in the next case, once the scale is back
            // at 1. The halt that the clear causes ends with that case's ApplyTimer.
            timers().ClearTimer();
        } else {
            EXPECT_GE(frame, c.firstFrame) << c.ignoreTimeScale << " " << c.timeScale;
            EXPECT_LE(frame, c.lastFrame) << c.ignoreTimeScale << " " << c.timeScale;
        }
    }
}

TEST_F(TimerManager, AScaledTimerResumesWhenTheTimeScaleReturns) {
    timers().ApplyTimer(1.0f, Note("t"));
    Seconds(0.5);
    Time::timeScale(0);
    Seconds(5);
    EXPECT_TRUE(fired.empty());
    Time::timeScale(1);
    // 0.5 s before the stop and 0.6 s after it make 1.1 s; the 5 s in between count for nothing.
    Seconds(0.6);
    EXPECT_EQ(fired, Strings{"t"});
}

TEST_F(TimerManager, ACallbackMayApplyTimersThatWaitForTheNextPass) {
    timers().ApplyTimer(0, [&] {
        fired.push_back("outer");
        // Applied during a pass, so it is left for the following one even though its delay is
        // already over.
        timers().ApplyTimer(0, Note("inner"));
    });
    Frames(1);
    EXPECT_EQ(fired, Strings{"outer"});
    Frames(1);
    EXPECT_EQ(fired, (Strings{"outer", "inner"}));
}

TEST_F(TimerManager, ClearInsideACallbackEndsThePassAndHaltsUntilTheNextApply) {
    // Applied first and so walked last, which is why the clear reaches it before it can fire.
    timers().ApplyTimer(0, Note("late"));
    timers().ApplyTimer(0, [&] {
        fired.push_back("clearer");
        timers().ApplyTimer(0, Note("queued"));  // pending: kept by the clear
        timers().ClearTimer();
    });
    Frames(1);
    EXPECT_EQ(fired, Strings{"clearer"});  // "late" came after it in the walk and was dropped
    Frames(5);
    EXPECT_EQ(fired, Strings{"clearer"});  // halted
    // Applying lifts the halt. The pass then meets "next" before "queued", since "next" is the
    // newer of the two.
    timers().ApplyTimer(0, Note("next"));
    Frames(1);
    EXPECT_EQ(fired, (Strings{"clearer", "next", "queued"}));
}

TEST_F(TimerManager, ClearKeepsPendingTimersForTheNextApply) {
    timers().ApplyTimer(0, Note("before"));
    // No pass has run since the apply, so "before" is still pending and survives the clear.
    timers().ClearTimer();
    Frames(3);
    EXPECT_TRUE(fired.empty());
    timers().ApplyTimer(0, Note("after"));
    Frames(1);
    EXPECT_EQ(fired, (Strings{"after", "before"}));
}

TEST_F(TimerManager, AThrowingCallbackFiresOnceAndTheOthersGoOn) {
    // The older timer comes after the thrower in the walk. The exception ends that pass, so this
    // one fires a frame later, and the thrower is not run again.
    timers().ApplyTimer(0, Note("second"));
    timers().ApplyTimer(0, [&] {
        fired.push_back("thrower");
        throw std::runtime_error("boom");
    });
    Frames(1);  // the loop logs the error
    EXPECT_EQ(fired, Strings{"thrower"});
    EXPECT_EQ(engine::Debug::CaptureCount(engine::LogType::Exception), 1u);
    Frames(2);
    EXPECT_EQ(fired, (Strings{"thrower", "second"}));
}

TEST_F(TimerManager, ACallbackHoldingADestroyedObjectDoesNothing) {
    engine::Ref<engine::GameObject> screen(engine::GameObject::Create("screen"));
    // The timer itself still goes off at 0.1 s; the Ref captured by value is false by then, and
    // the check on it keeps the callback from using a dead object.
    timers().ApplyTimer(0.1f, [screen, this] {
        if (screen) fired.push_back(screen->name());
    });
    engine::Object::Destroy(screen.get());
    Seconds(0.5);
    EXPECT_TRUE(fired.empty());
}

// Derived from the other fixture to share its list and Note.
class TimerManager_New : public TimerManager {
protected:
    ::TimerManager_New& countdowns() { return *::TimerManager_New::Instance(); }
};

TEST_F(TimerManager_New, ClearByNameAndClearAll) {
    countdowns().BeginTimer(1, Note("a1"), "a");
    countdowns().BeginTimer(1, Note("b"), "b");
    // A second countdown under a name doesn't replace the first; clearing "a" has to remove both.
    countdowns().BeginTimer(1, Note("a2"), "a");
    countdowns().ClearTimer("a");
    Seconds(1.1);
    EXPECT_EQ(fired, Strings{"b"});

    fired.clear();
    countdowns().BeginTimer(1, Note("x"), "x");
    countdowns().BeginTimer(1, Note("y"), "y");
    countdowns().ClearTimer("");
    Seconds(1.1);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimerManager_New, CountdownsOfOneNameAllTickAndTheFirstAnswers) {
    countdowns().BeginTimer(2, Note("first"), "n");
    Seconds(0.5);
    countdowns().BeginTimer(1, Note("second"), "n");
    // "first" has 2 - 0.5 = 1.5 s left and "second" a full 1 s, so the answer shows which one is
    // asked. The tolerance of 0.02 covers one frame of about 0.017 s.
    EXPECT_NEAR(countdowns().GetTimer("n"), 1.5, 0.02);
    Seconds(1.05);
    EXPECT_EQ(fired, Strings{"second"});
    // "first" has run 0.5 + 1.05 = 1.55 s of its 2, which leaves 0.45.
    EXPECT_NEAR(countdowns().GetTimer("n"), 0.45, 0.02);
    Seconds(0.5);
    EXPECT_EQ(fired, (Strings{"second", "first"}));
    // With no countdown of that name left the answer is -1, and the question is logged as a
    // warning.
    EXPECT_EQ(countdowns().GetTimer("n"), -1.0f);
    EXPECT_EQ(Logged("没有创建倒计时：n", engine::LogType::Warning), 1u);
}

// 0.01 s is shorter than one frame, so "first" ends in the first pass. The countdown it begins is
// reached by that same pass, where ApplyTimer would make it wait for the next.
TEST_F(TimerManager_New, ACountdownBegunDuringThePassTicksInIt) {
    countdowns().BeginTimer(
        0.01f,
        [&] {
            fired.push_back("first");
            countdowns().BeginTimer(0, Note("chained"), "c");
        },
        "f");
    Frames(1);
    EXPECT_EQ(fired, (Strings{"first", "chained"}));
}

// The clearer removes a countdown further along while the pass is under way. "survivor" stands
// behind the removed one and must be neither dropped nor skipped for good.
TEST_F(TimerManager_New, ClearingInsideACallbackRemovesTheRightCountdowns) {
    countdowns().BeginTimer(
        0,
        [&] {
            fired.push_back("clearer");
            countdowns().ClearTimer("victim");
        },
        "clearer");
    countdowns().BeginTimer(5, Note("victim"), "victim");
    countdowns().BeginTimer(0.5f, Note("survivor"), "survivor");
    Frames(1);
    // Runs past the victim's 5 s, so its absence means that it was removed and not merely that it
    // wasn't due.
    Seconds(6);
    EXPECT_EQ(fired, (Strings{"clearer", "survivor"}));
}

TEST_F(TimerManager_New, RealAndScaledCountdownsAtTimeScaleZero) {
    Time::timeScale(0);
    countdowns().BeginTimer(1, Note("real"), "r", true);
    countdowns().BeginTimer(1, Note("scaled"), "s", false);
    Seconds(1.1);
    EXPECT_EQ(fired, Strings{"real"});
    // The scaled countdown lost nothing while the scale was 0, so it needs its whole second from
    // here.
    Time::timeScale(1);
    Seconds(1.1);
    EXPECT_EQ(fired, (Strings{"real", "scaled"}));
}

TEST_F(TimerManager_New, CreatedLateItMeasuresRealTimeFromItsCreation) {
    // These 10 s pass before the manager is first used. If they counted as its first real-time
    // step, the 1 s countdown would end in the next frame.
    Seconds(10);
    countdowns().BeginTimer(1, Note("real"), "r", true);
    Frames(1);
    EXPECT_TRUE(fired.empty());
    Seconds(1);
    EXPECT_EQ(fired, Strings{"real"});
}

TEST_F(TimerManager_New, WithoutSyncOnlyTheFirstTicks) {
    ::TimerManager_New::isSync = false;
    countdowns().BeginTimer(0.5f, Note("a"), "a");
    countdowns().BeginTimer(0.5f, Note("b"), "b");
    // Only "a" is counted down in these 0.6 s. "b" keeps its full 0.5 s and uses it in the second
    // stretch.
    Seconds(0.6);
    EXPECT_EQ(fired, Strings{"a"});
    Seconds(0.6);
    EXPECT_EQ(fired, (Strings{"a", "b"}));
}

class MonoTimer : public TimerManager {};

TEST_F(MonoTimer, ReArmingReplacesTheCountdownAndTheCallback) {
    auto* t = engine::GameObject::Create("tip")->AddComponent<::MonoTimer>();
    t->RegisterTimer(1, Note("old"));
    Seconds(0.5);
    t->RegisterTimer(1, Note("new"));
    // 1.2 s after the first call, so the old countdown would have fired by now; the new one stands
    // at 0.7 s.
    Seconds(0.7);
    EXPECT_TRUE(fired.empty());
    Time::timeScale(0);  // real time: still counts
    // 0.7 + 0.4 = 1.1 s, past the second that the new countdown needs.
    Seconds(0.4);
    EXPECT_EQ(fired, Strings{"new"});
    EXPECT_FALSE(t->beginTimer());
}

TEST_F(MonoTimer, DisablingDisarmsWithoutACall) {
    auto* t = engine::GameObject::Create("tip")->AddComponent<::MonoTimer>();
    Frames(1);
    t->RegisterTimer(0.5f, Note("x"));
    t->enabled(false);
    // Enabling again doesn't bring the countdown back; it has to be registered anew.
    t->enabled(true);
    Seconds(1);
    EXPECT_TRUE(fired.empty());
    t->RegisterTimer(0.5f, [&, t] {
        fired.push_back("again");
        // Arming from inside the callback must outlast the end of the firing that runs it. The two
        // halves take 1.0 s, within the 1.1 s below.
        t->RegisterTimer(0.5f, Note("rearmed in its callback"));
    });
    Seconds(1.1);
    EXPECT_EQ(fired, (Strings{"again", "rearmed in its callback"}));
}

class TickData : public RuntimeTest {};

TEST_F(TickData, ScaledTicksThenFinishesOnceAndIgnoresFurtherTicks) {
    ::TickData tick;
    std::vector<double> ticks, finishes;
    tick.BeginTick(
        2, [&](::TickData& t) { ticks.push_back(t.currentTimer); },
        [&](::TickData& t) { finishes.push_back(t.currentTimer); });
    // Six steps of 0.5 reach 0.5, 1.0 and 1.5 as ticks; the fourth reaches 2.0 and calls only the
    // finish, and the last two do nothing. 0.5 is exact in binary, so the sums can be compared for
    // equality.
    for (int i = 0; i < 6; ++i) tick.Tick(0.5f);
    EXPECT_EQ(ticks, (std::vector<double>{0.5, 1.0, 1.5}));
    EXPECT_EQ(finishes, (std::vector<double>{2.0}));
    EXPECT_FALSE(tick.ticking);

    tick.BeginTick(
        1, [&](::TickData& t) { t.Dispose(); }, [&](::TickData&) { finishes.push_back(-1); });
    tick.Tick(0.2f);
    // A step of 5 is far past the limit of 1, but the first tick has already disposed of the run.
    tick.Tick(5);
    EXPECT_EQ(finishes.size(), 1u);  // disposed: no callback
}

TEST_F(TickData, RestartingFromItsOwnFinishIsSafe) {
    ::TickData tick;
    int rounds = 0;
    // Captures itself by reference in order to pass itself on, so it must live as long as the
    // ticking does.
    std::function<void(::TickData&)> finish = [&](::TickData& t) {
        // BeginTick is called while the finish of the previous run is still on the stack. Rounds 1
        // and 2 start another run and round 3 doesn't, so the last two of the five steps below
        // find nothing to do.
        if (++rounds < 3) t.BeginTick(1, nullptr, finish);
    };
    tick.BeginTick(1, nullptr, finish);
    for (int i = 0; i < 5; ++i) tick.Tick(1);
    EXPECT_EQ(rounds, 3);
}

TEST_F(TickData, RealTimeIgnoresTheGivenSteps) {
    ::TickData tick;
    int finished = 0;
    tick.BeginTick(
        1, nullptr, [&](::TickData&) { ++finished; }, true);
    // The step is a hundred times the limit, but the clock hasn't moved since BeginTick, and only
    // the clock counts here.
    tick.Tick(100);
    EXPECT_EQ(finished, 0);
    Seconds(1.02);
    // The step of 0 is ignored too: the 1.02 s of real time are what end the run.
    tick.Tick(0);
    EXPECT_EQ(finished, 1);
}

}  // namespace runtime_tests

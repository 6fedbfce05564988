/*
 * Runs coroutines on a host component and steps them frame by frame, comparing what they wrote to
 * a shared log with the frame in which it was due. StartCoroutine runs a body up to its first
 * wait, and later frames resume it once the yielded condition is met. The tests then cover the
 * ways a routine ends: by finishing, by a stop, by an exception, or with its game object. The last
 * one steps a generator by hand, with no host involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace routine_test {

using namespace engine;

namespace {

class Host : public MonoBehaviour {};

struct Log {
    std::vector<std::string> lines;
    void operator()(std::string s) { lines.push_back(std::move(s)); }
};

// The log is taken by value because a coroutine copies its parameters into its frame; the shared
// pointer thus keeps the log alive across the waits.
Routine WaitGame(std::shared_ptr<Log> log, float s) {
    (*log)("begin");
    co_yield WaitForSeconds(s);
    (*log)("game " + std::to_string(Time::frameCount()));
}

Routine WaitReal(std::shared_ptr<Log> log, float s) {
    co_yield WaitForSecondsRealtime(s);
    (*log)("real " + std::to_string(Time::frameCount()));
}

Routine CountFrames(std::shared_ptr<Log> log, int n) {
    for (int i = 0; i < n; ++i) {
        (*log)("frame " + std::to_string(Time::frameCount()));
        co_yield nullptr;
    }
}

class Routines : public testsupport::EngineTest {
protected:
    Host* host = nullptr;
    std::shared_ptr<Log> log = std::make_shared<Log>();
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

TEST_F(Routines, StartRunsEagerlyToFirstWaitAndNullResumesNextFrame) {
    Coroutine c = host->StartCoroutine(CountFrames(log, 3));
    EXPECT_EQ(log->lines, (std::vector<std::string>{"frame 0"}));
    EXPECT_TRUE(c.IsRunning());
    // The start logged "frame 0" and frames 1 and 2 log the other two lines. One more resume is
    // needed after the last yield, in which i reaches 3 and the body ends.
    EngineTest::Frames(3);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"frame 0", "frame 1", "frame 2"}));
    EngineTest::Frames(1);
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(Routines, GameTimeWaitsFreezeAtTimeScaleZeroRealTimeDoesNot) {
    Time::timeScale(0);
    host->StartCoroutine(WaitGame(log, 0.5f));
    host->StartCoroutine(WaitReal(log, 0.5f));
    EngineTest::Frames(120);
    // Half a second of real time is over at frame 30, so a frame lasts 1/60 s. The game wait has
    // made no progress in 120 frames, as its clock stands still.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"begin", "real 30"}));
    Time::timeScale(2);
    // At double speed 15 frames give 15 * 2 / 60 = 0.5 s of game time, the whole wait, so it ends
    // at frame 120 + 15 = 135.
    EngineTest::Frames(15);
    EXPECT_EQ(log->lines.back(), "game 135");
}

TEST_F(Routines, ConditionsNestedRoutinesAndHandles) {
    bool flag = false;
    auto inner = [](std::shared_ptr<Log> log) -> Routine {
        (*log)("inner start");
        co_yield nullptr;
        (*log)("inner end");
    };
    // What the lambda needs comes in as parameters, not captures: captures live in the closure
    // object and not in the coroutine's frame, so they could be gone when the body resumes.
    auto outer = [](std::shared_ptr<Log> log, bool* flag, decltype(inner) in) -> Routine {
        co_yield WaitUntil([flag] { return *flag; });
        (*log)("flag seen");
        co_yield in(log);
        (*log)("after inner");
        co_yield WaitWhile([flag] { return *flag; });
        (*log)("flag cleared");
    };
    Coroutine c = host->StartCoroutine(outer(log, &flag, inner));
    EngineTest::Frames(3);
    EXPECT_TRUE(log->lines.empty());
    flag = true;
    // One frame carries the routine through the condition, the log line and the start of the
    // nested routine, which runs at once to its own first wait.
    EngineTest::Frames(1);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"flag seen", "inner start"}));
    EngineTest::Frames(1);
    EXPECT_EQ(log->lines.back(), "after inner");  // the parent resumes in the frame the nested one ends
    // Waits on the handle of a routine that was started separately, whereas outer yields a fresh
    // routine that it runs as its own.
    auto waiter = [](std::shared_ptr<Log> log, Coroutine other) -> Routine {
        co_yield other;
        (*log)("other done");
    };
    host->StartCoroutine(waiter(log, c));
    flag = false;
    EngineTest::Frames(2);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"flag seen", "inner start", "inner end", "after inner",
                                                    "flag cleared", "other done"}));
}

TEST_F(Routines, EndOfFrameResumesAfterRenderingInTheSameFrame) {
    auto r = [](std::shared_ptr<Log> log) -> Routine {
        co_yield WaitForEndOfFrame();
        (*log)("eof " + std::to_string(Time::frameCount()));
    };
    host->StartCoroutine(r(log));
    EngineTest::Frames(1);
    // Started at frame count 0, before any frame has run, so the first end of frame to come is
    // that of frame 1.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"eof 1"}));
}

TEST_F(Routines, StopsWithDeactivationAndDestructionButNotWithDisabling) {
    Coroutine c = host->StartCoroutine(CountFrames(log, 100));
    host->enabled(false);
    EngineTest::Frames(2);
    EXPECT_TRUE(c.IsRunning());
    host->gameObject()->SetActive(false);
    // Deactivation ends the routine at once, without a frame in between. Activating the object
    // again does not revive it, hence the new routine d.
    EXPECT_FALSE(c.IsRunning());
    host->gameObject()->SetActive(true);
    Coroutine d = host->StartCoroutine(CountFrames(log, 100));
    Object::Destroy(host->gameObject());
    EngineTest::Frames(1);
    EXPECT_FALSE(d.IsRunning());
    EXPECT_EQ(world().RoutineCount(), 0u);
}

TEST_F(Routines, StartingOnInactiveObjectLogsAndAnswersNull) {
    host->gameObject()->SetActive(false);
    Coroutine c = host->StartCoroutine(CountFrames(log, 1));
    EXPECT_FALSE(c);
    // An empty log also shows that calling CountFrames doesn't run its body; the body waits for
    // StartCoroutine, which refuses here.
    EXPECT_TRUE(log->lines.empty());
    EXPECT_TRUE(Debug::CaptureContains("inactive", LogType::Error));
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutine) {
    auto bad = []() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("routine failed");
    };
    Coroutine b = host->StartCoroutine(bad());
    // Has five steps, so it is still waiting after two frames unless the other routine's exception
    // took it down too.
    Coroutine g = host->StartCoroutine(CountFrames(log, 5));
    EngineTest::Frames(2);
    EXPECT_FALSE(b.IsRunning());
    EXPECT_TRUE(g.IsRunning());
    EXPECT_TRUE(Debug::CaptureContains("routine failed", LogType::Exception));
}

TEST_F(Routines, StopFromInsideTheRoutineItself) {
    struct Ctx {
        Host* host;
        Coroutine self;
    };
    auto ctx = std::make_shared<Ctx>(Ctx{host, {}});
    auto r = [](std::shared_ptr<Ctx> ctx, std::shared_ptr<Log> log) -> Routine {
        // This wait is needed: the body starts inside StartCoroutine, before the returned handle
        // has been stored in ctx->self. By the next frame the handle is there to be stopped.
        co_yield nullptr;
        // A running body can't be torn down under itself, so the stop takes effect at the next
        // co_yield, from which it isn't resumed.
        ctx->host->StopCoroutine(ctx->self);
        (*log)("still runs to the next wait");
        co_yield nullptr;
        (*log)("never");
    };
    ctx->self = host->StartCoroutine(r(ctx, log));
    EngineTest::Frames(3);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"still runs to the next wait"}));
    EXPECT_FALSE(ctx->self.IsRunning());
}

// Frames of a nested routine stopped mid-wait are freed with their owner (ASan checks the rest).
TEST_F(Routines, NestedRoutineDestroyedMidWaitFreesItsFrames) {
    struct Tracker {
        std::shared_ptr<int> alive;
    };
    auto counter = std::make_shared<int>(0);
    auto inner = [](std::shared_ptr<int> c) -> Routine {
        Tracker t{c};
        ++*c;
        co_yield WaitForSeconds(10);
        // Not reached in this test: destroying a suspended frame runs the destructors of its
        // locals and parameters, but no statement after the wait. The test therefore counts
        // owners, not the value.
        --*c;
    };
    auto outer = [](std::shared_ptr<int> c, decltype(inner) in) -> Routine {
        Tracker t{c};
        co_yield in(c);
    };
    host->StartCoroutine(outer(counter, inner));
    EngineTest::Frames(2);
    // One here, then c and t in outer and c and t in inner: 1 + 2 + 2 = 5. Both frames are
    // suspended, with 10 s still mostly ahead.
    EXPECT_EQ(counter.use_count(), 5);  // ours + parameters and locals of two frames
    Object::DestroyImmediate(host->gameObject());
    EXPECT_EQ(counter.use_count(), 1);
}

TEST_F(Routines, GeneratorCanBeSteppedByHand) {
    auto r = []() -> Routine {
        co_yield WaitForSeconds(1.5f);
        co_yield WaitForEndOfFrame();
    };
    Routine g = r();
    // Runs the body to its next co_yield and answers true if it stopped at one; Current then tells
    // what was yielded. It answers false once the body has run off its end.
    ASSERT_TRUE(g.MoveNext());
    EXPECT_EQ(g.Current().kind(), Yield::Kind::Seconds);
    EXPECT_FLOAT_EQ(g.Current().seconds(), 1.5f);
    ASSERT_TRUE(g.MoveNext());
    Yield y = g.TakeCurrent();
    EXPECT_EQ(y.kind(), Yield::Kind::EndOfFrame);
    EXPECT_FALSE(g.MoveNext());
    EXPECT_TRUE(g.Done());
}

}  // namespace

}  // namespace routine_test

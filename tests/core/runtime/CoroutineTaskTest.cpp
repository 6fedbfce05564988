/*
 * Checks that a task wrapping a coroutine reports its end once through a bool callback: true when
 * its work runs out, false when it is stopped or loses the object it is bound to. Tests start
 * tasks through tasks() or the static Table, let simulated time pass with Seconds and Frames, then
 * read `results`, which the callbacks fill in order. The named table holds a task from its adding
 * to its end, so ContainsTask and running() are checked beside the callbacks. Two smaller fixtures
 * reuse this setup for the table's own operations and for starting bare coroutines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "core/CoroutineManager.h"
#include "core/TaskCoroutineManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using engine::LogType;
using Fennick::TaskCoroutineManager;
using Table = Fennick::CoroutineManager;
using Results = std::vector<bool>;

namespace runtime_tests {

class CoroutineTask : public RuntimeTest {
protected:
    // The return type is bound here to the Fennick class, so tasks() still returns the real
    // manager in the fixture further down that takes the same name.
    TaskCoroutineManager& tasks() { return *TaskCoroutineManager::Instance(); }
    // Captures the fixture, so the callback must not outlive the test. It appends and never
    // overwrites, so a second call of the same callback would show up as an extra entry.
    std::function<void(bool)> Result() {
        return [this](bool ok) { results.push_back(ok); };
    }
    // Has no bool parameter, so a stopped task has no way to report through it; an empty `results`
    // then means "stopped or still waiting".
    std::function<void()> Success() {
        return [this] { results.push_back(true); };
    }
    // A routine that notes each of its steps in `steps`, one per frame, `n` times.
    static engine::Routine Counting(int* steps, int n) {
        for (int i = 0; i < n; ++i) {
            // Counts before yielding, so a routine that has just been started already stands at 1.
            // `steps` must outlive the routine, which writes through the pointer at each resume.
            ++*steps;
            co_yield nullptr;
        }
    }
    Results results;
};

TEST_F(CoroutineTask, WaitSecondsCallsBackWithTrueAfterTheWait) {
    auto task = tasks().WaitSecondTodo(3, Result());
    EXPECT_TRUE(task->running());
    EXPECT_TRUE(Table::ContainsTask(task->name()));
    // 2.9 s stays short of the 3 s wait and 2.9 + 0.2 = 3.1 s is past it, so the checks do not
    // hang on the exact frame in which the wait ends.
    Seconds(2.9);
    EXPECT_TRUE(results.empty());
    Seconds(0.2);
    EXPECT_EQ(results, Results{true});
    EXPECT_FALSE(task->running());
    EXPECT_FALSE(Table::ContainsTask(task->name()));
}

TEST_F(CoroutineTask, StoppingCallsBackWithFalseAndTheLaterResumeDoesNothing) {
    auto task = tasks().WaitSecondTodo(3, Result());
    Seconds(1);
    task->Stop();
    EXPECT_EQ(results, Results{false});
    EXPECT_FALSE(Table::ContainsTask(task->name()));
    // The clock now stands at 4 s, past the original 3 s wait. A resume that still reported would
    // add a second entry.
    Seconds(3);
    EXPECT_EQ(results, Results{false});
}

TEST_F(CoroutineTask, SuccessOnlyCallbacksStayQuietWhenStopped) {
    // Stays true while the first pair is stopped, so the while-task cannot end by itself and blur
    // what Stop did.
    bool holds = true;
    auto frameEnd = tasks().WaitFrameEnd(Success());
    auto whileTask = tasks().WaitWhileTodo(Success(), [&] { return holds; });
    frameEnd->Stop();
    whileTask->Stop();
    Frames(3);
    EXPECT_TRUE(results.empty());

    tasks().WaitFrameEnd(Success());
    tasks().WaitWhileTodo(Success(), [&] { return holds; });
    Frames(1);
    EXPECT_EQ(results, Results{true});  // the end of the frame came; the condition still holds
    holds = false;
    Frames(1);
    EXPECT_EQ(results, (Results{true, true}));
}

TEST_F(CoroutineTask, WaitUntilATrueConditionEndsDuringItsStart) {
    // The condition is checked inside the call, so the callback has run and the table entry is
    // gone before `task` is even assigned.
    auto task = tasks().WaitUntilTodo(Result(), [] { return true; });
    EXPECT_EQ(results, Results{true});
    EXPECT_FALSE(Table::ContainsTask(task->name()));

    int frames = 0;
    // The condition counts its own checks: one at the start, two more in the next two frames make
    // 3, and the third frame brings the 4 that ends the wait.
    tasks().WaitUntilTodo(Result(), [&] { return ++frames == 4; });
    Frames(2);
    EXPECT_EQ(results.size(), 1u);
    Frames(1);
    EXPECT_EQ(results, (Results{true, true}));
}

TEST_F(CoroutineTask, ATaskBoundToADestroyedObjectEndsWithFalse) {
    engine::Ref<engine::GameObject> screen(engine::GameObject::Create("screen"));
    int calls = 0;
    auto task = tasks().LoopByEveryFrame([&] { ++calls; }, 0, screen);
    auto waiting = tasks().WaitSecondTodo(1, Result(), nullptr, nullptr, screen);
    Frames(3);
    int before = calls;
    EXPECT_GT(before, 0);
    engine::Object::Destroy(screen.get());
    Frames(3);
    // Leaves room for one more call after Destroy, so the test does not fix whether the loop runs
    // once more before it notices that its object is gone.
    EXPECT_LE(calls, before + 1);
    EXPECT_FALSE(task->running());
    EXPECT_FALSE(Table::ContainsTask(task->name()));
    EXPECT_TRUE(results.empty());  // the bound wait ends at its next resume, after its second
    Seconds(1);
    EXPECT_EQ(results, Results{false});
}

TEST_F(CoroutineTask, PauseHoldsTheTaskUntilUnpause) {
    int pauses = 0, unpauses = 0, steps = 0;
    // `steps` counts condition checks and must hit 5 exactly. Ten frames of checking during the
    // pause would run past 5, so an unchanged count shows that the condition is not even evaluated
    // while paused.
    auto task = tasks().WaitUntilTodo(
        Result(), [&] { return ++steps == 5; }, [&] { ++pauses; }, [&] { ++unpauses; });
    Frames(1);
    task->Pause();
    EXPECT_EQ(pauses, 1);
    int held = steps;
    Frames(10);
    EXPECT_EQ(steps, held);
    EXPECT_TRUE(task->paused());
    task->Unpause();
    EXPECT_EQ(unpauses, 1);
    Frames(5);
    EXPECT_EQ(results, Results{true});
}

TEST_F(CoroutineTask, ConditionMustHoldWithoutABreakForTheHoldTime) {
    bool cond = true;
    tasks().ConditionSatisfyHoldTime(
        Result(), [&] { return cond; }, 0.5f);
    Seconds(0.3);
    cond = false;
    Frames(1);
    cond = true;
    // Without the reset, 0.3 + 0.4 = 0.7 s would already exceed the 0.5 s hold time. Counted from
    // the break it is 0.4 s, and the next 0.2 s brings it to 0.6 s and ends the wait.
    Seconds(0.4);
    EXPECT_TRUE(results.empty());  // the break reset the count
    Seconds(0.2);
    EXPECT_EQ(results, Results{true});

    // A hold time of 0 succeeds inside the call, even though the condition is never true.
    tasks().ConditionSatisfyHoldTime(
        Result(), [] { return false; }, 0);
    EXPECT_EQ(results, (Results{true, true}));  // nothing to hold
}

TEST_F(CoroutineTask, LoopsPerFrameAndPerInterval) {
    int perFrame = 0;
    // A count of 0 means no limit, so this loop runs until Stop; the count of 3 below ends by
    // itself. Calls are measured from `start`, which keeps the start wait out of the sum.
    auto endless = tasks().LoopByEveryFrame([&] { ++perFrame; }, 0);
    Frames(1);  // the start wait of 0 s
    int start = perFrame;
    Frames(50);
    EXPECT_EQ(perFrame - start, 50);
    endless->Stop();
    Frames(5);
    EXPECT_EQ(perFrame - start, 50);

    int counted = 0;
    tasks().LoopByEveryFrame([&] { ++counted; }, 3);
    Frames(10);
    EXPECT_EQ(counted, 3);

    int whileRuns = 0;
    // At 0.4 s neither the 0.5 s nor the 1.0 s has run out, so nothing was called. By 3.4 s three
    // runs have fitted in, and `whileRuns < 3` has turned false and ended the loop.
    tasks().LoopTodoByWhile([&] { ++whileRuns; }, 1.0f, [&] { return whileRuns < 3; }, nullptr, 0.5f);
    Seconds(0.4);
    EXPECT_EQ(whileRuns, 0);
    Seconds(3);
    EXPECT_EQ(whileRuns, 3);
}

TEST_F(CoroutineTask, LoopByTimeEndsAfterItsLoopsOrWhenItsStopConditionHolds) {
    int ticks = 0;
    // The first tick comes after a full interval: ticks fall at 1, 2 and 3 s, so there are two at
    // 2.5 s and three at 3.5 s.
    tasks().LoopTodoByTime([&] { ++ticks; }, Result(), [] { return false; }, 1.0f, 3);
    Seconds(2.5);
    EXPECT_EQ(ticks, 2);
    Seconds(1);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(results, Results{true});

    int stopped = 0;
    // With no limit on the loops, the stop condition is what ends this one. Three seconds would
    // fit several 0.5 s intervals, yet it stops after one run, and that end also counts as
    // success.
    tasks().LoopTodoByTime([&] { ++stopped; }, Result(), [&] { return stopped >= 1; }, 0.5f, 0);
    Seconds(3);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(results, (Results{true, true}));
}

// Hides the using-declared name inside this namespace, which is why these tests reach the real
// class through the Table alias.
class CoroutineManager : public CoroutineTask {};

TEST_F(CoroutineManager, ADuplicateNameRestartsTheExistingTaskAndDropsTheNewRoutine) {
    int first = 0, second = 0;
    Table::AddTask("load", Counting(&first, 100), Result());
    Frames(3);
    int reached = first;
    Table::AddTask("load", Counting(&second, 100), Result());
    EXPECT_EQ(Logged(" 添加新任务,  任务重名！load, ", LogType::Error), 1u);
    EXPECT_EQ(results, Results{false});  // the restart stopped it
    EXPECT_TRUE(Table::ContainsTask("load"));
    Frames(3);
    EXPECT_EQ(first, reached);  // entered again, not started
    EXPECT_EQ(second, 0);
    Table::DoTask("load");
    EXPECT_EQ(first, reached + 1);  // onwards from where it stopped
    Frames(3);
    EXPECT_EQ(first, reached + 4);

    // DoTask takes one step at once, to reached + 5, and three frames make reached + 8. If the
    // earlier stepping also went on, the count would run ahead of that.
    Table::Restart("load");  // restarted and started again before the old stepping resumes
    Table::DoTask("load");
    Frames(3);
    EXPECT_EQ(first, reached + 8);  // still one step per frame
}

TEST_F(CoroutineManager, ATaskObjectWithATakenNameStaysOutOfTheTable) {
    int a = 0, b = 0;
    auto existing = Table::AddTask(Counting(&a, 100), Result());
    auto clash = Fennick::CoroutineTask::Create(existing->name(), Counting(&b, 100), Result(), nullptr, true);
    // The refused task is handed back all the same, so the returned pointer does not tell whether
    // it was entered; running() and the table do.
    EXPECT_EQ(Table::AddTask(clash), clash);
    EXPECT_FALSE(clash->running());
    EXPECT_EQ(results, Results{false});  // existing was restarted
    Table::Restart(existing->name());
    EXPECT_EQ(results, (Results{false, false}));  // a restarted task calls back again
}

TEST_F(CoroutineManager, NamedOperationsOnTheTable) {
    int steps = 0;
    // The last argument keeps the task from starting; without it AddTask takes the first step
    // itself.
    Table::AddTask("named", Counting(&steps, 100), Result(), nullptr, false);
    EXPECT_EQ(steps, 0);  // not started
    Table::DoTask("named");
    EXPECT_EQ(steps, 1);
    Table::Pause("named");
    Frames(3);
    EXPECT_EQ(steps, 1);
    // Unpause takes no step of its own: 1 step before the pause plus 2 frames gives 3.
    Table::Unpause("named");
    Frames(2);
    EXPECT_EQ(steps, 3);
    Table::Stop("named");
    EXPECT_EQ(results, Results{false});
    EXPECT_FALSE(Table::ContainsTask("named"));

    Table::DoTask("missing");
    EXPECT_EQ(Logged(" 开始任务,  不存在该任务missing, ", LogType::Error), 1u);
    // Nothing is asserted here; on an unknown name these calls just have to return without
    // throwing.
    Table::Pause("missing"), Table::Unpause("missing"), Table::Stop("missing"), Table::Restart("missing");
}

TEST_F(CoroutineManager, StopAllEndsEveryTaskWithFalse) {
    int a = 0, b = 0;
    auto ta = Table::AddTask(Counting(&a, 100), Result());
    auto tb = Table::AddTask(Counting(&b, 100), Result());
    Table::StopAll();
    EXPECT_EQ(results, (Results{false, false}));
    EXPECT_FALSE(Table::ContainsTask(ta->name()));
    EXPECT_FALSE(Table::ContainsTask(tb->name()));
    Frames(3);
    // Each routine took one step when it was added, 1 + 1 = 2, and the three frames after StopAll
    // add none.
    EXPECT_EQ(a + b, 2);
}

// Inside these tests the bare class name means this fixture, so the manager is written with its
// full ::Fennick path.
class TaskCoroutineManager : public CoroutineTask {};

TEST_F(TaskCoroutineManager, StartsNothingOutsidePlayMode) {
    world().app().isPlaying = false;
    int steps = 0;
    // Outside play mode the routine is not entered at all: the handle is empty, and `steps` stays
    // 0 although a start would normally take the first step at once.
    engine::Coroutine c = ::Fennick::TaskCoroutineManager::CustomStartCoroutine(Counting(&steps, 3));
    EXPECT_FALSE(c);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(Logged("CustomStartCoroutine", LogType::Error), 1u);
    EXPECT_EQ(Logged(" False, ", LogType::Error), 1u);
}

TEST_F(TaskCoroutineManager, TasksRunOnTheManagersSceneObject) {
    int steps = 0;
    engine::Coroutine c = ::Fennick::TaskCoroutineManager::CustomStartCoroutine(Counting(&steps, 3));
    EXPECT_TRUE(c);
    auto* mgr = ::Fennick::TaskCoroutineManager::Instance();
    EXPECT_EQ(mgr->gameObject()->name(), "Fennick.TaskCoroutineManager");
    auto task = tasks().WaitSecondTodo(1, Result());
    // No object was passed to bind to, so the task falls back to the manager's own scene object.
    EXPECT_EQ(task->bindObject(), mgr->gameObject());
    Frames(5);
    EXPECT_EQ(steps, 3);
}

}  // namespace runtime_tests

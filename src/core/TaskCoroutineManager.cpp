/*
 * Turns coroutines into managed tasks. Each ready-made call pairs one of the bare routines below
 * with its callbacks and passes both to Run, which builds a CoroutineTask and hands it to AddTask.
 * The routines take their conditions and callbacks by value, because a coroutine's frame keeps its
 * own copies of such parameters and outlives the call that made it. Timing lives in the routines
 * alone, so a change to a wait or a loop belongs there and not in the calls that wrap them.
 */
#include "core/TaskCoroutineManager.h"

#include <climits>

#include "core/LogMgr.h"
#include "engine/core/Time.h"

namespace Fennick {

namespace {
// Adapts a callback without a parameter to the bool result a task reports, dropping the call when
// the result is false. An empty callback stays an empty ResultCallback, so a test for emptiness
// still works and no wrapper ends up calling an empty std::function, which would throw.
CoroutineTask::ResultCallback OnSuccess(std::function<void()> callBack) {
    if (!callBack) return {};
    return [callBack = std::move(callBack)](bool ok) {
        if (ok) callBack();
    };
}
}  // namespace

TaskCoroutineManager::Task TaskCoroutineManager::Run(engine::Routine routine, ResultCallback callBack,
                                                     Bind bindObject, Action pauseAction,
                                                     Action unPauseAction) {
    return AddTask(CoroutineTask::Create(std::move(routine), std::move(callBack), std::move(bindObject), true,
                                         std::move(pauseAction), std::move(unPauseAction)));
}

TaskCoroutineManager::Task TaskCoroutineManager::WaitSecondTodo(float time, ResultCallback callBack,
                                                                Action pauseAction, Action unPauseAction,
                                                                Bind bindObject) {
    // Run takes bindObject before the two pause actions, while this call takes it after them.
    return Run(DoWaitTodo(time), std::move(callBack), std::move(bindObject), std::move(pauseAction),
               std::move(unPauseAction));
}

TaskCoroutineManager::Task TaskCoroutineManager::WaitFrameEnd(Action callBack, Bind bindObject) {
    return Run(DoWaitFrameEndTodo(), OnSuccess(std::move(callBack)), std::move(bindObject));
}

TaskCoroutineManager::Task TaskCoroutineManager::ConditionSatisfyHoldTime(ResultCallback callBack,
                                                                          Condition condition, float holdTime,
                                                                          Action pauseAction,
                                                                          Action unPauseAction,
                                                                          Bind bindObject) {
    return Run(ConditionSatisfyHoldTimeTodo(std::move(condition), holdTime), std::move(callBack),
               std::move(bindObject), std::move(pauseAction), std::move(unPauseAction));
}

TaskCoroutineManager::Task TaskCoroutineManager::WaitUntilTodo(ResultCallback callBack, Condition condition,
                                                               Action pauseAction, Action unPauseAction,
                                                               Bind bindObject) {
    return Run(DoWaitUntil(std::move(condition)), std::move(callBack), std::move(bindObject),
               std::move(pauseAction), std::move(unPauseAction));
}

TaskCoroutineManager::Task TaskCoroutineManager::WaitWhileTodo(Action callBack, Condition condition,
                                                               Bind bindObject) {
    return Run(DoWaitWhile(std::move(condition)), OnSuccess(std::move(callBack)), std::move(bindObject));
}

TaskCoroutineManager::Task TaskCoroutineManager::LoopByEveryFrame(Action callBack, int loopTime,
                                                                  Bind bindObject, float startTime) {
    // The result callback is left empty: callBack is the loop's body and runs inside the routine,
    // so the caller is not told when the loop ends.
    return Run(DoLoopByEveryFrame(std::move(callBack), loopTime, startTime), {}, std::move(bindObject));
}

TaskCoroutineManager::Task TaskCoroutineManager::LoopTodoByWhile(Action callBack, float interval,
                                                                 Condition condition, Bind bindObject,
                                                                 float startTime) {
    return Run(DoLoopByWhile(std::move(callBack), interval, std::move(condition), startTime), {},
               std::move(bindObject));
}

TaskCoroutineManager::Task TaskCoroutineManager::LoopTodoByTime(Action intervalAction,
                                                                ResultCallback callBack, Condition condition,
                                                                float interval, int loopTime, float startTime,
                                                                Bind bindObject) {
    return Run(DoLoopByTime(std::move(intervalAction), std::move(condition), interval, loopTime, startTime),
               std::move(callBack), std::move(bindObject));
}

// The play mode test comes before Instance(), so a refused call does not touch the manager.
engine::Coroutine TaskCoroutineManager::CustomStartCoroutine(engine::Routine routine) {
    if (!engine::Application::isPlaying()) {
        LogMgr::LogError("CustomStartCoroutine Application.isPlaying:", false);
        return {};
    }
    return Instance()->StartCoroutine(std::move(routine));
}

engine::Routine TaskCoroutineManager::DoWaitTodo(float time) {
    co_yield engine::WaitForSeconds(time);
}

engine::Routine TaskCoroutineManager::DoWaitFrameEndTodo() {
    co_yield engine::WaitForEndOfFrame();
}

// Adds up frame times while condition is true and drops back to 0 on the first false. With
// holdTime 0.05 and frames of 0.02 s, the sum goes 0.02, 0.04, 0.06, so three true frames in a row
// are needed. A holdTime of 0 or below ends the routine without testing condition at all.
engine::Routine TaskCoroutineManager::ConditionSatisfyHoldTimeTodo(Condition condition, float holdTime) {
    float held = 0;
    while (held < holdTime) {
        if (condition())
            held += engine::Time::deltaTime();
        else
            held = 0;
        co_yield engine::WaitForEndOfFrame();
    }
}

// The condition is called without a test for emptiness, here and in the other routines, so it must
// hold a callable; only the callbacks may be empty.
engine::Routine TaskCoroutineManager::DoWaitUntil(Condition condition) {
    while (!condition()) co_yield nullptr;
}

engine::Routine TaskCoroutineManager::DoWaitWhile(Condition condition) {
    while (condition()) co_yield nullptr;
}

engine::Routine TaskCoroutineManager::DoLoopByEveryFrame(Action callBack, int loopTime, float startTime) {
    co_yield engine::WaitForSeconds(startTime);
    // Endless means INT_MAX runs, which at 60 frames a second last more than a year.
    if (loopTime < 1) loopTime = INT_MAX;
    for (int i = 0; i < loopTime; ++i) {
        if (callBack) callBack();
        // The yield follows the last run too, so the routine ends one frame end after it.
        co_yield engine::WaitForEndOfFrame();
    }
}

// Tests, runs, then waits: with startTime 1 and interval 2 the callback runs at about 1, 3 and 5
// seconds. A condition that turns false during a wait prevents the next run.
engine::Routine TaskCoroutineManager::DoLoopByWhile(Action callBack, float interval, Condition condition,
                                                    float startTime) {
    co_yield engine::WaitForSeconds(startTime);
    while (condition()) {
        if (callBack) callBack();
        co_yield engine::WaitForSeconds(interval);
    }
}

// Waits before each run, unlike DoLoopByWhile: with startTime 1, interval 2 and loopTime 3 the
// action runs at about 3, 5 and 7 seconds. Here a true condition stops the loop, and one that
// turns true during a wait still lets that wait's action run.
engine::Routine TaskCoroutineManager::DoLoopByTime(Action intervalAction, Condition condition, float interval,
                                                   int loopTime, float startTime) {
    co_yield engine::WaitForSeconds(startTime);
    if (loopTime < 1) loopTime = INT_MAX;
    for (int done = 0; done < loopTime && !condition(); ++done) {
        co_yield engine::WaitForSeconds(interval);
        if (intervalAction) intervalAction();
    }
}

void TaskCoroutineManager::ResetForTests() {
    // Both calls are qualified, since the bare name would call this function again without end.
    ManagerSingleton<TaskCoroutineManager>::ResetForTests();
    CoroutineManager::ResetForTests();
}

}  // namespace Fennick

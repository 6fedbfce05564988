// The task manager: ready-made tasks for waits and loops, and the one place where framework
// code starts routines (CustomStartCoroutine, on this manager's scene object). Each ready-made
// task is entered in the shared table, started, and returned; an absent bindObject binds it to
// this manager's scene object.
#pragma once

#include <functional>
#include <memory>

#include "core/ManagerSingleton.h"
#include "engine/core/Routine.h"

namespace Fennick {

class TaskCoroutineManager : public ManagerSingleton<TaskCoroutineManager> {
public:
    static constexpr const char* kTypeName = "Fennick.TaskCoroutineManager";

    using Action = std::function<void()>;
    using ResultCallback = std::function<void(bool)>;
    using Condition = std::function<bool()>;
    using Task = std::shared_ptr<CoroutineTask>;
    using Bind = engine::Ref<engine::Object>;

    // Waits time seconds of game time.
    Task WaitSecondTodo(float time, ResultCallback callBack, Action pauseAction = {},
                        Action unPauseAction = {}, Bind bindObject = {});
    // Waits for the end of the current frame; callBack runs only on success.
    Task WaitFrameEnd(Action callBack, Bind bindObject = {});
    // Ends once condition has held for holdTime seconds of game time without a break.
    Task ConditionSatisfyHoldTime(ResultCallback callBack, Condition condition, float holdTime,
                                  Action pauseAction = {}, Action unPauseAction = {}, Bind bindObject = {});
    // Ends when condition is true, tested once per frame (a true condition ends during the start).
    Task WaitUntilTodo(ResultCallback callBack, Condition condition, Action pauseAction = {},
                       Action unPauseAction = {}, Bind bindObject = {});
    // Ends when condition is false; callBack runs only on success.
    Task WaitWhileTodo(Action callBack, Condition condition, Bind bindObject = {});
    // After startTime seconds, runs callBack once per frame, loopTime times (below 1: endlessly).
    Task LoopByEveryFrame(Action callBack, int loopTime, Bind bindObject = {}, float startTime = 0);
    // After startTime seconds, runs callBack every interval seconds while condition is true.
    Task LoopTodoByWhile(Action callBack, float interval, Condition condition, Bind bindObject = {},
                         float startTime = 0);
    // After startTime seconds, runs intervalAction every interval seconds until loopTime loops
    // are done (below 1: endlessly) or condition, tested before each wait, is true.
    Task LoopTodoByTime(Action intervalAction, ResultCallback callBack, Condition condition, float interval,
                        int loopTime, float startTime = 0, Bind bindObject = {});

    // Starts the routine on the manager's scene object; outside play mode logs an error and
    // starts nothing (a null handle).
    static engine::Coroutine CustomStartCoroutine(engine::Routine routine);

    // The bare routines behind the ready-made tasks.
    static engine::Routine DoWaitTodo(float time);
    static engine::Routine DoWaitFrameEndTodo();
    static engine::Routine ConditionSatisfyHoldTimeTodo(Condition condition, float holdTime);
    static engine::Routine DoWaitUntil(Condition condition);
    static engine::Routine DoWaitWhile(Condition condition);
    static engine::Routine DoLoopByEveryFrame(Action callBack, int loopTime, float startTime);
    static engine::Routine DoLoopByWhile(Action callBack, float interval, Condition condition,
                                         float startTime);
    static engine::Routine DoLoopByTime(Action intervalAction, Condition condition, float interval,
                                        int loopTime, float startTime);

    // The held manager and the shared task table.
    static void ResetForTests();

private:
    static Task Run(engine::Routine routine, ResultCallback callBack, Bind bindObject,
                    Action pauseAction = {}, Action unPauseAction = {});
};

}  // namespace Fennick

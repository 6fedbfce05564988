/*
 * Wraps a routine in a task and drives it through a second, stepping routine. Start hands that
 * stepping routine to TaskCoroutineManager; it checks the run number, the bound object and the
 * pause flag before it moves the wrapped routine on. Stop and the stepping both finish through
 * End, whose callback first leaves the manager's table and then calls the creator.
 */
#include "core/CoroutineTask.h"

#include "core/CoroutineManager.h"
#include "core/LogMgr.h"
#include "core/TaskCoroutineManager.h"

namespace Fennick {

std::shared_ptr<CoroutineTask> CoroutineTask::Create(engine::Routine iEnumer, ResultCallback callBack,
                                                     engine::Ref<engine::Object> bindObject, bool autoStart) {
    std::shared_ptr<CoroutineTask> task(new CoroutineTask());
    task->iEnumer = std::move(iEnumer);
    // Numbers start at 1 and are used up by named tasks too, since the named Create goes through
    // this one.
    task->name_ = std::to_string(nextHash_++);
    CoroutineTask* raw = task.get();  // the closure lives in the task, so it never outlives it
    task->resultCallBack = [raw, callBack = std::move(callBack)](bool ok) {
        CoroutineManager::Leave(*raw);
        if (callBack) callBack(ok);
    };
    // A reference whose object was destroyed is stale, not absent. It is kept as given, so the
    // first step ends the task with false instead of binding it to the manager's object.
    const bool absent = !bindObject && !bindObject.IsStale();
    task->bindObject_ = absent ? engine::Ref<engine::Object>(TaskCoroutineManager::Instance()->gameObject())
                               : std::move(bindObject);
    task->autoStart_ = autoStart;
    return task;
}

std::shared_ptr<CoroutineTask> CoroutineTask::Create(engine::Routine iEnumer, ResultCallback callBack,
                                                     engine::Ref<engine::Object> bindObject, bool autoStart,
                                                     Action pauseAction, Action UnPauseAction) {
    auto task = Create(std::move(iEnumer), std::move(callBack), std::move(bindObject), autoStart);
    task->pauseCallBack = std::move(pauseAction);
    task->unPauseCallBack = std::move(UnPauseAction);
    return task;
}

std::shared_ptr<CoroutineTask> CoroutineTask::Create(std::string name, engine::Routine iEnumer,
                                                     ResultCallback callBack,
                                                     engine::Ref<engine::Object> bindObject, bool autoStart) {
    auto task = Create(std::move(iEnumer), std::move(callBack), std::move(bindObject), autoStart);
    task->name_ = std::move(name);
    return task;
}

void CoroutineTask::Start() {
    LogMgr::LogNormal("CoroutineManager Start: " + name_);
    running_ = true;
    // A new number retires an older stepping that is still alive: after a second Start run_ is 2,
    // and the stepping that holds 1 leaves its loop without calling the callback.
    ++run_;
    TaskCoroutineManager::CustomStartCoroutine(DoTask());
}

void CoroutineTask::Pause() {
    paused_ = true;
    if (pauseCallBack) pauseCallBack();
}

void CoroutineTask::Unpause() {
    paused_ = false;
    if (unPauseCallBack) unPauseCallBack();
}

void CoroutineTask::Stop() {
    running_ = false;
    End(false);
}

void CoroutineTask::End(bool ok) {
    auto keep = shared_from_this();  // leaving the table may drop the last other owner
    if (resultCallBack) resultCallBack(ok);
}

engine::Routine CoroutineTask::DoTask() {
    // Step is static and takes a shared pointer by value, so its coroutine frame owns the task
    // while it is suspended.
    return Step(shared_from_this(), run_);
}

engine::Routine CoroutineTask::Step(std::shared_ptr<CoroutineTask> self, uint64_t run) {
    // A later start takes the routine over; this stepping then ends without a call.
    while (self->running_ && self->run_ == run) {
        // Tested before the pause, so a paused task also ends when its bound object is destroyed.
        if (!self->bindObject_) {
            self->running_ = false;
            self->End(false);
            co_return;
        }
        if (self->paused_) {
            co_yield nullptr;
            continue;
        }
        if (self->iEnumer.MoveNext()) {
            co_yield self->iEnumer.TakeCurrent();
            continue;
        }
        LogMgr::LogNormal("CoroutineManager DoTask: " + self->name_);
        // Cleared before End, so that a Start made inside the callback is not undone afterwards.
        self->running_ = false;
        self->End(true);
        co_return;
    }
}

}  // namespace Fennick

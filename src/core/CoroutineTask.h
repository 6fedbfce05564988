// A task of the CoroutineManager: a routine stepped on the task manager's scene object, with a
// name, a result callback that runs once when it ends (true when the routine ran out, false
// when stopped or when its bound object was destroyed), pause and unpause. Tasks are shared
// objects; the task table and a running task's stepping routine keep them alive.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Fennick {

class CoroutineTask : public std::enable_shared_from_this<CoroutineTask> {
public:
    using ResultCallback = std::function<void(bool)>;
    using Action = std::function<void()>;

    // An absent bindObject means the task manager's scene object. autoStart starts the task as
    // soon as CoroutineManager::AddTask has entered it in the table.
    static std::shared_ptr<CoroutineTask> Create(engine::Routine iEnumer, ResultCallback callBack = {},
                                                 engine::Ref<engine::Object> bindObject = {},
                                                 bool autoStart = true);
    static std::shared_ptr<CoroutineTask> Create(engine::Routine iEnumer, ResultCallback callBack,
                                                 engine::Ref<engine::Object> bindObject, bool autoStart,
                                                 Action pauseAction, Action UnPauseAction);
    static std::shared_ptr<CoroutineTask> Create(std::string name, engine::Routine iEnumer,
                                                 ResultCallback callBack,
                                                 engine::Ref<engine::Object> bindObject, bool autoStart);

    // Logs the start and steps the routine through TaskCoroutineManager::CustomStartCoroutine.
    // Starting again (after Restart) steps the same routine onwards from where it stopped.
    void Start();
    void Pause();
    void Unpause();
    // Ends the task: its stepping does nothing more, and the result callback runs with false.
    void Stop();
    // The stepping routine of this start: one step of the wrapped routine per resume, its wait
    // request forwarded to the engine; a frame's wait while paused; the end with false once the
    // bound object is destroyed.
    engine::Routine DoTask();

    const std::string& name() const { return name_; }
    void name(std::string n) { name_ = std::move(n); }
    engine::Object* bindObject() const { return bindObject_.get(); }
    void bindObject(engine::Ref<engine::Object> o) { bindObject_ = std::move(o); }
    bool running() const { return running_; }
    bool paused() const { return paused_; }
    bool autoStart() const { return autoStart_; }

    Action pauseCallBack;
    Action unPauseCallBack;

    static void ResetForTests() { nextHash_ = 1; }

private:
    CoroutineTask() = default;
    static engine::Routine Step(std::shared_ptr<CoroutineTask> self, uint64_t run);
    void End(bool ok);

    engine::Routine iEnumer;
    ResultCallback resultCallBack;  ///< leaves the table, then calls the creator's callback
    std::string name_;
    engine::Ref<engine::Object> bindObject_;
    bool running_ = false;
    bool paused_ = false;
    bool autoStart_ = true;
    uint64_t run_ = 0;  ///< which start's stepping may drive the routine
    static inline uint64_t nextHash_ = 1;
};

}  // namespace Fennick

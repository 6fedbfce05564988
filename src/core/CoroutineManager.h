// Routines wrapped in named tasks (CoroutineTask) with a result callback, pause, unpause and a
// bound object. One table of the tasks that were added and have not ended is shared by every
// manager; a task leaves it when it ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/CoroutineTask.h"
#include "engine/core/MonoBehaviour.h"

namespace Fennick {

class CoroutineManager : public engine::MonoBehaviour {
public:
    using CoroutineTask = ::Fennick::CoroutineTask;
    static constexpr const char* kTypeName = "Fennick.CoroutineManager";

    // A name already in the table logs "任务重名！" and restarts that task; the new routine is
    // dropped. Else a new task under the name, started at once with autoStart.
    static void AddTask(const std::string& taskName, engine::Routine routine,
                        CoroutineTask::ResultCallback callBack = {},
                        engine::Ref<engine::Object> bindObject = {}, bool autoStart = true);
    static std::shared_ptr<CoroutineTask> AddTask(engine::Routine routine,
                                                  CoroutineTask::ResultCallback callBack = {},
                                                  engine::Ref<engine::Object> bindObject = {},
                                                  bool autoStart = true);
    // Enters the task (started with its autoStart) unless its name is taken: then the task of
    // that name is restarted and the given one stays out of the table. Returns the given task.
    static std::shared_ptr<CoroutineTask> AddTask(std::shared_ptr<CoroutineTask> task);

    static void DoTask(const std::string& taskName);
    static bool ContainsTask(const std::string& taskName);
    // Unknown names are ignored.
    static void Pause(const std::string& taskName);
    static void Unpause(const std::string& taskName);
    static void Stop(const std::string& taskName);
    // Stops the task (its callback runs with false) and enters it again, not started.
    static void Restart(const std::string& taskName);
    static void StopAll();

    static void ResetForTests();

private:
    friend CoroutineTask;
    struct Entry {
        std::shared_ptr<CoroutineTask> task;
        uint64_t order = 0;  ///< entry order, for StopAll
    };
    static std::shared_ptr<CoroutineTask> Find(const std::string& taskName);
    static void Enter(const std::shared_ptr<CoroutineTask>& task);
    // Removes the task's name from the table when the task under it is this one.
    static void Leave(const CoroutineTask& task);

    static inline std::unordered_map<std::string, Entry> taskList;
    static inline uint64_t nextOrder_ = 0;
};

}  // namespace Fennick

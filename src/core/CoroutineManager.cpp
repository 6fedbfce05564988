/*
 * Keeps named tasks in one static table and passes calls by name on to them. AddTask enters a task
 * and may start it; when the task ends, its result callback calls Leave, which takes the entry out
 * again. Stop and StopAll therefore leave the erasing to that callback.
 */
#include "core/CoroutineManager.h"

#include <algorithm>
#include <vector>

#include "core/LogMgr.h"

namespace Fennick {

std::shared_ptr<CoroutineTask> CoroutineManager::Find(const std::string& taskName) {
    auto it = taskList.find(taskName);
    return it == taskList.end() ? nullptr : it->second.task;
}

void CoroutineManager::Enter(const std::shared_ptr<CoroutineTask>& task) {
    taskList[task->name()] = Entry{task, nextOrder_++};
}

// Comparing names is not enough: a task that AddTask turned away for a taken name also calls Leave
// when it ends, and the pointer test keeps it from erasing the other task's entry.
void CoroutineManager::Leave(const CoroutineTask& task) {
    auto it = taskList.find(task.name());
    if (it != taskList.end() && it->second.task.get() == &task) taskList.erase(it);
}

void CoroutineManager::AddTask(const std::string& taskName, engine::Routine routine,
                               CoroutineTask::ResultCallback callBack, engine::Ref<engine::Object> bindObject,
                               bool autoStart) {
    if (taskList.count(taskName)) {
        LogMgr::LogError("添加新任务", "任务重名！" + taskName);
        Restart(taskName);
        return;
    }
    auto task = CoroutineTask::Create(taskName, std::move(routine), std::move(callBack),
                                      std::move(bindObject), autoStart);
    // Entered before Start, so a task that ended during its start would already be in the table
    // for Leave to remove.
    Enter(task);
    if (autoStart) task->Start();
}

std::shared_ptr<CoroutineTask> CoroutineManager::AddTask(engine::Routine routine,
                                                         CoroutineTask::ResultCallback callBack,
                                                         engine::Ref<engine::Object> bindObject,
                                                         bool autoStart) {
    return AddTask(
        CoroutineTask::Create(std::move(routine), std::move(callBack), std::move(bindObject), autoStart));
}

std::shared_ptr<CoroutineTask> CoroutineManager::AddTask(std::shared_ptr<CoroutineTask> task) {
    if (!task) return task;
    if (taskList.count(task->name())) {
        Restart(task->name());
        return task;
    }
    Enter(task);
    if (task->autoStart()) task->Start();
    return task;
}

void CoroutineManager::DoTask(const std::string& taskName) {
    if (auto task = Find(taskName)) {
        task->Start();
        return;
    }
    LogMgr::LogError("开始任务", "不存在该任务" + taskName);
}

bool CoroutineManager::ContainsTask(const std::string& taskName) {
    return taskList.count(taskName) > 0;
}

void CoroutineManager::Pause(const std::string& taskName) {
    if (auto task = Find(taskName)) task->Pause();
}

void CoroutineManager::Unpause(const std::string& taskName) {
    if (auto task = Find(taskName)) task->Unpause();
}

void CoroutineManager::Stop(const std::string& taskName) {
    if (auto task = Find(taskName)) task->Stop();
}

void CoroutineManager::Restart(const std::string& taskName) {
    auto task = Find(taskName);
    if (!task) return;
    LogMgr::LogNormal(taskName);
    task->Stop();
    // Stop took the task out of the table, so it gets a new order: with A at 0 and B at 1,
    // restarting A gives it 2, and StopAll then stops B before A.
    Enter(task);
}

void CoroutineManager::StopAll() {
    // The loop runs over a copy because Stop erases entries and callbacks may add some, which
    // would invalidate an iterator over the table.
    std::vector<Entry> all;
    all.reserve(taskList.size());
    for (auto& [name, entry] : taskList) all.push_back(entry);
    std::sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (Entry& e : all) e.task->Stop();
}

void CoroutineManager::ResetForTests() {
    // Entries are dropped without Stop, so no result callback runs here.
    taskList.clear();
    nextOrder_ = 0;
    CoroutineTask::ResetForTests();
}

}  // namespace Fennick

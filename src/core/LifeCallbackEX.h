// A chain of asynchronous steps: each step gets a done callback and calls it when its work is
// over (at once, after a download, after a wait). The chain runs its steps one after another
// or all at once and then calls `completed`. A step may call done inside its own call; a
// sequential chain then runs the next step before the previous call returns. Nothing times a
// chain out: a step that never calls done leaves it running.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Fennick {

class LifeCallbackEX : public std::enable_shared_from_this<LifeCallbackEX> {
public:
    using Done = std::function<void()>;
    using Step = std::function<void(Done)>;

    // Chains are shared: a pending done callback keeps its chain alive.
    static std::shared_ptr<LifeCallbackEX> Create(std::string taskName);

    void addAction(Step step);
    void insertAction(size_t index, Step step);
    // Sequential runs consume the steps; parallel runs keep them, so a parallel chain can run
    // again. Ignored while a run is under way.
    void asynRun(bool isSeq);
    // Calls every step in order with a done callback that does nothing, then completes.
    void syncRun();
    // Manual stepping: runs the first step (removing it) with a done callback that calls cb;
    // with no step left, calls cb, completes and answers false.
    bool nextAction(Done cb);

    int curRunActionCount() const { return curRunActionCount_; }
    int totalActionCount() const { return static_cast<int>(actionList.size()); }
    bool isRunning() const { return isRun; }
    const std::string& taskName() const { return taskName_; }

    std::function<void()> completed;
    bool isDebugTime = false;  ///< log the run's wall-clock milliseconds when it completes

private:
    explicit LifeCallbackEX(std::string taskName) : taskName_(std::move(taskName)) {}
    void SetRun(bool value);
    void RunNextSeq();

    std::string taskName_;
    std::vector<Step> actionList;
    bool isRun = false;
    int curRunActionCount_ = 0;
    std::chrono::steady_clock::time_point sw;
};

}  // namespace Fennick

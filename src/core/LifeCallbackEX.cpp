/*
 * Runs a list of callback-driven steps in sequence, in parallel, without waiting or by hand, with
 * SetRun as the one gate that starts the clock and fires completed. Sequential and manual runs
 * take steps off the front of actionList, while parallel runs and syncRun call a copy and leave
 * the list as it is.
 */
#include "core/LifeCallbackEX.h"

#include <utility>

#include "core/LogMgr.h"

namespace Fennick {

std::shared_ptr<LifeCallbackEX> LifeCallbackEX::Create(std::string taskName) {
    return std::shared_ptr<LifeCallbackEX>(new LifeCallbackEX(std::move(taskName)));
}

void LifeCallbackEX::addAction(Step step) {
    actionList.push_back(std::move(step));
}

void LifeCallbackEX::insertAction(size_t index, Step step) {
    // An index past the end appends: 9 on a list of two steps becomes 2.
    if (index > actionList.size()) index = actionList.size();
    actionList.insert(actionList.begin() + static_cast<std::ptrdiff_t>(index), std::move(step));
}

void LifeCallbackEX::SetRun(bool value) {
    // Setting the same value again does nothing, so completed fires only on a change from running
    // to stopped.
    if (isRun == value) return;
    isRun = value;
    if (value) {
        if (isDebugTime) sw = std::chrono::steady_clock::now();
        return;
    }
    if (isDebugTime) {
        auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sw);
        LogMgr::LogNormal("任务：", taskName_, " 结束了！ 毫秒:", static_cast<long long>(ms.count()));
    }
    // isRun is already false here, so completed may start the chain again.
    if (completed) completed();
}

void LifeCallbackEX::asynRun(bool isSeq) {
    if (isRun) return;
    SetRun(true);
    curRunActionCount_ = 0;
    if (isSeq) {
        RunNextSeq();
        return;
    }
    // A parallel run without steps would never hear a done; it completes at once instead.
    if (actionList.empty()) {
        SetRun(false);
        return;
    }
    auto self = shared_from_this();
    std::vector<Step> steps = actionList;  // a step may add steps; this run calls those it started with
    for (Step& step : steps) {
        step([self] {
            ++self->curRunActionCount_;
            // With three steps in the list, the third done brings the count to 3 and ends the run,
            // whatever order they finish in.
            if (self->curRunActionCount_ == self->totalActionCount()) self->SetRun(false);
        });
    }
}

void LifeCallbackEX::RunNextSeq() {
    if (actionList.empty()) {
        SetRun(false);
        return;
    }
    // The step leaves the list before it is called, because its done may come at once and re-enter
    // here for the next front step.
    Step step = std::move(actionList.front());
    actionList.erase(actionList.begin());
    auto self = shared_from_this();
    step([self] {
        ++self->curRunActionCount_;
        self->RunNextSeq();
    });
}

void LifeCallbackEX::syncRun() {
    SetRun(true);
    std::vector<Step> steps = actionList;
    for (Step& step : steps)
        if (step) step([] {});
    SetRun(false);
}

bool LifeCallbackEX::nextAction(Done cb) {
    if (actionList.empty()) {
        if (cb) cb();
        SetRun(false);
        return false;
    }
    // The chain stays running between manual steps; it stops on the later call that finds the list
    // empty.
    SetRun(true);
    Step step = std::move(actionList.front());
    actionList.erase(actionList.begin());
    step([cb = std::move(cb)] {
        if (cb) cb();
    });
    return true;
}

}  // namespace Fennick

// Anonymous one-shot delayed callbacks, each answered with an id. Each frame's pass (in
// Update) first moves the timers applied since the last pass into the table, newest first,
// then steps every timer on its clock: real time since start-up for those that ignore the time
// scale (so they fire while game time is stopped), else the scaled frame delta.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/MonoSingleton.h"

class TimerManager : public MonoSingleton<TimerManager> {
public:
    static constexpr const char* kTypeName = "TimerManager";

    class TimerData {
    public:
        float countTime = 0;  ///< seconds to wait
        double timer = 0;     ///< seconds elapsed on the timer's clock
        std::function<void()> callback;
        bool ignoreTimeScale = false;
        bool isFinish() const { return isFinish_; }

    private:
        friend class TimerManager;
        bool isFinish_ = false;
    };

    // Lifts the halt and queues the timer for the next pass. There is no cancelling one timer.
    int ApplyTimer(float countTime, std::function<void()> callback, bool ignoreTimeScale = false);
    // Halts the manager and drops every active timer; timers still queued stay queued. Safe
    // inside a timer's callback: the pass stops after that callback.
    void ClearTimer();

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    static void ResetForTests();

private:
    using Record = std::shared_ptr<TimerData>;

    std::vector<std::pair<int, Record>> timerCaches;  ///< in order of entry
    std::vector<std::pair<int, Record>> addStack;     ///< last in, first out
    std::vector<int> finishList;
    bool hasStoped = false;
    double _lastUpdateTime = 0;          ///< real time of the previous pass
    static inline uint32_t nextId_ = 1;  ///< ids are unique, so no applied timer is ever dropped
};

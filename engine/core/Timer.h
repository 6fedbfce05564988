// Delayed and repeating callbacks bound to an owner: a timer runs `onComplete` once its duration
// passed (each whole period again when looped), on game time (scaled: none at time scale 0) or
// on real time (unscaled). Timers are checked after Update, in the order they were registered. A
// timer whose owner was destroyed is dropped without a call; CancelAllOf drops an owner's timers.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

class Timer {
public:
    // Starts counting now; `owner` may be null (then only Cancel stops it).
    static std::shared_ptr<Timer> Register(float duration, std::function<void()> onComplete,
                                           bool isLooped = false, bool useRealTime = false,
                                           Object* owner = nullptr);
    static void CancelAllOf(const Object* owner);
    static void CancelAllRegisteredTimers();

    void Cancel() { cancelled_ = true; }
    float duration() const { return duration_; }
    bool isLooped() const { return isLooped_; }
    bool usesRealTime() const { return useRealTime_; }
    bool isCancelled() const { return cancelled_; }
    bool isCompleted() const { return completed_; }
    // Completed, cancelled or its owner gone: it will not call again.
    bool isDone() const { return completed_ || cancelled_ || owner_.IsStale(); }
    // Seconds on its clock since it started (or since its last period when looped).
    float GetTimeElapsed() const;

    // The timer system's pass (after Update); public for the update hook.
    static void UpdateAll();

private:
    double Now() const;
    float duration_ = 0;
    std::function<void()> onComplete_;
    bool isLooped_ = false;
    bool useRealTime_ = false;
    Ref<Object> owner_;
    bool hasOwner_ = false;
    double start_ = 0;  ///< its clock's reading when it started
    long periods_ = 0;  ///< whole periods already called
    bool cancelled_ = false;
    bool completed_ = false;
};

}  // namespace engine

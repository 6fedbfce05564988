#include "core/MonoTimer.h"

#include <utility>

#include "engine/core/Time.h"

void MonoTimer::RegisterTimer(float countdown_, std::function<void()> onFinish_) {
    countdown = countdown_;
    onFinish = std::move(onFinish_);
    startTime = engine::Time::realtimeSinceStartup();
    beginTimer_ = true;
}

void MonoTimer::Update() {
    if (!beginTimer_ || engine::Time::realtimeSinceStartup() - startTime < countdown) return;
    // Disarmed before the call, so a callback may arm the timer again.
    beginTimer_ = false;
    if (onFinish) {
        auto fn = onFinish;
        fn();
    }
}

void MonoTimer::OnDisable() {
    beginTimer_ = false;
}

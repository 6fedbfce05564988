/*
 * Each Tick works out the elapsed time and runs at most one callback, onTick below TickTime and
 * onFinish on the step that reaches it. BeginTick sets all the state anew, so a ticker can be used
 * again.
 */
#include "core/TickData.h"

#include <utility>

#include "engine/core/Time.h"

void TickData::BeginTick(float tickTime, Callback onTick_, Callback onFinish_, bool ignoreTimeScale_) {
    TickTime = tickTime;
    onTick = std::move(onTick_);
    onFinish = std::move(onFinish_);
    ignoreTimeScale = ignoreTimeScale_;
    startRealTime = engine::Time::realtimeSinceStartup();
    currentTimer = 0;
    disposed = false;
    ticking = true;
}

void TickData::Tick(float timeHeap) {
    if (!ticking) return;
    double elapsed =
        ignoreTimeScale ? engine::Time::realtimeSinceStartup() - startRealTime : currentTimer + timeHeap;
    currentTimer = elapsed;
    // Callbacks run from copies: one may restart the ticker, replacing them.
    if (elapsed < TickTime) {
        if (disposed || !onTick) return;
        Callback fn = onTick;
        fn(*this);
        return;
    }
    // Cleared before onFinish runs, so a BeginTick made inside it stays in force.
    ticking = false;
    if (disposed || !onFinish) return;
    Callback fn = onFinish;
    fn(*this);
}

void TickData::Dispose() {
    // This flag silences the callbacks; on game time the full timer also lets the next Tick clear
    // ticking.
    disposed = true;
    currentTimer = TickTime;
}

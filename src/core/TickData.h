// A ticker that its owner drives by hand with each step's seconds: onTick while the elapsed
// time is below TickTime, then onFinish once. On real time (ignoreTimeScale) the elapsed time
// is measured from BeginTick and the given steps are not used.
#pragma once

#include <functional>

class TickData {
public:
    using Callback = std::function<void(TickData&)>;

    void BeginTick(float tickTime, Callback onTick, Callback onFinish, bool ignoreTimeScale = false);
    void Tick(float timeHeap);
    // No callback runs afterwards.
    void Dispose();

    float TickTime = 0;  ///< seconds: the whole duration
    bool ignoreTimeScale = false;
    bool disposed = false;
    bool ticking = false;
    double currentTimer = 0;   ///< seconds elapsed
    double startRealTime = 0;  ///< real time since start-up at BeginTick
    Callback onTick;
    Callback onFinish;
};

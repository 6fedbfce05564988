// Named countdowns that callers can clear by name and query. Each frame's pass (in Update)
// ticks every countdown on its clock: real time since start-up for those that ignore the time
// scale, else the scaled frame delta. A countdown begun by a callback during the pass is
// appended and ticked in the same pass.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"

// One countdown of TimerManager_New.
struct TimerData {
    double timer = 0;  ///< seconds remaining
    bool isFinish = false;
    std::function<void()> onFinish;
    std::string timerName;
    bool ignoreTimeScale = false;
};

class TimerManager_New : public MonoSingleton<TimerManager_New> {
public:
    static constexpr const char* kTypeName = "TimerManager_New";

    static inline bool isSync = true;  ///< false ticks only the first countdown

    // Names need not be unique.
    void BeginTimer(float countdown, std::function<void()> onFinish, const std::string& timerName,
                    bool ignoreTimeScale = false);
    // The empty name removes every countdown; any other name every countdown of exactly it.
    void ClearTimer(const std::string& timerName);
    // Seconds left on the first countdown of the name; -1 with a warning when there is none.
    float GetTimer(const std::string& timerName) const;

    void Awake() override;
    void Update() override;

    static void ResetForTests();

private:
    static void Tick(TimerData& t, double step);

    std::vector<std::shared_ptr<TimerData>> timerList;
    double lastUpdateTime = 0;  ///< real time of the previous pass
};

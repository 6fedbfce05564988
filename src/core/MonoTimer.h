// A per-object countdown on real time since start-up: arming it (again) replaces the running
// countdown and its callback; disabling the component disarms it without a call.
#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"

class MonoTimer : public engine::MonoBehaviour {
public:
    static constexpr const char* kTypeName = "MonoTimer";

    void RegisterTimer(float countdown, std::function<void()> onFinish);
    bool beginTimer() const { return beginTimer_; }

    void Update() override;
    void OnDisable() override;

private:
    double startTime = 0;  ///< real time at arming
    bool beginTimer_ = false;
    float countdown = 0;  ///< seconds
    std::function<void()> onFinish;
};

// A uniform scale tween of its object on real time (the battle's placement pop-in): from a start
// value through a list of steps, each moving linearly from the last value to its own over its
// own duration. A step starts in the frame the previous one ended, and that frame sets no scale.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"

class TweenAnima : public engine::MonoBehaviour {
public:
    int index = -1;  ///< the step under way; -1 while idle
    int count = 0;   ///< steps in the run
    float startValue = 1;
    float _lastValue = 1;  ///< the value the current step starts from
    std::vector<float> values;
    std::vector<float> durations;  ///< seconds of real time per step
    double timer = 0;              ///< real time since start-up at which the current step began
    bool inAnima = false;

    // Starts over at startValue. Lists of unequal length log "动画参数数量不匹配" and change
    // nothing; empty lists end at the start value.
    void DoAnima(float startValue, const std::vector<float>& seqValues,
                 const std::vector<float>& seqDurations);
    void Update() override;

    ENGINE_COMPONENT(TweenAnima, engine::MonoBehaviour)

private:
    void NextStep();
    void onEnd();
    void SetScale(float value);
};

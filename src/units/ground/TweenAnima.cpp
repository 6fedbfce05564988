/*
 * Plays a run of scale steps: DoAnima loads it, Update moves through the step under way, and
 * NextStep hands over to the next or finishes.
 */
#include "units/ground/TweenAnima.h"

#include <algorithm>

#include "core/LogMgr.h"
#include "engine/core/Transform.h"
#include "net/NetTime.h"

void TweenAnima::DoAnima(float start, const std::vector<float>& seqValues,
                         const std::vector<float>& seqDurations) {
    // Update reads both lists with the same index, so their lengths must match.
    if (seqValues.size() != seqDurations.size()) {
        Fennick::LogMgr::LogError("动画参数数量不匹配");
        return;
    }
    startValue = start;
    values = seqValues;
    durations = seqDurations;
    index = 0;
    count = static_cast<int>(values.size());
    inAnima = true;
    timer = NetTime::realtimeSinceStartup();
    _lastValue = startValue;
    SetScale(startValue);
}

void TweenAnima::Update() {
    if (!inAnima) return;
    const double elapsed = NetTime::realtimeSinceStartup() - timer;
    if (index < count && elapsed < durations[index]) {
        const float t = durations[index] > 0
                            ? std::clamp(static_cast<float>(elapsed / durations[index]), 0.0f, 1.0f)
                            : 1.0f;
        // From 0 towards 1.2 over 0.2 seconds, 0.05 seconds in gives t 0.25 and a scale of 0.3.
        SetScale(_lastValue + t * (values[index] - _lastValue));
        return;
    }
    NextStep();
}

void TweenAnima::NextStep() {
    if (index >= count) {
        onEnd();
        return;
    }
    _lastValue = values[index];
    ++index;
    timer = NetTime::realtimeSinceStartup();
}

void TweenAnima::onEnd() {
    index = -1;
    inAnima = false;
    // Sets the exact last value, which the frames before may have stopped short of.
    SetScale(values.empty() ? startValue : values.back());
}

void TweenAnima::SetScale(float value) {
    transform()->localScale(engine::Vector3::one() * value);
}

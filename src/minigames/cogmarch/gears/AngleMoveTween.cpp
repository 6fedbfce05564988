/*
 * Interpolates between two angles and hands out the difference per frame. Both Init methods go
 * through Start, which resets the angles and the clock, and then set durationTime, which Start
 * leaves alone. UpdateInternal yields the changes and UpdateAngle sums them into curAngle.
 */
#include "minigames/cogmarch/gears/AngleMoveTween.h"

#include <algorithm>
#include <cmath>

namespace MiniGame::Cogmarch {

namespace {

// The distance d between two angles already taken modulo 360.
float ShortestTurn(float start, float end) {
    float d = end - start;
    // A difference over 180 is turned round the other way: 350 to 10 is −340 and becomes +20, 10
    // to 350 is +340 and becomes −20. Exactly 180 keeps its sign.
    if (std::fabs(d) > 180) d = d > 0 ? -(360 - std::fabs(d)) : 360 - std::fabs(d);
    return d;
}

}  // namespace

float AngleMoveTween::GetDisAngle(float a, float b) {
    return ShortestTurn(std::fmod(a, 360.0f), std::fmod(b, 360.0f));
}

void AngleMoveTween::Start(float start, float end, Ease ease) {
    start = std::fmod(start, 360.0f);  // keeps the sign
    end = std::fmod(end, 360.0f);
    const float d = ShortestTurn(start, end);
    startAngle = curAngle = _lastAngle = start;
    // May lie outside 0 to 360, so that the interpolation runs straight through: 350 to 10 ends at
    // 370.
    endAngle = start + d;
    time = 0;
    _ease = std::move(ease);
}

void AngleMoveTween::InitWithSpeed(float start, float end, float speed, Ease ease) {
    Start(start, end, std::move(ease));
    if (speed == 0) {
        durationTime = 0;
        _lastAngle = endAngle;
        return;
    }
    // The absolute value lets speed have either sign: 45 degrees at 90 per second take 0.5 s.
    durationTime = std::fabs((endAngle - startAngle) / speed);
}

void AngleMoveTween::InitWithTime(float start, float end, float duration, Ease ease) {
    Start(start, end, std::move(ease));
    if (duration <= 0) {
        durationTime = 0;
        _lastAngle = endAngle;
        return;
    }
    durationTime = duration;
}

float AngleMoveTween::UpdateInternal(float deltaTime) {
    if (time >= durationTime) return _lastAngle;
    time += deltaTime;
    float t = std::clamp(time / durationTime, 0.0f, 1.0f);
    if (_ease) t = std::clamp(_ease(t), 0.0f, 1.0f);
    const float v = startAngle + (endAngle - startAngle) * t;
    const float change = v - _lastAngle;
    // The last frame leaves 0 here because the early return above hands out this value, so calls
    // after the end add nothing. A turn from 0 to 45 in 0.5 s with frames of 0.2 s yields 18, 18
    // and 9, then 0.
    _lastAngle = time >= durationTime ? 0 : v;
    return change;
}

float AngleMoveTween::UpdateAngle(float deltaTime) {
    curAngle += UpdateInternal(deltaTime);
    return curAngle;
}

}  // namespace MiniGame::Cogmarch

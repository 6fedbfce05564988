// The step animation of a gear: turns from a start angle to an end angle along the shorter way,
// handing out the angle change frame by frame.
#pragma once

#include <functional>

namespace MiniGame::Cogmarch {

class AngleMoveTween {
public:
    using Ease = std::function<float(float)>;

    float startAngle = 0;
    float endAngle = 0;
    float curAngle = 0;
    float time = 0;
    float durationTime = 0;
    float _lastAngle = 0;
    Ease _ease;

    void InitWithSpeed(float start, float end, float speed, Ease ease = {});
    void InitWithTime(float start, float end, float duration, Ease ease = {});
    // The angle change of this frame.
    float UpdateInternal(float deltaTime);
    // curAngle after this frame's change.
    float UpdateAngle(float deltaTime);
    bool IsCompleted() const { return time >= durationTime; }
    void SetCompleted() { time = durationTime; }
    // The shortest signed turn from a to b, both taken modulo 360.
    static float GetDisAngle(float a, float b);

private:
    void Start(float start, float end, Ease ease);
};

}  // namespace MiniGame::Cogmarch

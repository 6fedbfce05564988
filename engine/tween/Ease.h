// Easing curves of the tween engine: how a tween's progress maps to the share of its change.
#pragma once

namespace engine {

enum class Ease {
    Unset,  ///< the tween engine's default (OutQuad for tweeners, Linear for sequences)
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

class EaseManager {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;

    // The eased share (0 at the start, 1 at the end; back and elastic eases leave [0, 1] on the
    // way) after `time` of `duration` seconds. Back eases read `overshootOrAmplitude` as the
    // overshoot, elastic eases as the amplitude with `period` in seconds (0: 0.3 x duration),
    // flash eases as the number of flashes (an even count ends on the start value).
    static float Evaluate(Ease ease, float time, float duration,
                          float overshootOrAmplitude = kDefaultOvershoot, float period = 0);
};

}  // namespace engine

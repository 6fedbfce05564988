/*
 * Turns the elapsed time t of a duration d into a progress factor that starts at 0 and ends at 1,
 * except that flashes with an even count end back at 0. Evaluate is a switch of closed formulas;
 * bounce, elastic and flash shapes share helpers, and FlashEase calls Evaluate again for each
 * swing. The parameter s changes meaning with the ease: overshoot for back, amplitude for elastic,
 * number of swings for flash. Only the elastic cases use period.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Four parabolas of equal steepness, 7.5625 being 2.75 squared, so the first reaches 1 at t =
// 1/2.75. Each later one is moved to its own lowest point and lifted so that it touches 1 at both
// ends: the second dips to 0.75 at 1.5/2.75 and is back at 1 at 2/2.75.
float BounceOut(float t, float d) {
    t /= d;
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// Finds the phase shift at which amplitude times the sine is -1 at phase zero, which makes
// OutElastic begin at 0. Raises the caller's amplitude to 1 when it is smaller, as asin has no
// value for an argument above 1. At amplitude 1 the shift is a quarter period: 0.075 for a period
// of 0.3.
float ElasticShift(float& amplitude, float period) {
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    return period / kTwoPi * std::asin(1 / amplitude);
}

// Flashes: `count` half-swings between the start and the end, each shaped by `shape`.
float FlashEase(Ease shape, float t, float d, float count) {
    // At least one swing, so a count of 0 acts as 1 and the division below stays valid.
    int n = std::max(1, static_cast<int>(std::lround(count)));
    float step = d / n;
    // At t == d the quotient is n, one past the last swing, hence the cap. With d = 1, count 4 and
    // t = 0.6 the step is 0.25 and the index 2, so the shape is evaluated at 0.1 of 0.25; odd
    // swings run back from 1 to 0.
    int index = std::min(n - 1, static_cast<int>(t / step));
    float local = EaseManager::Evaluate(shape, t - index * step, step);
    return index % 2 == 0 ? local : 1 - local;
}

}  // namespace

float EaseManager::Evaluate(Ease ease, float t, float d, float s, float period) {
    // A tween without duration counts as finished. This also keeps the divisions by d and the
    // bounds of std::clamp valid.
    if (d <= 0) return 1;
    t = std::clamp(t, 0.0f, d);
    switch (ease) {
        case Ease::Linear:
            return t / d;
        case Ease::InSine:
            return -std::cos(t / d * kHalfPi) + 1;
        case Ease::OutSine:
            return std::sin(t / d * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t / d) - 1);
        case Ease::InQuad:
            t /= d;
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            t /= d;
            return -t * (t - 2);
        case Ease::InOutQuad:
            // The InOut power cases stretch t to 0..2 inside the condition: below 1 is the "in"
            // half, the rest is shifted for the "out" half. With d = 2 and t = 1.5, t ends up as
            // 0.5 and the result is 0.875.
            if ((t /= d * 0.5f) < 1) return 0.5f * t * t;
            --t;
            return -0.5f * (t * (t - 2) - 1);
        case Ease::InCubic:
            t /= d;
            return t * t * t;
        case Ease::OutCubic:
            t = t / d - 1;
            return t * t * t + 1;
        case Ease::InOutCubic:
            if ((t /= d * 0.5f) < 1) return 0.5f * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t + 2);
        case Ease::InQuart:
            t /= d;
            return t * t * t * t;
        case Ease::OutQuart:
            t = t / d - 1;
            return -(t * t * t * t - 1);
        case Ease::InOutQuart:
            if ((t /= d * 0.5f) < 1) return 0.5f * t * t * t * t;
            t -= 2;
            return -0.5f * (t * t * t * t - 2);
        case Ease::InQuint:
            t /= d;
            return t * t * t * t * t;
        case Ease::OutQuint:
            t = t / d - 1;
            return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            if ((t /= d * 0.5f) < 1) return 0.5f * t * t * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t * t * t + 2);
        case Ease::InExpo:
            // The power is about 0.001 at t = 0 and not 0, so the exact start is answered apart,
            // as OutExpo does for its end.
            return t == 0 ? 0 : std::pow(2.0f, 10 * (t / d - 1));
        case Ease::OutExpo:
            return t == d ? 1 : -std::pow(2.0f, -10 * t / d) + 1;
        case Ease::InOutExpo:
            if (t == 0) return 0;
            if (t == d) return 1;
            if ((t /= d * 0.5f) < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
            return 0.5f * (-std::pow(2.0f, -10 * (t - 1)) + 2);
        case Ease::InCirc:
            t /= d;
            return -(std::sqrt(1 - t * t) - 1);
        case Ease::OutCirc:
            t = t / d - 1;
            return std::sqrt(1 - t * t);
        case Ease::InOutCirc:
            if ((t /= d * 0.5f) < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
            t -= 2;
            return 0.5f * (std::sqrt(1 - t * t) + 1);
        case Ease::InElastic: {
            if (t == 0) return 0;
            if ((t /= d) == 1) return 1;
            // A period of 0 asks for the default, 0.3 of the duration; InOutElastic takes 0.45.
            if (period == 0) period = d * 0.3f;
            float shift = ElasticShift(s, period);
            t -= 1;
            return -(s * std::pow(2.0f, 10 * t) * std::sin((t * d - shift) * kTwoPi / period));
        }
        case Ease::OutElastic: {
            if (t == 0) return 0;
            if ((t /= d) == 1) return 1;
            if (period == 0) period = d * 0.3f;
            float shift = ElasticShift(s, period);
            return s * std::pow(2.0f, -10 * t) * std::sin((t * d - shift) * kTwoPi / period) + 1;
        }
        case Ease::InOutElastic: {
            if (t == 0) return 0;
            // t runs to 2 here, so 2 marks the end.
            if ((t /= d * 0.5f) == 2) return 1;
            if (period == 0) period = d * (0.3f * 1.5f);
            float shift = ElasticShift(s, period);
            t -= 1;
            if (t < 0)
                return -0.5f * (s * std::pow(2.0f, 10 * t) * std::sin((t * d - shift) * kTwoPi / period));
            return s * std::pow(2.0f, -10 * t) * std::sin((t * d - shift) * kTwoPi / period) * 0.5f + 1;
        }
        // Dips below 0 at first: with s = 1.7 and t at half, 0.25 * (1.35 - 1.7) is -0.0875. With
        // s = 0 it is a plain cubic.
        case Ease::InBack:
            t /= d;
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack:
            t = t / d - 1;
            return t * t * ((s + 1) * t + s) + 1;
        case Ease::InOutBack:
            s *= 1.525f;
            if ((t /= d * 0.5f) < 1) return 0.5f * (t * t * ((s + 1) * t - s));
            t -= 2;
            return 0.5f * (t * t * ((s + 1) * t + s) + 2);
        case Ease::InBounce:
            return 1 - BounceOut(d - t, d);
        case Ease::OutBounce:
            return BounceOut(t, d);
        case Ease::InOutBounce:
            // The first half plays the reversed bounce at double speed into 0..0.5, the second the
            // plain one into 0.5..1; both meet at 0.5.
            if (t < d * 0.5f) return (1 - BounceOut(d - t * 2, d)) * 0.5f;
            return BounceOut(t * 2 - d, d) * 0.5f + 0.5f;
        case Ease::Flash:
            return FlashEase(Ease::Linear, t, d, s);
        case Ease::InFlash:
            return FlashEase(Ease::InQuad, t, d, s);
        case Ease::OutFlash:
            return FlashEase(Ease::OutQuad, t, d, s);
        case Ease::InOutFlash:
            return FlashEase(Ease::InOutQuad, t, d, s);
    }
    // Reached by an ease value that no case handles, which then moves linearly.
    return t / d;
}

}  // namespace engine

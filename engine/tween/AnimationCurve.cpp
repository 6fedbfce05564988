/*
 * Evaluates a curve by finding the two keys around a time and blending them with cubic Hermite
 * polynomials. Evaluate and AddKey both search by bisection and rely on time order, which the key
 * setter establishes by sorting and AddKey keeps by inserting in place.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    this->keys(std::move(keys));
}

void AnimationCurve::keys(std::vector<Keyframe> k) {
    // Stable, so keys sharing a time keep their given order: between other keys, the curve arrives
    // at the first one's value and leaves from the last one's.
    std::stable_sort(k.begin(), k.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve{Keyframe(t0, v0)};
    // From (0, 1) to (2, 5) the slope is 2. With both inner tangents equal to it the Hermite
    // segment is a straight line.
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve{Keyframe(t0, v0)};
    return AnimationCurve{Keyframe(t0, v0), Keyframe(t1, v1)};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{Keyframe(t0, value), Keyframe(t1, value)};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave front < time < back, so hi is neither begin nor end and hi - 1
    // exists.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *hi;
    const Keyframe& a = *(hi - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    // Infinite tangents make a step, as the editor's "constant" keys do.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float t = (time - a.time) / span;
    float t2 = t * t, t3 = t2 * t;
    // Tangents are slopes per unit of time, so span scales them to the segment. Flat keys (0, 0)
    // and (2, 10) at time 0.5 give t = 0.25, h01 = 0.15625 and the value 1.5625.
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) return -1;
    auto placed = keys_.insert(at, key);
    return static_cast<int>(placed - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

}  // namespace engine

// A keyframed curve (time -> value) with Hermite segments, as designers draw speed and easing
// curves. Outside its first and last key the curve holds the end values.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/Reflect.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   ///< slope arriving at the key
    float outTangent = 0;  ///< slope leaving the key

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0, float out = 0)
        : time(t), value(v), inTangent(in), outTangent(out) {}
    ENGINE_FIELDS(time, value, inTangent, outTangent)
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An S-shaped curve from (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

    // Inserts a key in time order; answers its index, or -1 when a key already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    void keys(std::vector<Keyframe> k);
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int index) const { return keys_[index]; }

    template <class V>
    void VisitFields(V&& v) {
        v("keys", keys_);
    }
    template <class V>
    void VisitFields(V&& v) const {
        v("keys", keys_);
    }

private:
    std::vector<Keyframe> keys_;  ///< sorted by time
};

}  // namespace engine

// The kinds of value a Tweener animates: plain values (numbers, vectors, colours), Euler
// rotations, typed text and offset paths (punch and shake). Internal to the tween engine.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tweener.h"

namespace engine {

namespace detail {

template <class T>
T LerpChange(const T& start, const T& change, float share) {
    return start + change * share;
}
inline double LerpChange(const double& start, const double& change, float share) {
    return start + change * share;
}
inline int LerpChange(const int& start, const int& change, float share) {
    return static_cast<int>(std::lround(start + static_cast<double>(change) * share));
}

template <class T>
class ValuePlugin final : public TweenPlugin {
public:
    ValuePlugin(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : get_(std::move(getter)), set_(std::move(setter)), end_(endValue) {}
    void Startup(bool relative) override {
        start_ = get_();
        change_ = relative ? end_ : end_ - start_;
    }
    void Apply(const Tween& tween, float elapsed, float duration, int increments) override {
        set_(LerpChange(start_, change_, static_cast<float>(increments) + tween.EaseAt(elapsed, duration)));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T end_, start_{}, change_{};
};

// Rotations are tweened as Euler angles from the start rotation's angles.
class EulerPlugin final : public TweenPlugin {
public:
    EulerPlugin(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endValue,
                RotateMode mode)
        : get_(std::move(getter)), set_(std::move(setter)), end_(endValue), mode_(mode) {}
    void Startup(bool relative) override;
    void Apply(const Tween& tween, float elapsed, float duration, int increments) override;

private:
    std::function<Quaternion()> get_;
    std::function<void(Quaternion)> set_;
    Vector3 end_, start_, change_;
    RotateMode mode_;
};

// Types the end text over the start text, counted in UTF-16 units as the game counts
// characters. With rich text, tags show whole, count for nothing and are closed when cut.
class TextPlugin final : public TweenPlugin {
public:
    TextPlugin(std::function<std::string()> getter, std::function<void(std::string)> setter,
               std::string endValue, bool richText)
        : get_(std::move(getter)), set_(std::move(setter)), end_(std::move(endValue)), richText_(richText) {}
    void Startup(bool relative) override;
    void Apply(const Tween& tween, float elapsed, float duration, int increments) override;

private:
    std::function<std::string()> get_;
    std::function<void(std::string)> set_;
    std::string end_;
    bool richText_;
    std::u16string start16_, end16_;
    size_t endVisible_ = 0;  ///< characters of the end text that count (tags excluded)
};

// Runs through offsets from the start value, one segment after the other, each with the
// tween's ease; the last offset is zero, so it ends where it started.
class OffsetPathPlugin final : public TweenPlugin {
public:
    OffsetPathPlugin(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     std::vector<Vector3> offsets, std::vector<float> durations)
        : get_(std::move(getter)),
          set_(std::move(setter)),
          offsets_(std::move(offsets)),
          durations_(std::move(durations)) {}
    void Startup(bool relative) override;
    void Apply(const Tween& tween, float elapsed, float duration, int increments) override;

private:
    std::function<Vector3()> get_;
    std::function<void(Vector3)> set_;
    std::vector<Vector3> offsets_;
    std::vector<float> durations_;
    Vector3 start_;
};

// The waypoints of a punch: towards `direction`, then back and forth past the start with
// shrinking swings, `vibrato` swings a second. Segments grow longer as the swing dies out.
void PunchPath(Vector3 direction, float duration, int vibrato, float elasticity,
               std::vector<Vector3>& offsets, std::vector<float>& durations);
// The waypoints of a shake: random directions within `strength` on each axis, turning by about
// half a turn (+- randomness degrees) each step, `vibrato` steps a second; with fadeOut the
// swings shrink to nothing and the steps grow longer.
void ShakePath(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut,
               std::vector<Vector3>& offsets, std::vector<float>& durations);

}  // namespace detail
}  // namespace engine

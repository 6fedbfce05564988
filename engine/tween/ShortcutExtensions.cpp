/*
 * Builds the tweeners that move, scale, rotate, punch and shake a transform. A shortcut wraps a
 * getter and a setter for one property in a plugin, and Bound turns that plugin into a tweener
 * with the transform as its target. Plain moves and scales go through Value, rotations through
 * EulerPlugin, and punches and shakes through Path, which plays a list of offsets worked out
 * beforehand. Nothing is written to the transform here; the setters are only stored for when the
 * tween plays.
 */
#include "engine/tween/ShortcutExtensions.h"

#include <cmath>
#include <vector>

#include "engine/tween/DOTween.h"
#include "engine/tween/TweenPlugins.h"

namespace engine {
namespace {

using detail::ValuePlugin;

// The getters and setters hold t as a bare pointer, so the target matters for more than lookup:
// Tween::Goto checks it before Startup and ApplyAt and stops the tween if the object is gone. t
// must not be null, as a null target turns that check off.
std::shared_ptr<Tweener> Bound(std::unique_ptr<detail::TweenPlugin> plugin, float duration, Transform* t) {
    return Tweener::Create(std::move(plugin), duration)->SetTarget(t);
}

// Callers name T themselves, because it cannot be deduced from a lambda passed as a std::function.
template <class T>
std::shared_ptr<Tweener> Value(Transform* t, std::function<T()> get, std::function<void(T)> set, T end,
                               float duration) {
    return Bound(std::make_unique<ValuePlugin<T>>(std::move(get), std::move(set), end), duration, t);
}

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
Vector3 Snap(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

// The property that a punch or shake swings; Path maps all three to the local values of the
// transform, not the world ones.
enum class Channel { Position, Scale, Rotation };

// offsets and durations describe the single swings, while duration is the length of the whole
// tween. Punch and Shake pass the same duration here as to the function that fills the lists, so
// that the two agree.
std::shared_ptr<Tweener> Path(Transform* t, Channel channel, bool snapping, std::vector<Vector3> offsets,
                              std::vector<float> durations, float duration) {
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
    switch (channel) {
        case Channel::Position:
            get = [t] { return t->localPosition(); };
            // Rounding happens only on writing, so a position of 1.4 is set as 1 and one of 1.6 as
            // 2. The other channels ignore snapping.
            set = [t, snapping](Vector3 v) { t->localPosition(snapping ? Snap(v) : v); };
            break;
        case Channel::Scale:
            get = [t] { return t->localScale(); };
            set = [t](Vector3 v) { t->localScale(v); };
            break;
        case Channel::Rotation:
            get = [t] { return t->localEulerAngles(); };
            set = [t](Vector3 v) { t->localEulerAngles(v); };
            break;
    }
    return Bound(std::make_unique<detail::OffsetPathPlugin>(std::move(get), std::move(set),
                                                            std::move(offsets), std::move(durations)),
                 duration, t);
}

// PunchPath fills the two lists, which then move into the plugin, so the swings are fixed before
// the tween first plays.
std::shared_ptr<Tweener> Punch(Transform* t, Channel channel, Vector3 punch, float duration, int vibrato,
                               float elasticity, bool snapping) {
    std::vector<Vector3> offsets;
    std::vector<float> durations;
    detail::PunchPath(punch, duration, vibrato, elasticity, offsets, durations);
    return Path(t, channel, snapping, std::move(offsets), std::move(durations), duration);
}

// The random swings are drawn here, when the shortcut is called, and not when the tween first
// plays; a tween created earlier therefore takes its random numbers earlier, even if it has a
// longer delay.
std::shared_ptr<Tweener> Shake(Transform* t, Channel channel, float duration, Vector3 strength, int vibrato,
                               float randomness, bool snapping, bool fadeOut) {
    std::vector<Vector3> offsets;
    std::vector<float> durations;
    detail::ShakePath(strength, duration, vibrato, randomness, fadeOut, offsets, durations);
    return Path(t, channel, snapping, std::move(offsets), std::move(durations), duration);
}

}  // namespace

// Works on the world position; DOLocalMove is the counterpart relative to the parent.
std::shared_ptr<Tweener> DOMove(Transform* t, Vector3 endValue, float duration) {
    return Value<Vector3>(
        t, [t] { return t->position(); }, [t](Vector3 v) { t->position(v); }, endValue, duration);
}
std::shared_ptr<Tweener> DOMoveX(Transform* t, float endValue, float duration) {
    return Value<float>(
        t, [t] { return t->position().x; },
        [t](float x) {
            // The position is read afresh at each write and only x is replaced, so tweens of y and
            // z can run on the same transform at the same time. A position stored at creation
            // would undo their changes.
            Vector3 p = t->position();
            t->position({x, p.y, p.z});
        },
        endValue, duration);
}
std::shared_ptr<Tweener> DOMoveY(Transform* t, float endValue, float duration) {
    return Value<float>(
        t, [t] { return t->position().y; },
        [t](float y) {
            // Keeps the current x and z, for the same reason as in DOMoveX.
            Vector3 p = t->position();
            t->position({p.x, y, p.z});
        },
        endValue, duration);
}
std::shared_ptr<Tweener> DOMoveZ(Transform* t, float endValue, float duration) {
    return Value<float>(
        t, [t] { return t->position().z; },
        [t](float z) {
            Vector3 p = t->position();
            t->position({p.x, p.y, z});
        },
        endValue, duration);
}
// The end value is relative to the parent, so a parent that moves meanwhile carries the transform
// along.
std::shared_ptr<Tweener> DOLocalMove(Transform* t, Vector3 endValue, float duration) {
    return Value<Vector3>(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->localPosition(v); }, endValue, duration);
}
std::shared_ptr<Tweener> DOLocalMoveX(Transform* t, float endValue, float duration) {
    return Value<float>(
        t, [t] { return t->localPosition().x; },
        [t](float x) {
            // Reads and writes the local position on both sides; mixing it with the world position
            // would make the other two axes jump under a parent that is not at the origin.
            Vector3 p = t->localPosition();
            t->localPosition({x, p.y, p.z});
        },
        endValue, duration);
}
std::shared_ptr<Tweener> DOLocalMoveY(Transform* t, float endValue, float duration) {
    return Value<float>(
        t, [t] { return t->localPosition().y; },
        [t](float y) {
            Vector3 p = t->localPosition();
            t->localPosition({p.x, y, p.z});
        },
        endValue, duration);
}
std::shared_ptr<Tweener> DOLocalMoveZ(Transform* t, float endValue, float duration) {
    return Value<float>(
        t, [t] { return t->localPosition().z; },
        [t](float z) {
            Vector3 p = t->localPosition();
            t->localPosition({p.x, p.y, z});
        },
        endValue, duration);
}

std::shared_ptr<Tweener> DOScale(Transform* t, Vector3 endValue, float duration) {
    return Value<Vector3>(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->localScale(v); }, endValue, duration);
}
// One end value for the three axes: a scale of (1, 2, 3) tweened to 2 ends at (2, 2, 2), so the
// proportions are not kept.
std::shared_ptr<Tweener> DOScale(Transform* t, float endValue, float duration) {
    return DOScale(t, Vector3(endValue, endValue, endValue), duration);
}

// The transform is read and written as a quaternion while the end value stays in Euler angles, so
// the plugin, guided by mode, decides which way to turn.
std::shared_ptr<Tweener> DORotate(Transform* t, Vector3 endValue, float duration, RotateMode mode) {
    return Bound(std::make_unique<detail::EulerPlugin>([t] { return t->rotation(); },
                                                       [t](Quaternion q) { t->rotation(q); }, endValue, mode),
                 duration, t);
}
// Like DORotate, but the angles are relative to the parent.
std::shared_ptr<Tweener> DOLocalRotate(Transform* t, Vector3 endValue, float duration, RotateMode mode) {
    return Bound(
        std::make_unique<detail::EulerPlugin>([t] { return t->localRotation(); },
                                              [t](Quaternion q) { t->localRotation(q); }, endValue, mode),
        duration, t);
}

std::shared_ptr<Tweener> DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato,
                                         float elasticity, bool snapping) {
    return Punch(t, Channel::Position, punch, duration, vibrato, elasticity, snapping);
}
std::shared_ptr<Tweener> DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato,
                                      float elasticity) {
    // Snapping is off, as whole-number steps are only offered for positions.
    return Punch(t, Channel::Scale, punch, duration, vibrato, elasticity, false);
}
// punch is in degrees, swung on the local Euler angles rather than on a quaternion as in DORotate.
std::shared_ptr<Tweener> DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato,
                                         float elasticity) {
    return Punch(t, Channel::Rotation, punch, duration, vibrato, elasticity, false);
}

std::shared_ptr<Tweener> DOShakePosition(Transform* t, float duration, float strength, int vibrato,
                                         float randomness, bool snapping, bool fadeOut) {
    // The Vector3 argument picks the overload below, which does the work; a strength of 0.5
    // becomes (0.5, 0.5, 0.5).
    return DOShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping,
                           fadeOut);
}
std::shared_ptr<Tweener> DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato,
                                         float randomness, bool snapping, bool fadeOut) {
    return Shake(t, Channel::Position, duration, strength, vibrato, randomness, snapping, fadeOut);
}
std::shared_ptr<Tweener> DOShakeRotation(Transform* t, float duration, float strength, int vibrato,
                                         float randomness, bool fadeOut) {
    return DOShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
// strength is in degrees for each local Euler angle; a zero on an axis is the way to ask for no
// swing there.
std::shared_ptr<Tweener> DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato,
                                         float randomness, bool fadeOut) {
    return Shake(t, Channel::Rotation, duration, strength, vibrato, randomness, false, fadeOut);
}
std::shared_ptr<Tweener> DOShakeScale(Transform* t, float duration, float strength, int vibrato,
                                      float randomness, bool fadeOut) {
    return DOShakeScale(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}
std::shared_ptr<Tweener> DOShakeScale(Transform* t, float duration, Vector3 strength, int vibrato,
                                      float randomness, bool fadeOut) {
    // The shake swings the local scale, and its strength is an amount of scale, not a percentage.
    return Shake(t, Channel::Scale, duration, strength, vibrato, randomness, false, fadeOut);
}

// The count comes straight from DOTween, which also decides what matches the target.
int DOKill(const Object* target, bool complete) {
    return DOTween::Kill(target, complete);
}
int DOComplete(const Object* target) {
    return DOTween::Complete(target);
}

}  // namespace engine

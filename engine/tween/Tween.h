// A tween: a value (or a timeline of tweens) animated over time with an ease, a delay, loops,
// an id, a target and callbacks. Tweens are made by DOTween::To, DOTween::Sequence and the
// shortcuts (DOMove, DOScale, DOFade, ...), belong to the runtime's TweenManager and advance
// right after every Update: on scaled game time, or on real time after SetUpdate(true).
//
// Settings are chained right after creation; each returns the tween itself:
//   DOScale(tf, 1.2f, 0.5f)->SetEase(Ease::OutBack)->SetLoops(-1, LoopType::Yoyo)->SetUpdate(true);
// A finished tween is killed (OnKill runs); a handle kept by the caller then reads !IsActive().
// A tween whose target object is destroyed stops silently, without callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class TweenManager;

enum class LoopType {
    Restart,      ///< each loop starts again from the start value
    Yoyo,         ///< every other loop runs backwards
    Incremental,  ///< each loop starts where the last one ended
};

enum class RotateMode {
    Fast,           ///< the shortest way to the end angles (at most 180 degrees on each axis)
    FastBeyond360,  ///< straight from the start angles to the end angles, full turns included
};

using TweenCallback = std::function<void()>;

// A tween's id: none, a text or a number. A text id never matches a number id.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    TweenId(const char* text) : TweenId(std::string(text)) {}
    TweenId(int number) : kind_(Kind::Number), number_(number) {}
    bool empty() const { return kind_ == Kind::None; }
    bool operator==(const TweenId&) const = default;

private:
    enum class Kind : unsigned char { None, Text, Number };
    Kind kind_ = Kind::None;
    std::string text_;
    int number_ = 0;
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- settings ----
    std::shared_ptr<Tween> SetEase(Ease ease);
    std::shared_ptr<Tween> SetEase(Ease ease, float overshoot);
    std::shared_ptr<Tween> SetEase(Ease ease, float amplitude, float period);
    // The curve's time span (0 to its last key) is stretched over each loop.
    std::shared_ptr<Tween> SetEase(AnimationCurve curve);
    // Seconds before the first loop starts (start values are read when it ends). Ignored once
    // the tween is nested in a sequence, which turns a delay into an offset.
    std::shared_ptr<Tween> SetDelay(float seconds);
    // loops: -1 for ever. Set before the tween is nested: a sequence fixes its nested tweens'
    // loops when they are added, and endless loops become one loop there.
    std::shared_ptr<Tween> SetLoops(int loops, LoopType type = LoopType::Restart);
    std::shared_ptr<Tween> SetId(TweenId id);
    // Binds the tween to an object: DOTween::Kill(target) and friends find it, and it stops
    // silently when the object is destroyed. Shortcuts set their component as target.
    std::shared_ptr<Tween> SetTarget(const Object* target);
    // true: runs on real (unscaled) time, unaffected by Time::timeScale.
    std::shared_ptr<Tween> SetUpdate(bool isIndependentUpdate);
    // The end value is read as an offset from the start value.
    std::shared_ptr<Tween> SetRelative(bool relative = true);
    // Once, when the tween first plays (after its delay).
    std::shared_ptr<Tween> OnStart(TweenCallback callback);
    // After every advance, once the value is applied.
    std::shared_ptr<Tween> OnUpdate(TweenCallback callback);
    // When the last loop ends (never for endless loops).
    std::shared_ptr<Tween> OnComplete(TweenCallback callback);
    // When the tween is killed, finished or not.
    std::shared_ptr<Tween> OnKill(TweenCallback callback);

    // ---- control (no effect on a nested tween: control its sequence) ----
    // Stops the tween; with complete, it first jumps to its end (see Complete).
    void Kill(bool complete = false);
    // Jumps to the end of the last loop, runs OnComplete and kills the tween. A sequence's
    // own callbacks run only with withCallbacks. Endless tweens have no end: nothing happens.
    void Complete(bool withCallbacks = false);
    void Pause();
    void Play();

    // ---- state ----
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_; }
    bool IsComplete() const { return complete_; }
    // One loop, or all loops (infinity for endless ones), without the delay.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const { return completedLoops_; }
    int Loops() const { return loops_; }
    float Delay() const { return delay_; }
    const TweenId& id() const { return id_; }
    // Null when there is none or it was destroyed.
    const Object* target() const { return target_.get(); }
    bool isIndependentUpdate() const { return independent_; }
    bool isNested() const { return parent_ != nullptr; }

    // The eased share reached after `time` of `duration` seconds, with this tween's ease.
    float EaseAt(float time, float duration) const;

protected:
    enum class UpdateMode { Update, Goto };  ///< Goto jumps: no OnStart, no sequence callbacks

    Tween();
    // Reads start values on first play; false when it cannot run (its target is gone).
    virtual bool Startup() = 0;
    // Applies the state at (completedLoops_, position_), coming from the previous state.
    virtual void ApplyAt(double prevPosition, int prevLoops, UpdateMode mode) = 0;
    virtual void DespawnNested(bool /*callbacks*/) {}
    // Drops callbacks and values so that captured references (even to the tween itself) go.
    virtual void ReleaseResources();

    // Moves to a position over all loops (clamped to the end of finite loops).
    void Goto(double fullPosition, UpdateMode mode);
    void Despawn(bool callbacks);
    void Call(const TweenCallback& callback);
    double FullPosition() const { return completedLoops_ * static_cast<double>(duration_) + position_; }
    // The loop on show and the position in it: on a boundary between loops, the end of the loop
    // just finished (so a restarting tween shows its end value for a frame, as it should).
    int ShownLoop() const;
    double ShownPosition() const;

    // Positions this close to a loop's end count as there, so that frame deltas summed in single
    // precision (ten of 0.1f fall short of 1) do not cost a tween an extra frame.
    static constexpr double kEndTolerance = 1e-5;

    friend class TweenManager;
    friend class Sequence;

    float duration_ = 0;   ///< one loop, seconds
    double position_ = 0;  ///< within the current loop
    int completedLoops_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;
    bool relative_ = false;
    bool startupDone_ = false;
    Sequence* parent_ = nullptr;  ///< the sequence this tween is nested in

private:
    void Update(float delta);  // a root tween's advance by the manager
    void TargetLost();

    TweenId id_;
    Ref<const Object> target_;
    bool hasTarget_ = false;
    float delay_ = 0, elapsedDelay_ = 0;
    bool delayComplete_ = true;
    float overshoot_ = EaseManager::kDefaultOvershoot, period_ = 0;
    std::shared_ptr<const AnimationCurve> curve_;
    bool independent_ = false;
    bool active_ = true, playing_ = true, playedOnce_ = false;
    bool complete_ = false, completeNotified_ = false;
    TweenCallback onStart_, onUpdate_, onComplete_, onKill_;
};

// The settings again, answering the tween's own type so that chains keep it.
template <class Self>
class TweenOf : public Tween {
public:
    std::shared_ptr<Self> SetEase(Ease e) { return Me(Tween::SetEase(e)); }
    std::shared_ptr<Self> SetEase(Ease e, float overshoot) { return Me(Tween::SetEase(e, overshoot)); }
    std::shared_ptr<Self> SetEase(Ease e, float amplitude, float period) {
        return Me(Tween::SetEase(e, amplitude, period));
    }
    std::shared_ptr<Self> SetEase(AnimationCurve curve) { return Me(Tween::SetEase(std::move(curve))); }
    std::shared_ptr<Self> SetDelay(float seconds) { return Me(Tween::SetDelay(seconds)); }
    std::shared_ptr<Self> SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Me(Tween::SetLoops(loops, type));
    }
    std::shared_ptr<Self> SetId(TweenId id) { return Me(Tween::SetId(std::move(id))); }
    std::shared_ptr<Self> SetTarget(const Object* target) { return Me(Tween::SetTarget(target)); }
    std::shared_ptr<Self> SetUpdate(bool isIndependentUpdate) {
        return Me(Tween::SetUpdate(isIndependentUpdate));
    }
    std::shared_ptr<Self> SetRelative(bool relative = true) { return Me(Tween::SetRelative(relative)); }
    std::shared_ptr<Self> OnStart(TweenCallback cb) { return Me(Tween::OnStart(std::move(cb))); }
    std::shared_ptr<Self> OnUpdate(TweenCallback cb) { return Me(Tween::OnUpdate(std::move(cb))); }
    std::shared_ptr<Self> OnComplete(TweenCallback cb) { return Me(Tween::OnComplete(std::move(cb))); }
    std::shared_ptr<Self> OnKill(TweenCallback cb) { return Me(Tween::OnKill(std::move(cb))); }

protected:
    static std::shared_ptr<Self> Me(const std::shared_ptr<Tween>& t) {
        return std::static_pointer_cast<Self>(t);
    }
};

}  // namespace engine

/*
 * Holds the settings and the clock that tweeners and sequences share. Update uses up the delay and
 * passes the remaining time to Goto, which starts the tween up once, splits the time into finished
 * loops and a position, has the subclass show it through ApplyAt and then runs the callbacks.
 * Despawn ends the tween's life. Callbacks can kill the tween that runs them, so active_ is
 * checked again after they return.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Debug.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Tween::Tween() = default;
Tween::~Tween() = default;

std::shared_ptr<Tween> Tween::SetEase(Ease ease) {
    ease_ = ease;
    // Clears what an earlier call left behind; the overloads below therefore call this one first
    // and set their own values after it.
    overshoot_ = EaseManager::kDefaultOvershoot;
    period_ = 0;
    curve_.reset();
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetEase(Ease ease, float overshoot) {
    SetEase(ease);
    overshoot_ = overshoot;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetEase(Ease ease, float amplitude, float period) {
    SetEase(ease);
    overshoot_ = amplitude;
    period_ = period;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetEase(AnimationCurve curve) {
    // EaseAt prefers the curve to ease_ until a SetEase with an Ease drops it.
    curve_ = std::make_shared<const AnimationCurve>(std::move(curve));
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetDelay(float seconds) {
    // For a nested tween the delay is already part of its start in the sequence, so it can no
    // longer change.
    if (!parent_ && !startupDone_) {
        delay_ = seconds > 0 ? seconds : 0;
        elapsedDelay_ = 0;
        delayComplete_ = delay_ <= 0;
    }
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetLoops(int loops, LoopType type) {
    if (!startupDone_ && !parent_) {
        // -3 becomes -1 (endless), 0 becomes 1, and 4 stays 4.
        loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        loopType_ = type;
    }
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetId(TweenId id) {
    id_ = std::move(id);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetTarget(const Object* target) {
    target_.reset(target);
    // Lets Goto tell a target that has been destroyed from one that was never set.
    hasTarget_ = target != nullptr;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetUpdate(bool isIndependentUpdate) {
    independent_ = isIndependentUpdate;
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::SetRelative(bool relative) {
    if (!startupDone_) relative_ = relative;
    return shared_from_this();
}

// Each callback setter replaces the callback set before.
std::shared_ptr<Tween> Tween::OnStart(TweenCallback callback) {
    onStart_ = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnUpdate(TweenCallback callback) {
    onUpdate_ = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnComplete(TweenCallback callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}

std::shared_ptr<Tween> Tween::OnKill(TweenCallback callback) {
    onKill_ = std::move(callback);
    return shared_from_this();
}

void Tween::Kill(bool complete) {
    if (!active_ || parent_) return;
    if (complete) Complete();
    // Does nothing if Complete has already despawned the tween, but is needed for endless loops,
    // where Complete returns at once.
    Despawn(true);
}

// An endless tween has no end to jump to. withCallbacks governs OnStart and a sequence's timeline
// callbacks; OnUpdate and OnComplete run either way.
void Tween::Complete(bool withCallbacks) {
    if (!active_ || parent_ || loops_ < 0) return;
    delayComplete_ = true;
    if (!complete_)
        Goto(static_cast<double>(duration_) * loops_, withCallbacks ? UpdateMode::Update : UpdateMode::Goto);
    playing_ = false;
    Despawn(true);
}

void Tween::Pause() {
    if (!parent_) playing_ = false;
}

void Tween::Play() {
    if (!parent_ && active_ && !complete_) playing_ = true;
}

float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * loops_;
}

float Tween::Elapsed(bool includeLoops) const {
    return static_cast<float>(includeLoops ? FullPosition() : position_);
}

// A loop boundary is shown as the end of the loop before. With a duration of 2 and 3 loops, time 2
// is stored as 1 finished loop at position 0, but shown as loop 0 at position 2.
int Tween::ShownLoop() const {
    if (complete_) return std::max(0, loops_ - 1);
    return completedLoops_ > 0 && position_ < kEndTolerance ? completedLoops_ - 1 : completedLoops_;
}

// Must use the same condition as ShownLoop, or loop and position would not belong together.
double Tween::ShownPosition() const {
    return complete_ || (completedLoops_ > 0 && position_ < kEndTolerance) ? duration_ : position_;
}

float Tween::EaseAt(float time, float duration) const {
    if (curve_) {
        if (curve_->length() == 0) return 0;
        float span = (*curve_)[curve_->length() - 1].time;
        if (duration <= 0 || span <= 0) return curve_->Evaluate(span);
        // Stretches the tween over the curve's own length: halfway through a tween, a curve whose
        // last key is at 2 is read at 1.
        return curve_->Evaluate(time / duration * span);
    }
    return EaseManager::Evaluate(ease_, time, duration, overshoot_, period_);
}

void Tween::Update(float delta) {
    if (!delayComplete_) {
        elapsedDelay_ += delta;
        if (elapsedDelay_ < delay_) return;
        // With a delay of 0.5, 0.4 of it elapsed and a delta of 0.3, the remaining 0.2 goes into
        // the tween.
        delta = elapsedDelay_ - delay_;
        elapsedDelay_ = delay_;
        delayComplete_ = true;
    }
    Goto(FullPosition() + delta, UpdateMode::Update);
    // Only Update despawns a finished tween. Sequences drive nested tweens through Goto, so those
    // stay active and can be rewound for the next loop.
    if (active_ && complete_) Despawn(true);
}

void Tween::Goto(double to, UpdateMode mode) {
    if (!active_) return;
    if (hasTarget_ && !target_) return TargetLost();
    if (!startupDone_) {
        // A failed Startup counts as a lost target; a nested tween stays active and tries again at
        // the next Goto.
        if (!Startup()) return TargetLost();
        startupDone_ = true;
    }
    if (!playedOnce_ && mode == UpdateMode::Update) {
        playedOnce_ = true;
        Call(onStart_);
        if (!active_) return;
    }

    double prevPosition = position_;
    int prevLoops = completedLoops_;
    if (to < 0) to = 0;
    if (duration_ <= 0) {
        // Without a length there is no time to divide: a finite tween completes at once, an
        // endless one never does.
        completedLoops_ = loops_ < 0 ? 1 : loops_;
        position_ = 0;
        complete_ = loops_ >= 0;
    } else if (loops_ >= 0 && to >= static_cast<double>(duration_) * loops_ - kEndTolerance) {
        completedLoops_ = loops_;
        position_ = duration_;
        complete_ = true;
    } else {
        // With a duration of 1, 2.5 gives 2 loops and position 0.5. The tolerance counts a time
        // just short of a boundary as the next loop, and the clamp turns the slightly negative
        // position into 0.
        completedLoops_ = static_cast<int>(std::floor((to + kEndTolerance) / duration_));
        position_ = std::clamp(to - static_cast<double>(completedLoops_) * duration_, 0.0,
                               std::nextafter(static_cast<double>(duration_), 0.0));
        complete_ = false;
    }
    // Moving back from the end lets OnComplete run again.
    if (!complete_) completeNotified_ = false;

    ApplyAt(prevPosition, prevLoops, mode);
    if (!active_) return;
    if (onUpdate_) {
        Call(onUpdate_);
        if (!active_) return;
    }
    if (complete_ && !completeNotified_) {
        completeNotified_ = true;
        Call(onComplete_);
    }
}

void Tween::TargetLost() {
    // A nested tween is skipped and its sequence goes on; a root tween stops without callbacks.
    if (!parent_) Despawn(false);
}

void Tween::Despawn(bool callbacks) {
    if (!active_) return;
    // Cleared before OnKill runs, so a Kill from inside that callback returns at once.
    active_ = false;
    playing_ = false;
    if (callbacks) Call(onKill_);
    DespawnNested(callbacks);
}

void Tween::ReleaseResources() {
    // Frees whatever the callbacks have captured.
    onStart_ = onUpdate_ = onComplete_ = onKill_ = nullptr;
    curve_.reset();
}

// Exceptions are logged and go no further, so a failing callback cannot leave Goto half done.
void Tween::Call(const TweenCallback& callback) {
    if (!callback) return;
    TweenCallback copy = callback;  // the callback may kill this tween and drop its own
    try {
        copy();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("unknown exception in a tween callback");
    }
}

}  // namespace engine
